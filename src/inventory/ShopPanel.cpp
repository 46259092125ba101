/*
 * Looks up the panel's widgets in Awake; Init then fills the list from the indices the constructor
 * stored in itemsIndex and hides the pop-up. OpenHint fills the pop-up through RewardPopup, and
 * CloseHint hides it again. The buttons and the back key lead to the same two exits, closing the
 * pop-up or returning to the main menu.
 */
#include "inventory/ShopPanel.h"

#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "inventory/MarketTabs.h"
#include "inventory/RewardPopup.h"
#include "items/ItemDataBase.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

ShopPanel::ShopPanel() : itemsIndex(MarketTabs::VideoIndexList()) { thisType = PanelType::ShopPanel; }

void ShopPanel::Awake() {
  engine::ui::Binder b(&gameObject(), kLayout);
  returnBtn = b.Get<engine::ui::Button>("returnBtn");
  itemListT.marketItemListT = b.Get<engine::GameObject>("itemListT");
  closeHint = b.Get<engine::ui::Button>("hintPanel/Box/closeHint");
  hintPanel = b.Get<engine::GameObject>("hintPanel");
  hintImg = b.Get<engine::ui::Image>("hintPanel/Box/hintImg");
  hintText = b.Get<engine::ui::Text>("hintPanel/Box/hintText");
  if (returnBtn) returnBtn->onClick.AddListener([this] { Return(); });
  if (closeHint) closeHint->onClick.AddListener([this] { CloseHint(); });
}

void ShopPanel::Init() {
  PanelBase::Init();
  itemListT.InitVideoList(itemsIndex);
  CloseHint();
}

void ShopPanel::Update() {
  if (!engine::Input::TakeKeyPress("back")) return;
  // An open pop-up takes the back key first, so leaving from there needs two presses: one hides
  // it, the next opens the main menu.
  if (hintPanel && hintPanel->activeSelf()) CloseHint();
  else Return();
}

void ShopPanel::Return() {
  if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
}

void ShopPanel::OpenHint(const ItemDataBase& reward) { RewardPopup::Show(hintPanel, hintImg, hintText, reward); }

void ShopPanel::CloseHint() {
  if (hintPanel) hintPanel->SetActive(false);
}
