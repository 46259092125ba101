#pragma once
// The video shop: a fixed set of guns, each won by watching a rewarded advert,
// and the pop-up that shows the gun received.
#include <vector>

#include "core/PanelBase.h"
#include "inventory/MarketEntries.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ItemDataBase;

class ShopPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/ShopPanel";

  engine::ui::Button* returnBtn = nullptr;
  MarketEntries itemListT;  // the video entries
  std::vector<int> itemsIndex;
  engine::ui::Button* closeHint = nullptr;
  engine::GameObject* hintPanel = nullptr;
  engine::ui::Image* hintImg = nullptr;
  engine::ui::Text* hintText = nullptr;

  ShopPanel();
  void Awake() override;
  void Init() override;
  void Update() override;
  void OpenHint(const ItemDataBase& reward);
  void CloseHint();

 private:
  void Return();
};
