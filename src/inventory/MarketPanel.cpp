/*
 * Runs the market screen: a tab picks the index list that fills the shop entries, and a touched
 * entry opens the buy panel. Update keeps the coin display current and handles the back key.
 * backToInventory_ decides where leaving leads: set, it holds the inventory mode to reopen; empty,
 * the main menu follows.
 */
#include "inventory/MarketPanel.h"

#include "core/Balance.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "inventory/PropBuyPanel.h"
#include "inventory/RewardPopup.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

MarketPanel* MarketPanel::Create(engine::GameObject* canvas) {
  // Comes first because the shop lists build their entries from these templates.
  if (!MarketEntries::RegisterTemplates()) return nullptr;
  engine::GameObject* root = engine::ui::LayoutLoader::Load(kLayout, canvas);
  if (!root) return nullptr;
  return root->AddComponent<MarketPanel>();
}

void MarketPanel::Awake() {
  Bind();
  Listen();
}

void MarketPanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  returnBtn = b.Get<engine::ui::Button>("returnBtn");
  addCoinBtn = b.Get<engine::ui::Button>("CoinBar/addCoinBtn");
  coinText = b.Get<engine::ui::Text>("CoinBar/coinText");
  closeHint = b.Get<engine::ui::Button>("hintPanel/Box/closeHint");
  hintPanel = b.Get<engine::GameObject>("hintPanel");
  hintImg = b.Get<engine::ui::Image>("hintPanel/Box/hintImg");
  hintText = b.Get<engine::ui::Text>("hintPanel/Box/hintText");
  // Without tabs no buy panel is created, so other methods test propBuyPanel before calling it.
  if (!tabs.Build(gameObject(), true)) return;
  propBuyPanel = PropBuyPanel::Create(&gameObject());
  if (propBuyPanel) propBuyPanel->marketPanel = this;
  // The pop-up draws over the tabs and the buy panel.
  if (hintPanel) hintPanel->SetAsLastSibling();
}

void MarketPanel::Listen() {
  if (returnBtn) returnBtn->onClick.AddListener([this] { Return(); });
  if (addCoinBtn) addCoinBtn->onClick.AddListener([] {
    // The reward is passed as a callback, so the coins come when OpenVideo runs it, not at the
    // press of the button.
    GameManager::instance->OpenVideo([] { GameManager::instance->ChangeCoin(Balance::kCoinAdvertReward); });
  });
  if (closeHint) closeHint->onClick.AddListener([this] { CloseHint(); });
  tabs.Listen([this](const MarketTabs::Tab& tab) { ShowTab(tab); });
}

void MarketPanel::Init() {
  PanelBase::Init();
  // An ordinary opening leads back to the main menu; OpenForAmmunition sets the return mode
  // afterwards.
  backToInventory_.reset();
  SelectTab("HA_Btn");
  if (propBuyPanel) propBuyPanel->ClosePropBuyPanel();
  CloseHint();
  Update();
}

// The coins are the game state's: shown again whenever they changed. Back
// closes what lies on top first.
void MarketPanel::Update() {
  if (const GameManager* gm = GameManager::instance; gm && coinText && shownCoins_ != gm->coinNum) {
    shownCoins_ = gm->coinNum;
    coinText->text = std::to_string(shownCoins_);
  }
  // One press closes one layer: the hint, then the buy panel, and only with both gone the market
  // itself.
  if (!engine::Input::TakeKeyPress("back")) return;
  if (hintPanel && hintPanel->activeSelf()) CloseHint();
  else if (propBuyPanel && propBuyPanel->gameObject().activeSelf()) propBuyPanel->ClosePropBuyPanel();
  else Return();
}

// An unknown name returns false and leaves the present tab showing.
bool MarketPanel::SelectTab(std::string_view name) {
  const MarketTabs::Tab* tab = tabs.Find(name);
  if (!tab) return false;
  ShowTab(*tab);
  return true;
}

void MarketPanel::ShowTab(const MarketTabs::Tab& tab) {
  tabs.InitBtnSelected(tab.button);
  // Video entries and priced entries are different templates; the false below means prices are not
  // in silver coins.
  if (tab.name == MarketTabs::kVideoTab) tabs.list.InitVideoList(tab.indexList);
  else tabs.list.InitMarketList(tab.indexList, false, propBuyPanel);
}

void MarketPanel::OpenForAmmunition(BP_PanelType from) {
  // Must come before the two steps below: Init selects HA_Btn and clears backToInventory_, so an
  // Init run by the opening would undo them.
  PanelManager::instance->OpenPanel(PanelType::MarketPanel, false);
  SelectTab("bullet_Btn");
  backToInventory_ = from;
}

// Opened from the inventory screen, back returns there (in a match, that is
// the way back to the fight); otherwise to the main menu.
void MarketPanel::Return() {
  PanelManager* pm = PanelManager::instance;
  if (!pm) return;
  if (backToInventory_) pm->OpenPanel(*backToInventory_, PanelType::BackpackPanel, true);
  else pm->OpenPanel(PanelType::MainMenuPanel, true);
}

void MarketPanel::OpenHint(const ItemDataBase& reward) { RewardPopup::Show(hintPanel, hintImg, hintText, reward); }

void MarketPanel::CloseHint() {
  if (hintPanel) hintPanel->SetActive(false);
}
