#pragma once
// The shop inside a classroom: the market's range for silver coins at a tenth
// of the price, with its own buy panel. Back returns to the fight.
#include "core/PanelBase.h"
#include "inventory/MarketTabs.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class PropBuyPanel;

class SchoolShopPanel : public PanelBase {
 public:
  static constexpr const char* kLayout = "ui/SchoolShopPanel";

  MarketTabs tabs;  // HA_Btn ... heal_Btn, the market's lists without the video tab
  engine::ui::Button* returnBtn = nullptr;
  engine::ui::Button* addCoinBtn = nullptr;
  engine::ui::Text* coinText = nullptr;  // the silver coins
  PropBuyPanel* propBuyPanel = nullptr;

  SchoolShopPanel() { thisType = PanelType::SchoolModeShopPanel; }
  void Awake() override;
  void Init() override;
  void Update() override;
  bool SelectTab(std::string_view name);

 private:
  void Listen();
  void Return();
  int shownCoins_ = -1;
};
