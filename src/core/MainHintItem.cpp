/*
 * Fills one entry of the hint box from an item record. Awake binds the widgets, and InitItem then
 * needs them and a live ItemDicManager to set name, picture, round count and rarity badge.
 */
#include "core/MainHintItem.h"

#include "engine/GameObject.h"
#include "items/BulletItemData.h"
#include "items/ItemDicManager.h"
#include "items/SellItemData.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Image.h"
#include "ui/Text.h"

void MainHintItem::Awake() {
  engine::ui::Binder b(&gameObject(), kTemplate);
  nameText = b.Get<engine::ui::Text>("nameText");
  iconImg = b.Get<engine::ui::Image>("iconImg");
  numText = b.Get<engine::ui::Text>("numText");
  rareImg = b.Get<engine::ui::Image>("rareImg");
}

void MainHintItem::InitItem(const ItemDataBase& item) {
  // Copies only the ItemDataBase part, so the box count and rarity below must be read from item,
  // not from saveData.
  saveData = std::make_shared<ItemDataBase>(item);
  const ItemDicManager& dic = *ItemDicManager::instance;
  nameText->text = dic.GetItemName(item.itemIndex, false);
  iconImg->sprite = engine::Resources::LoadSprite(dic.TryToFindItemImg(item.itemIndex, false));
  // Ammunition comes in boxes: the count of rounds is what the player received.
  const auto* bullets = dynamic_cast<const BulletItemData*>(&item);
  numText->text = bullets ? std::to_string(bullets->saveNum) : "";
  const auto* sell = dynamic_cast<const SellItemData*>(&item);
  // Set on every call, so a reused entry hides the badge for other kinds.
  rareImg->gameObject().SetActive(item.itemType == ItemType::换金道具 && sell);
  if (sell) rareImg->sprite = engine::Resources::LoadSprite(ItemDicManager::TryToFindRareImg(sell->rareLevel));
}
