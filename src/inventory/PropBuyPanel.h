#pragma once
// The buy panel of the market and of the school shop: the item's details with
// a quantity, the total, and the buy button. Built from its own layout below
// each shop's panel.
#include <tuple>

#include "engine/Object.h"
#include "inventory/PropShowBase.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine
class MarketItem;
class MarketPanel;

class PropBuyPanel : public PropShowBase {
 public:
  static constexpr const char* kLayout = "ui/PropBuyPanel";

  MarketPanel* marketPanel = nullptr;
  engine::Ref<MarketItem> nowChoose;  // the entry being bought
  int buyNum = 1;                     // at least 1, at most what the total allows
  engine::ui::Text* numText = nullptr;
  engine::ui::Text* priceSumText = nullptr;
  engine::ui::Button* addNumBtn = nullptr;
  engine::ui::Button* minusNumBtn = nullptr;
  engine::ui::Button* buyBtn = nullptr;
  engine::ui::Button* closeBtn = nullptr;

  // The buy panel's layout below parent, with its component.
  static PropBuyPanel* Create(engine::GameObject* parent);

  void Awake() override;
  void OpenShowPanel(MarketItem* choose, bool useSliver);
  void OpenBuyPanel();
  void UpdateBuyText();
  void AddBuyNum();
  void MinusBuyNum();
  void ClosePropBuyPanel();
  void BuyBtnClick();

 protected:
  const char* Layout() const override { return kLayout; }

 private:
  int UnitPrice() const;
};
