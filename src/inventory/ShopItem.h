#pragma once
// A video entry of the video shop and of the market's video tab: a gun that a
// granted advert gives, with one magazine.
#include <memory>
#include <tuple>

#include "engine/Component.h"
#include "items/ItemDataBase.h"
#include "ui/LayoutBindings.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class ShopItem : public engine::Component {
 public:
  static constexpr const char* kTemplate = "ui/ShopItem";

  engine::ui::Text* itemNameText = nullptr;
  engine::ui::Image* itemImg = nullptr;
  std::shared_ptr<ItemDataBase> thisData;  // the catalogue copy offered
  engine::ui::Button* vedioBtn = nullptr;

  static constexpr auto kWidgets = std::tuple{engine::ui::Field(&ShopItem::itemNameText, "itemNameText"),
                                              engine::ui::Field(&ShopItem::itemImg, "itemImg"),
                                              engine::ui::Field(&ShopItem::vedioBtn, "vedioBtn")};

  void Awake() override;
  void Start() override;
  void InitItem(std::shared_ptr<ItemDataBase> showItem);
  // What a granted advert gives: the gun into the warehouse with a magazine,
  // the open shop's pop-up, a save.
  void GiveReward();

 private:
  void Bind();
  bool bound_ = false;
};
