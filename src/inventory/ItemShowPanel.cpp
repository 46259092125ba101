#include "inventory/ItemShowPanel.h"

#include <string>

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "inventory/BackPackPanel.h"
#include "inventory/NowUsePropItem.h"
#include "items/BulletItemData.h"
#include "items/HealItemData.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// The buttons a row of the tables below shows.
enum Show : unsigned {
  kEquip = 1u << 0,  // equipOrChangeMain, and equipOrChangeSup for guns other than handguns
  kUse = 1u << 1,
  kRemove = 1u << 2,
  kToBP = 1u << 3,
  kToWH = 1u << 4,
  kAmmo = 1u << 5,  // guns only
  kSell = 1u << 6,
  kDiscard = 1u << 7,
};

struct ButtonRow {
  BP_PanelType mode;
  ItemPlace place;
  unsigned shown;
};

constexpr ButtonRow kGearRows[] = {
    {BP_PanelType::仅背包, ItemPlace::背包, kEquip | kDiscard},
    {BP_PanelType::仅背包, ItemPlace::装备中, kRemove},
    {BP_PanelType::背包和仓库, ItemPlace::仓库, kEquip | kToBP | kSell},
    {BP_PanelType::背包和仓库, ItemPlace::背包, kEquip | kToWH | kAmmo | kSell},
    {BP_PanelType::背包和仓库, ItemPlace::装备中, kRemove | kToWH | kAmmo},
    {BP_PanelType::背包和敌方背包, ItemPlace::战利品, kEquip | kToBP},
    {BP_PanelType::背包和敌方背包, ItemPlace::背包, kEquip | kDiscard},
    {BP_PanelType::背包和敌方背包, ItemPlace::装备中, kRemove},
};

// Ammunition and healing items; exchange items the same without use.
constexpr ButtonRow kSupplyRows[] = {
    {BP_PanelType::仅背包, ItemPlace::背包, kUse | kDiscard},
    {BP_PanelType::背包和仓库, ItemPlace::仓库, kToBP | kSell},
    {BP_PanelType::背包和仓库, ItemPlace::背包, kToWH | kSell},
    {BP_PanelType::背包和敌方背包, ItemPlace::战利品, kToBP},
    {BP_PanelType::背包和敌方背包, ItemPlace::背包, kUse | kDiscard},
};

template <size_t N>
const ButtonRow* FindRow(const ButtonRow (&rows)[N], BP_PanelType mode, ItemPlace place) {
  for (const ButtonRow& r : rows)
    if (r.mode == mode && r.place == place) return &r;
  return nullptr;
}

bool IsArmour(ItemType t) { return t == ItemType::防弹头盔 || t == ItemType::防弹衣; }
bool IsLongGun(ItemType t) { return IsGunType(t) && t != ItemType::手枪; }
bool IsWeaponSlot(NowEquipType s) { return s == NowEquipType::主武器 || s == NowEquipType::副武器 || s == NowEquipType::手枪; }

Player* PlayerInPlay() {
  Level* level = Level::Current();
  return level ? level->m_player.Get() : nullptr;
}

void SetCaption(engine::ui::Button* button, const char* caption) {
  if (!button || button->gameObject().childCount() == 0) return;
  if (auto* text = button->gameObject().GetChild(0)->GetComponent<engine::ui::Text>()) text->text = caption;
}

void Show(engine::ui::Button* button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

}  // namespace

void ItemShowPanel::Awake() {
  PropShowBase::Awake();
  engine::ui::Binder b(&gameObject(), Layout());
  equipOrChangeMain = b.Get<engine::ui::Button>("Box/Buttons/equipOrChangeMain");
  equipOrChangeSup = b.Get<engine::ui::Button>("Box/Buttons/equipOrChangeSup");
  useBtn = b.Get<engine::ui::Button>("Box/Buttons/useBtn");
  removeEqui = b.Get<engine::ui::Button>("Box/Buttons/removeEqui");
  setToWH = b.Get<engine::ui::Button>("Box/Buttons/setToWH");
  setToBP = b.Get<engine::ui::Button>("Box/Buttons/setToBP");
  buyBullet = b.Get<engine::ui::Button>("Box/Buttons/buyBullet");
  sell = b.Get<engine::ui::Button>("Box/Buttons/sell");
  discard = b.Get<engine::ui::Button>("Box/Buttons/discard");
  closeBtn = b.Get<engine::ui::Button>("Box/closeBtn");
  // Weapon names hidden before the details first showed stay hidden.
  if (titleName && GameManager::instance) titleName->gameObject().SetActive(!GameManager::instance->hideWeaponTextSwtich);
}

void ItemShowPanel::Start() { Listen(); }

void ItemShowPanel::Listen() {
  auto wire = [](engine::ui::Button* button, auto action) {
    if (button) button->onClick.AddListener(action);
  };
  wire(equipOrChangeMain, [this] { EquipOrChangeMain(); });
  wire(equipOrChangeSup, [this] { EquipOrChangeSup(); });
  wire(useBtn, [this] { UseProp(); });
  wire(removeEqui, [this] { RemoveEquip(); });
  wire(setToWH, [this] { SetItemToWareHourse(); });
  wire(setToBP, [this] { SetItemToBackPack(); });
  wire(buyBullet, [] { PanelManager::instance->OpenPanel(PanelType::MarketPanel, false); });
  wire(sell, [this] { SellItem(); });
  wire(discard, [this] { DiscardItem(); });
  wire(closeBtn, [this] { CloseShowPanel(); });
}

void ItemShowPanel::OpenShowPanel(PropItem* choose, PanelType fromPanel) {
  if (!choose || !choose->thisData || choose->thisData->itemIndex == -1) return;
  gameObject().SetActive(true);  // the details start hidden: their widgets bind on first showing
  nowChoose = choose;
  ResetButtons();
  if (!OpenShow(*choose->thisData, fromPanel)) CloseShowPanel();
}

void ItemShowPanel::CloseShowPanel() {
  gameObject().SetActive(false);
  nowChoose = nullptr;
}

void ItemShowPanel::OpenBtns(bool MainSet, bool SupSet, bool useSet, bool removeSet, bool ToBPSet, bool ToWHset,
                             bool buyBulletSet, bool sellSet, bool discardSet) {
  Show(equipOrChangeMain, MainSet);
  Show(equipOrChangeSup, SupSet);
  Show(useBtn, useSet);
  Show(removeEqui, removeSet);
  Show(setToBP, ToBPSet);
  Show(setToWH, ToWHset);
  Show(buyBullet, buyBulletSet);
  Show(sell, sellSet);
  Show(discard, discardSet);
}

// ---- button sets ----

void ItemShowPanel::ResetButtons() {
  const PropItem* entry = nowChoose.Get();
  if (!entry || !entry->thisData || !backPackPanel) return;
  const ItemType kind = entry->thisData->itemType;
  const BP_PanelType mode = backPackPanel->nowOpenType;
  if (IsGunType(kind) || IsArmour(kind)) {
    ResetGearButtons(mode, entry->placeType, kind);
    SetCaptions(kind);
  } else if (kind == ItemType::子弹 || kind == ItemType::回复药) {
    ResetSupplyButtons(mode, entry->placeType, true);
  } else if (kind == ItemType::换金道具) {
    ResetSupplyButtons(mode, entry->placeType, false);
  } else {
    engine::Log::Error("类型错误");
  }
}

void ItemShowPanel::ResetGearButtons(BP_PanelType mode, ItemPlace place, ItemType kind) {
  const ButtonRow* row = FindRow(kGearRows, mode, place);
  if (!row) {
    engine::Log::Error("类型错误");
    return;
  }
  const unsigned s = row->shown;
  const bool gun = IsGunType(kind);
  OpenBtns(s & kEquip, (s & kEquip) && IsLongGun(kind), false, s & kRemove, s & kToBP, s & kToWH, (s & kAmmo) && gun,
           s & kSell, s & kDiscard);
}

void ItemShowPanel::ResetSupplyButtons(BP_PanelType mode, ItemPlace place, bool usable) {
  const ButtonRow* row = FindRow(kSupplyRows, mode, place);
  if (!row) {
    engine::Log::Error("类型错误");
    return;
  }
  const unsigned s = row->shown;
  OpenBtns(false, false, usable && (s & kUse), false, s & kToBP, s & kToWH, false, s & kSell, s & kDiscard);
}

void ItemShowPanel::SetCaptions(ItemType kind) {
  auto empty = [this](NowEquipType slot) {
    const auto item = backPackPanel->EquippedItem(slot);
    return !item || item->itemIndex == -1;
  };
  if (kind == ItemType::手枪) {
    SetCaption(equipOrChangeMain, empty(NowEquipType::手枪) ? "装备" : "替换");
  } else if (IsGunType(kind)) {
    SetCaption(equipOrChangeMain, empty(NowEquipType::主武器) ? "装备主武器" : "替换主武器");
    SetCaption(equipOrChangeSup, empty(NowEquipType::副武器) ? "装备副武器" : "替换副武器");
  } else {
    const NowEquipType slot = kind == ItemType::防弹头盔 ? NowEquipType::头盔 : NowEquipType::防弹衣;
    SetCaption(equipOrChangeMain, empty(slot) ? "装备" : "替换");
  }
}

// ---- moving items ----

bool ItemShowPanel::InItsList(const PropItem& entry) const {
  const GameManager& gm = *GameManager::instance;
  const ItemList* list = nullptr;
  switch (entry.placeType) {
    case ItemPlace::背包: list = &gm.backpackItems; break;
    case ItemPlace::仓库: list = &gm.wareHourseItems; break;
    case ItemPlace::战利品: list = backPackPanel->itemInEnemyBP; break;
    default: return false;
  }
  return std::find(list->begin(), list->end(), entry.thisData) != list->end();
}

bool ItemShowPanel::TakeFromPlace(PropItem& entry) {
  switch (entry.placeType) {
    case ItemPlace::背包: return backPackPanel->BackPackRemoveItem(&entry);
    case ItemPlace::仓库: return backPackPanel->WareHourseRemoveItem(&entry);
    case ItemPlace::战利品: return backPackPanel->EnemyBPRemoveItem(&entry);
    default: return false;
  }
}

void ItemShowPanel::PutAtPlace(ItemPlace place, std::shared_ptr<ItemDataBase> record) {
  switch (place) {
    case ItemPlace::背包: backPackPanel->BackPackAddItem(std::move(record)); break;
    case ItemPlace::仓库: backPackPanel->WareHourseAddItem(std::move(record)); break;
    case ItemPlace::战利品: backPackPanel->EnemyBPAddItem(std::move(record)); break;
    default: break;
  }
}

void ItemShowPanel::EquipOrChangeMain() {
  const PropItem* entry = nowChoose.Get();
  const ItemType kind = entry && entry->thisData ? entry->thisData->itemType : ItemType::无;
  if (IsLongGun(kind)) EquipInto(NowEquipType::主武器);
  else if (kind == ItemType::手枪) EquipInto(NowEquipType::手枪);
  else if (kind == ItemType::防弹头盔) EquipInto(NowEquipType::头盔);
  else if (kind == ItemType::防弹衣) EquipInto(NowEquipType::防弹衣);
  else engine::Log::Error("类型错误");
  CloseShowPanel();
}

void ItemShowPanel::EquipOrChangeSup() {
  const PropItem* entry = nowChoose.Get();
  if (entry && entry->thisData && IsLongGun(entry->thisData->itemType)) EquipInto(NowEquipType::副武器);
  else engine::Log::Error("类型错误");
  CloseShowPanel();
}

void ItemShowPanel::EquipInto(NowEquipType slot) {
  PropItem& entry = *nowChoose.Get();
  const std::shared_ptr<ItemDataBase> record = entry.thisData;
  const auto gun = std::dynamic_pointer_cast<GunItemData>(record);
  const auto armour = std::dynamic_pointer_cast<ArmorItemData>(record);
  const bool fits = IsWeaponSlot(slot) ? gun != nullptr : armour != nullptr;
  if (entry.placeType == ItemPlace::装备中 || !InItsList(entry) || !fits) {
    engine::Log::Error("类型错误");
    return;
  }
  // The slot's old item takes the chosen one's place, so the two swap.
  if (const auto old = backPackPanel->EquippedItem(slot); old && old->itemIndex != -1) PutAtPlace(entry.placeType, old);
  switch (slot) {
    case NowEquipType::主武器:
      backPackPanel->ChangeMainWeapon(gun);
      GameManager::instance->weaponChangeMarks.mainHasChange = true;
      break;
    case NowEquipType::副武器:
      backPackPanel->ChangeSupWeapon(gun);
      GameManager::instance->weaponChangeMarks.supHasChange = true;
      break;
    case NowEquipType::手枪:
      backPackPanel->ChangeHandGun(gun);
      GameManager::instance->weaponChangeMarks.handgunHasChange = true;
      break;
    case NowEquipType::头盔: backPackPanel->ChangeHeadArmor(armour); break;
    case NowEquipType::防弹衣: backPackPanel->ChangeBodyArmor(armour); break;
  }
  TakeFromPlace(entry);
}

void ItemShowPanel::UseProp() {
  PropItem* entry = nowChoose.Get();
  const std::shared_ptr<ItemDataBase> record = entry ? entry->thisData : nullptr;
  if (!record || entry->placeType != ItemPlace::背包 || !InItsList(*entry)) {
    engine::Log::Error("类型错误");
    CloseShowPanel();
    return;
  }
  if (const auto heal = std::dynamic_pointer_cast<HealItemData>(record); heal && record->itemType == ItemType::回复药) {
    Player* player = PlayerInPlay();
    if (!player) {
      engine::Log::Error("no player to heal: the item stays in the backpack");
      CloseShowPanel();
      return;
    }
    player->Heal(heal->healNum);
  } else if (const auto bullets = std::dynamic_pointer_cast<BulletItemData>(record);
             bullets && record->itemType == ItemType::子弹) {
    GameManager::instance->ChangeBulletNum(bullets->saveNum, bullets->bulletType);
  } else {
    engine::Log::Error("类型错误");
    CloseShowPanel();
    return;
  }
  TakeFromPlace(*entry);
  CloseShowPanel();
}

bool ItemShowPanel::RefuseWhenBackpackFull() {
  if (!backPackPanel->BackpackFull()) return false;
  if (PanelManager::instance && PanelManager::instance->mainHintPanel)
    PanelManager::instance->mainHintPanel->OpenMainHintPanel(std::string("背包已满"));
  return true;
}

// A gun leaving its slot for a list takes its loaded rounds back to the stock
// while a match runs; otherwise they would stay in a magazine with no gun.
void ItemShowPanel::ReturnLoadedRounds(NowEquipType slot) {
  Player* player = PlayerInPlay();
  if (!player) return;
  switch (slot) {
    case NowEquipType::主武器: player->ReturnMainWeaponBullet(); break;
    case NowEquipType::副武器: player->ReturnSupWeaponBullet(); break;
    case NowEquipType::手枪: player->ReturnHandGunBullet(); break;
    default: break;
  }
}

void ItemShowPanel::RemoveEquip() {
  auto* slotEntry = dynamic_cast<NowUsePropItem*>(nowChoose.Get());
  if (!slotEntry) {
    engine::Log::Error("类型错误");
    CloseShowPanel();
    return;
  }
  if (RefuseWhenBackpackFull()) return;
  MoveOutOfSlot(*slotEntry, &BackPackPanel::BackPackAddItem);
  CloseShowPanel();
}

void ItemShowPanel::MoveOutOfSlot(PropItem& entry, AddOperation add) {
  auto* slotEntry = dynamic_cast<NowUsePropItem*>(&entry);
  if (!slotEntry) return;
  const auto item = backPackPanel->EquippedItem(slotEntry->equipType);
  if (!item || item->itemIndex == -1) return;  // an empty slot gives nothing
  ReturnLoadedRounds(slotEntry->equipType);
  (backPackPanel->*add)(item);
  RemoveNowUse(*slotEntry);
}

void ItemShowPanel::MoveOutOfList(PropItem& entry, AddOperation add) {
  if (!InItsList(entry)) {
    engine::Log::Error("类型错误");
    return;
  }
  (backPackPanel->*add)(entry.thisData);
  TakeFromPlace(entry);
}

void ItemShowPanel::SetItemToBackPack() {
  PropItem* entry = nowChoose.Get();
  if (!entry) return;
  if (RefuseWhenBackpackFull()) return;
  switch (entry->placeType) {
    case ItemPlace::战利品:
    case ItemPlace::仓库: MoveOutOfList(*entry, &BackPackPanel::BackPackAddItem); break;
    case ItemPlace::装备中: MoveOutOfSlot(*entry, &BackPackPanel::BackPackAddItem); break;
    default: engine::Log::Error("类型错误"); break;
  }
  backPackPanel->UpdateBPSize();
  CloseShowPanel();
}

void ItemShowPanel::SetItemToWareHourse() {
  PropItem* entry = nowChoose.Get();
  if (!entry) return;
  switch (entry->placeType) {
    case ItemPlace::背包: MoveOutOfList(*entry, &BackPackPanel::WareHourseAddItem); break;
    case ItemPlace::装备中: MoveOutOfSlot(*entry, &BackPackPanel::WareHourseAddItem); break;
    case ItemPlace::战利品: break;  // loot goes to the warehouse only through the backpack
    default: engine::Log::Error("类型错误"); break;
  }
  backPackPanel->UpdateBPSize();
  CloseShowPanel();
}

void ItemShowPanel::RemoveNowUse(NowUsePropItem& slotEntry) {
  const ItemDicManager& dic = *ItemDicManager::instance;
  switch (slotEntry.equipType) {
    case NowEquipType::主武器: backPackPanel->ChangeMainWeapon(dic.GetGunByIndex(-1)); return;
    case NowEquipType::副武器: backPackPanel->ChangeSupWeapon(dic.GetGunByIndex(-1)); return;
    case NowEquipType::手枪: backPackPanel->ChangeHandGun(dic.GetGunByIndex(-1)); return;
    case NowEquipType::头盔: backPackPanel->ChangeHeadArmor(dic.GetArmorByIndex(-1)); return;
    case NowEquipType::防弹衣: backPackPanel->ChangeBodyArmor(dic.GetArmorByIndex(-1)); return;
  }
  engine::Log::Error("类型错误");
}

void ItemShowPanel::SellItem() {
  PropItem* entry = nowChoose.Get();
  const std::optional<int> value = entry && entry->thisData ? SaleValue(*entry->thisData) : std::nullopt;
  if (!value) {
    engine::Log::Error("类型错误");
    CloseShowPanel();
    return;
  }
  // Coins only for an item that really left a list.
  bool sold = false;
  switch (entry->placeType) {
    case ItemPlace::仓库: sold = backPackPanel->WareHourseRemoveItem(entry); break;
    case ItemPlace::背包: sold = backPackPanel->BackPackRemoveItem(entry); break;
    default: engine::Log::Error("类型错误"); break;
  }
  if (sold) GameManager::instance->ChangeCoin(*value);
  CloseShowPanel();
}

void ItemShowPanel::DiscardItem() {
  PropItem* entry = nowChoose.Get();
  Player* player = PlayerInPlay();
  if (!entry || entry->placeType != ItemPlace::背包 || !InItsList(*entry)) {
    engine::Log::Error("类型错误");
  } else if (!player) {
    engine::Log::Error("no player to drop the item: it stays in the backpack");
  } else {
    const std::shared_ptr<ItemDataBase> record = entry->thisData;
    TakeFromPlace(*entry);
    player->DiscardProp(record);
  }
  CloseShowPanel();
}
