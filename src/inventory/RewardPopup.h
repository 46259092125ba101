#pragma once
// The pop-up of a shop that shows the item an advert delivered: its picture
// and name. The market and the video shop both show one.
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ItemDataBase;

namespace RewardPopup {

void Show(engine::GameObject* panel, engine::ui::Image* picture, engine::ui::Text* name, const ItemDataBase& reward);

}  // namespace RewardPopup
