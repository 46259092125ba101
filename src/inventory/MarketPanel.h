#pragma once
// The main menu's shop for coins: thirteen tabs of catalogue items at their
// price (the first, a video tab, gives guns for adverts), a buy panel, the coin
// balance and the pop-up that shows a gun won through an advert.
#include <optional>

#include "core/PanelBase.h"
#include "inventory/MarketTabs.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class ItemDataBase;
class PropBuyPanel;

class MarketPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/MarketPanel";

  MarketTabs tabs;  // VideoBtn, HA_Btn ... heal_Btn with their index lists; marketItemListT
  engine::ui::Button* returnBtn = nullptr;
  engine::ui::Button* addCoinBtn = nullptr;
  engine::ui::Text* coinText = nullptr;
  PropBuyPanel* propBuyPanel = nullptr;
  engine::ui::Button* closeHint = nullptr;
  engine::GameObject* hintPanel = nullptr;
  engine::ui::Image* hintImg = nullptr;
  engine::ui::Text* hintText = nullptr;

  // The panel with its tabs and buy panel under the canvas; null (logged) when a layout is missing.
  static MarketPanel* Create(engine::GameObject* canvas);

  MarketPanel() { thisType = PanelType::MarketPanel; }
  void Awake() override;
  void Init() override;
  void Update() override;
  // Shows a tab by its button's name ("bullet_Btn"); false for no such tab.
  bool SelectTab(std::string_view name);
  // Opened from the item details' ammunition button: the ammunition tab, and
  // back leads to the inventory screen in the mode it was in.
  void OpenForAmmunition(BP_PanelType from);
  void OpenHint(const ItemDataBase& reward);
  void CloseHint();
  void Return();

 private:
  void Bind();
  void Listen();
  void ShowTab(const MarketTabs::Tab& tab);
  int shownCoins_ = -1;
  std::optional<BP_PanelType> backToInventory_;
};
