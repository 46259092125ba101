/*
 * Shows one catalogue item in a shop list and passes a touch on to the buy panel. Lists reuse
 * their entries, so InitItem may run many times on one object, while binding and the click
 * listener are set up once.
 */
#include "inventory/MarketItem.h"

#include "core/GameManager.h"
#include "core/Purchase.h"
#include "engine/GameObject.h"
#include "inventory/PropBuyPanel.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

void MarketItem::Awake() { Bind(); }

void MarketItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder b(&gameObject(), kTemplate);
  engine::ui::BindFields(b, *this, kWidgets);
  thisBtn = gameObject().GetComponent<engine::ui::Button>();
}

void MarketItem::Start() {
  if (!thisBtn) return;
  // The listener reads the fields at the moment of the touch, so a refilled entry opens with its
  // new item and currency without being wired again.
  thisBtn->onClick.AddListener([this] {
    if (PropBuyPanel* panel = buyPanel_.Get()) panel->OpenShowPanel(this, useSliverCoin);
  });
}

void MarketItem::InitItem(std::shared_ptr<ItemDataBase> data, bool useSliver, PropBuyPanel* buyPanel) {
  // The widgets are needed now, whether or not Awake has run; bound_ turns a second call into
  // nothing.
  Bind();
  thisData = std::move(data);
  useSliverCoin = useSliver;
  buyPanel_ = engine::Ref<PropBuyPanel>(buyPanel);
  if (!thisData) return;
  const GameManager* gm = GameManager::instance;
  if (nameText) {
    // Without a game state the name stays visible.
    nameText->gameObject().SetActive(!(gm && gm->hideWeaponTextSwtich));
    nameText->text = thisData->itemName;
  }
  if (priceText) priceText->text = std::to_string(Purchase::UnitPrice(*thisData, useSliver));
  // A gun the player has dressed in a skin shows it here too, as everywhere else.
  ShowIcon(ItemDicManager::instance->TryToFindItemImg(thisData->itemIndex, IsGunType(thisData->itemType)));
}

void MarketItem::ShowIcon(const std::string& path) {
  if (!itemImg || path == shownIcon_) return;
  shownIcon_ = path;
  itemImg->sprite = engine::Resources::LoadSprite(path);
}
