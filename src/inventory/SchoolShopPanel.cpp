/*
 * Runs the classroom shop, which sells for silver coins. Awake builds the shared tabs and the buy
 * panel and connects the buttons; Init resets the shop to its first tab with the buy panel closed.
 * Update keeps the balance text current and handles the back key, while tab clicks pass through
 * SelectTab, which refills the list.
 */
#include "inventory/SchoolShopPanel.h"

#include "core/Balance.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "inventory/PropBuyPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

void SchoolShopPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  returnBtn = b.Get<engine::ui::Button>("returnBtn");
  addCoinBtn = b.Get<engine::ui::Button>("CoinBar/addCoinBtn");
  coinText = b.Get<engine::ui::Text>("CoinBar/coinText");
  // Without the tab layout there is no buy panel either, which is why later uses check the
  // pointer.
  if (tabs.Build(gameObject(), false)) propBuyPanel = PropBuyPanel::Create(&gameObject());
  Listen();
}

void SchoolShopPanel::Listen() {
  if (returnBtn) returnBtn->onClick.AddListener([this] { Return(); });
  if (addCoinBtn) addCoinBtn->onClick.AddListener([] {
    // The coins are added in the advert's callback, which captures nothing of this panel and so
    // does not depend on it.
    GameManager::instance->OpenVideo([] { GameManager::instance->ChangeSliverCoin(Balance::kSliverCoinAdvertReward); });
  });
  tabs.Listen([this](const MarketTabs::Tab& tab) { SelectTab(tab.name); });
}

void SchoolShopPanel::Init() {
  PanelBase::Init();
  SelectTab("HA_Btn");
  if (propBuyPanel) propBuyPanel->ClosePropBuyPanel();
  // Shows the balance at once instead of waiting for the next frame.
  Update();
}

void SchoolShopPanel::Update() {
  // The text is rewritten only when the balance changes; shownCoins_ starts at -1, so even a
  // balance of 0 is written the first time.
  if (const GameManager* gm = GameManager::instance; gm && coinText && shownCoins_ != gm->sliverCoinNum) {
    shownCoins_ = gm->sliverCoinNum;
    coinText->text = std::to_string(shownCoins_);
  }
  if (!engine::Input::TakeKeyPress("back")) return;
  // The first press of back closes an open buy panel, and the next one leaves the shop.
  if (propBuyPanel && propBuyPanel->gameObject().activeSelf()) propBuyPanel->ClosePropBuyPanel();
  else Return();
}

bool SchoolShopPanel::SelectTab(std::string_view name) {
  const MarketTabs::Tab* tab = tabs.Find(name);
  if (!tab) return false;
  tabs.InitBtnSelected(tab->button);
  tabs.list.InitMarketList(tab->indexList, true, propBuyPanel);
  return true;
}

void SchoolShopPanel::Return() {
  if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::ControllerPanel, true);
}
