/*
 * Lets the player pick a quantity of one shop entry and pay for it in coins or silver coins.
 * OpenShowPanel stores the entry and the currency, fills the inherited detail view and resets the
 * quantity; the plus and minus buttons then change buyNum and refresh the total. BuyBtnClick hands
 * the choice to Purchase and closes the panel only on success.
 */
#include "inventory/PropBuyPanel.h"

#include "combat/Level.h"
#include "core/GameManager.h"
#include "core/MainHintPanel.h"
#include "core/PanelManager.h"
#include "core/Purchase.h"
#include "engine/GameObject.h"
#include "inventory/MarketItem.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

namespace {

void Hint(const std::string& text) {
  if (PanelManager::instance && PanelManager::instance->mainHintPanel)
    PanelManager::instance->mainHintPanel->OpenMainHintPanel(text);
}

}  // namespace

PropBuyPanel* PropBuyPanel::Create(engine::GameObject* parent) {
  engine::GameObject* root = engine::ui::LayoutLoader::Load(kLayout, parent);
  return root ? root->AddComponent<PropBuyPanel>() : nullptr;
}

void PropBuyPanel::Awake() {
  PropShowBase::Awake();
  engine::ui::Binder b(&gameObject(), kLayout);
  numText = b.Get<engine::ui::Text>("Box/Buy/numText");
  priceSumText = b.Get<engine::ui::Text>("Box/Buy/priceSumText");
  addNumBtn = b.Get<engine::ui::Button>("Box/Buy/addNumBtn");
  minusNumBtn = b.Get<engine::ui::Button>("Box/Buy/minusNumBtn");
  buyBtn = b.Get<engine::ui::Button>("Box/Buy/buyBtn");
  closeBtn = b.Get<engine::ui::Button>("Box/closeBtn");
  if (closeBtn) closeBtn->onClick.AddListener([this] { ClosePropBuyPanel(); });
  if (addNumBtn) addNumBtn->onClick.AddListener([this] { AddBuyNum(); });
  if (minusNumBtn) minusNumBtn->onClick.AddListener([this] { MinusBuyNum(); });
  if (buyBtn) buyBtn->onClick.AddListener([this] { BuyBtnClick(); });
}

void PropBuyPanel::OpenShowPanel(MarketItem* choose, bool useSliver) {
  if (!choose || !choose->thisData) return;
  gameObject().SetActive(true);  // the panel starts hidden: its widgets bind on first showing
  // The currency has to be set before OpenShow, which reads it to work out the displayed price.
  useSliverCoin = useSliver;
  nowChoose = engine::Ref<MarketItem>(choose);
  // Passing the market as the origin, in the school shop too, gives guns their plain names and
  // icons instead of the player's skins.
  if (!OpenShow(*choose->thisData, PanelType::MarketPanel)) {
    // The panel was already activated above, so an item kind the view rejects has to hide it
    // again.
    ClosePropBuyPanel();
    return;
  }
  OpenBuyPanel();
}

void PropBuyPanel::OpenBuyPanel() {
  buyNum = 1;
  UpdateBuyText();
}

// Gives 0 once the chosen entry is gone or was cleared by closing, so the total then reads 0.
int PropBuyPanel::UnitPrice() const {
  const MarketItem* entry = nowChoose.Get();
  return entry && entry->thisData ? Purchase::UnitPrice(*entry->thisData, useSliverCoin) : 0;
}

void PropBuyPanel::UpdateBuyText() {
  if (numText) numText->text = std::to_string(buyNum);
  if (priceSumText) priceSumText->text = std::to_string(buyNum * UnitPrice());
}

// The bound keeps the total a 32-bit integer whatever the price.
void PropBuyPanel::AddBuyNum() {
  // The limit depends on the unit price, so it is worked out anew on each press.
  if (buyNum >= Purchase::MaxBuyNum(UnitPrice())) return;
  ++buyNum;
  UpdateBuyText();
}

void PropBuyPanel::MinusBuyNum() {
  if (buyNum <= 1) return;
  --buyNum;
  UpdateBuyText();
}

void PropBuyPanel::ClosePropBuyPanel() {
  nowChoose = nullptr;
  gameObject().SetActive(false);
}

void PropBuyPanel::BuyBtnClick() {
  const MarketItem* entry = nowChoose.Get();
  GameManager* gm = GameManager::instance;
  if (!entry || !entry->thisData || !gm) return;
  switch (Purchase::Buy(*gm, *entry->thisData, buyNum, useSliverCoin, Level::LoadedRoundsNow())) {
    // The panel stays open with its quantity, so the player can lower the number and try again.
    case Purchase::Result::NotEnoughMoney: Hint(" 金钱不足！"); return;
    case Purchase::Result::Refused: return;
    case Purchase::Result::Done:
      Hint(" 购买成功！");
      ClosePropBuyPanel();
      return;
  }
}
