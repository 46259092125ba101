/*
 * Offers one item for watching an advert and hands it over when the advert's callback arrives.
 * InitItem stores and displays the record, a touch starts the advert, and GiveReward grants the
 * item and shows the open shop's pop-up. If the entry is gone by then, the item is still granted,
 * but without a pop-up.
 */
#include "inventory/ShopItem.h"

#include "combat/Level.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/Purchase.h"
#include "engine/GameObject.h"
#include "inventory/MarketPanel.h"
#include "inventory/ShopPanel.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

void ShopItem::Awake() { Bind(); }

// Called from both Awake and InitItem, whichever runs first; bound_ stops a second binding.
void ShopItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder b(&gameObject(), kTemplate);
  engine::ui::BindFields(b, *this, kWidgets);
}

// The reward comes later, through the advert's callback: the record is copied
// now so that it does not depend on this entry still being there.
void ShopItem::Start() {
  if (!vedioBtn) return;
  vedioBtn->onClick.AddListener([this] {
    if (!thisData || !GameManager::instance) return;
    engine::Ref<ShopItem> self(this);
    // The captured shared pointer keeps the record alive for the callback, while self yields null
    // once the entry is destroyed.
    GameManager::instance->OpenVideo([self, offered = thisData] {
      if (ShopItem* entry = self.Get()) entry->GiveReward();
      else if (GameManager::instance) Purchase::Grant(*GameManager::instance, *offered, Level::LoadedRoundsNow());
    });
  });
}

void ShopItem::InitItem(std::shared_ptr<ItemDataBase> showItem) {
  Bind();
  thisData = std::move(showItem);
  // A null record leaves the widgets as they were, and both the button and GiveReward then do
  // nothing.
  if (!thisData) return;
  const GameManager* gm = GameManager::instance;
  if (itemNameText) {
    itemNameText->gameObject().SetActive(!(gm && gm->hideWeaponTextSwtich));
    itemNameText->text = thisData->itemName;
  }
  if (itemImg)
    itemImg->sprite = engine::Resources::LoadSprite(ItemDicManager::instance->TryToFindItemImg(thisData->itemIndex, false));
}

void ShopItem::GiveReward() {
  GameManager* gm = GameManager::instance;
  PanelManager* pm = PanelManager::instance;
  if (!thisData || !gm) return;
  // The pop-up appears only after a completed grant; without a panel manager the item is still
  // granted, just not announced.
  if (Purchase::Grant(*gm, *thisData, Level::LoadedRoundsNow()) != Purchase::Result::Done || !pm) return;
  // The panel open when the advert ends decides where the pop-up appears; with neither shop open,
  // none does.
  if (pm->nowOpenPanel == PanelType::MarketPanel) {
    if (auto* market = pm->Panel<MarketPanel>()) market->OpenHint(*thisData);
  } else if (pm->nowOpenPanel == PanelType::ShopPanel) {
    if (auto* shop = pm->Panel<ShopPanel>()) shop->OpenHint(*thisData);
  }
}
