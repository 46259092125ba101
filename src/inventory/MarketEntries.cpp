/*
 * Fills a shop list from catalogue indices while reusing the entry objects already in the
 * container, matched by position. Both fill methods ask EntryAt for the entry at the next
 * position, hand it the item, and end with Trim, which removes what a longer earlier list left
 * behind. RegisterTemplates has to succeed first, since EntryAt builds new entries by template
 * path.
 */
#include "inventory/MarketEntries.h"

#include "core/Purchase.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "inventory/MarketItem.h"
#include "inventory/ShopItem.h"
#include "items/ItemDicManager.h"
#include "resources/Resources.h"
#include "ui/LayoutLoader.h"

namespace {

template <class Entry>
engine::GameObject* Make(engine::GameObject* parent, const char* path) {
  engine::GameObject* root = engine::ui::LayoutLoader::Load(path, parent);
  if (root) root->AddComponent<Entry>();
  return root;
}

}  // namespace

bool MarketEntries::RegisterTemplates() {
  // Reading both layouts up front lets a missing one fail here, before anything is registered.
  if (!engine::Resources::LoadJson(MarketItem::kTemplate) || !engine::Resources::LoadJson(ShopItem::kTemplate))
    return false;
  engine::Resources::RegisterTemplate(MarketItem::kTemplate,
                                      [](engine::GameObject* p) { return Make<MarketItem>(p, MarketItem::kTemplate); });
  engine::Resources::RegisterTemplate(ShopItem::kTemplate,
                                      [](engine::GameObject* p) { return Make<ShopItem>(p, ShopItem::kTemplate); });
  return true;
}

void MarketEntries::InitMarketList(const std::vector<int>& newList, bool useSliver, PropBuyPanel* buyPanel) {
  // Counts entries made, not indices read, so a skipped index leaves no gap: of three indices with
  // the second not sold, the third lands at position 1 and Trim(2) follows.
  size_t made = 0;
  for (int index : newList) {
    std::shared_ptr<ItemDataBase> copy = Purchase::CatalogueCopy(index);
    if (!copy) continue;
    if (MarketItem* entry = EntryAt<MarketItem>(made, MarketItem::kTemplate)) {
      entry->gameObject().name = "Item" + std::to_string(index);  // a name a script can point at
      entry->InitItem(std::move(copy), useSliver, buyPanel);
      ++made;
    }
  }
  Trim(made);
}

void MarketEntries::InitVideoList(const std::vector<int>& newList) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  size_t made = 0;
  for (int index : newList) {
    const auto kind = dic.itemTypeDic.find(index);
    // Tested first because GetGunByIndex is meant for guns.
    if (kind == dic.itemTypeDic.end() || !IsGunType(kind->second)) {
      engine::Log::Error("类型错误");
      continue;
    }
    if (ShopItem* entry = EntryAt<ShopItem>(made, ShopItem::kTemplate)) {
      entry->gameObject().name = "Item" + std::to_string(index);
      entry->InitItem(dic.GetGunByIndex(index));
      ++made;
    }
  }
  Trim(made);
}

// The entry at position i, of the wanted kind: the one already there, or a new one
// in place of an entry of the other kind.
template <class Entry>
Entry* MarketEntries::EntryAt(size_t i, const char* templatePath) {
  if (!marketItemListT) return nullptr;
  if (i < marketItemListT->childCount()) {
    engine::GameObject* there = marketItemListT->GetChild(i);
    if (Entry* entry = there->GetComponent<Entry>()) return entry;
    // An entry of the other kind goes together with all behind it, so the new one, added at the
    // end, lands at position i. Switching five priced entries to videos clears all five at
    // position 0.
    Trim(i);
  }
  engine::GameObject* made = engine::Resources::Instantiate(templatePath, marketItemListT);
  Entry* entry = made ? made->GetComponent<Entry>() : nullptr;
  if (!entry) engine::Log::Error(std::string("the template ") + templatePath + " builds no list entry");
  return entry;
}

void MarketEntries::Trim(size_t count) {
  if (!marketItemListT) return;
  // Runs from the back so that a removal does not shift the positions still to come: with five
  // children and a count of 3 it destroys 4, then 3.
  for (size_t i = marketItemListT->childCount(); i-- > count;) engine::DestroyImmediate(marketItemListT->GetChild(i));
}
