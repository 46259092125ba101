/*
 * Fills one item entry with its name, icon and rarity badge, and opens the item details when it is
 * touched. InitItem and InitDefault both call Bind first, since either may run before Awake;
 * bound_ makes the later call do nothing. The entry shares ownership of the record it is given,
 * and the details panel receives the entry itself rather than a copy of its data.
 */
#include "inventory/PropItem.h"

#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "inventory/BackPackPanel.h"
#include "inventory/ItemShowPanel.h"
#include "items/ArmorItemData.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "items/SellItemData.h"
#include "resources/Resources.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

constexpr engine::Vector2 kIconSize{128, 128};

// The rarity tier of an exchange item: its own, or the catalogue's.
int RareLevelOf(const ItemDataBase& item) {
  // An item that is not a SellItemData is looked up by its index instead; with no catalogue record
  // either, the tier is 0.
  if (const auto* sell = dynamic_cast<const SellItemData*>(&item)) return sell->rareLevel;
  const SellItemData* record = ItemDicManager::instance->sellItemDic.Find(item.itemIndex);
  return record ? record->rareLevel : 0;
}

}  // namespace

void PropItem::Awake() { Bind(); }

void PropItem::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::ui::Binder b(&gameObject(), Layout());
  engine::ui::BindFields(b, *this, kWidgets);
}

void PropItem::Start() {
  thisBtn = gameObject().GetComponent<engine::ui::Button>();
  // An entry without a button only displays its item and cannot be touched.
  if (!thisBtn) return;
  thisBtn->onClick.AddListener([this] {
    // The panel is looked up at each touch, not when the entry starts, so entries may exist before
    // the inventory screen does.
    const BackPackPanel* backpack = PanelManager::instance ? PanelManager::instance->Panel<BackPackPanel>() : nullptr;
    if (backpack && backpack->itemShowPanel) backpack->itemShowPanel->OpenShowPanel(this, PanelType::BackpackPanel);
  });
}

void PropItem::InitItem(std::shared_ptr<ItemDataBase> dataBase, ItemPlace place, bool /*needSetImage*/) {
  Bind();
  thisData = std::move(dataBase);
  placeType = place;
  const GameManager* gm = GameManager::instance;
  // The player's setting to hide weapon names is read at each filling, so a change shows only once
  // the entry is filled again.
  if (m_name) m_name->gameObject().SetActive(!(gm && gm->hideWeaponTextSwtich));
  if (!thisData || thisData->IsEmpty()) {
    engine::Log::Error("生成方法错误");
    if (m_name) m_name->text.clear();  // a reused entry shows nothing of its last item
    if (m_Img) m_Img->sprite = nullptr;
    return;
  }
  const ItemDicManager& dic = *ItemDicManager::instance;
  const int index = thisData->itemIndex;
  if (m_name) m_name->text = dic.GetItemName(index, true);
  if (m_Img) {
    m_Img->sprite = engine::Resources::LoadSprite(dic.TryToFindItemImg(index, true));
    m_Img->size = kIconSize;
  }
  if (!RareImg) return;
  const bool exchange = thisData->itemType == ItemType::换金道具;
  // Set both ways, because a reused entry may have shown an exchange item before and would keep
  // its badge.
  RareImg->gameObject().SetActive(exchange);
  if (exchange) RareImg->sprite = engine::Resources::LoadSprite(ItemDicManager::TryToFindRareImg(RareLevelOf(*thisData)));
}

// Sets the record directly, since InitItem treats an empty one as an error and blanks the name.
// The name shown is the default record's own, and the icon is left as it was.
void PropItem::InitDefault(bool isGun, ItemPlace place) {
  Bind();
  if (isGun) thisData = std::make_shared<GunItemData>();
  else thisData = std::make_shared<ArmorItemData>();
  if (m_name) m_name->text = thisData->itemName;
  placeType = place;
}
