/*
 * Keeps the player's equipment slots, ammunition stock and item lists, and moves shared records
 * between them. Two constant tables tie a slot kind or a calibre to the member that holds it, and
 * the slot and stock methods reach that member through FieldOf and CalibreOf. The operations check
 * first and change afterwards, so a refusal leaves slots, stock and lists as they were. Loaded
 * rounds have to go back before a slot changes, because their calibre is read from the gun still
 * in it.
 */
#include "core/Loadout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/PrefKeys.h"
#include "core/SafeMath.h"
#include "engine/Log.h"
#include "items/BulletItemData.h"
#include "items/HealItemData.h"

namespace {

// The one place a slot kind meets its field.
struct SlotField {
  NowEquipType slot;
  std::shared_ptr<GunItemData> Loadout::*gun;
  std::shared_ptr<ArmorItemData> Loadout::*armour;
  bool WeaponChangeMarks::*changed;  // the mark a new gun in the slot sets
};
// Each row sets exactly one of gun and armour, and the methods below test gun to tell the two
// sorts of slot apart. Armour rows have no change mark, so that pointer must be tested before use.
constexpr SlotField kSlotFields[] = {
    {NowEquipType::主武器, &Loadout::nowUseMainWeapon, nullptr, &WeaponChangeMarks::mainHasChange},
    {NowEquipType::副武器, &Loadout::nowUseSupWeapon, nullptr, &WeaponChangeMarks::supHasChange},
    {NowEquipType::手枪, &Loadout::nowUseHandGun, nullptr, &WeaponChangeMarks::handgunHasChange},
    {NowEquipType::头盔, nullptr, &Loadout::nowUseHeadArmor, nullptr},
    {NowEquipType::防弹衣, nullptr, &Loadout::nowUseBodyArmor, nullptr},
};

// The one place a calibre meets its stock and its preference key.
constexpr Loadout::Calibre kCalibres[] = {
    {BulletType::手枪子弹, &Loadout::HGBulletNum, &PrefKeys::HGBulletNum},
    {BulletType::七点六二子弹, &Loadout::ARBulletNum, &PrefKeys::ARBulletNum},
    {BulletType::五点五六子弹, &Loadout::SMGBulletNum, &PrefKeys::SMGBulletNum},
    {BulletType::霰弹枪子弹, &Loadout::SGBulletNum, &PrefKeys::SGBulletNum},
    {BulletType::狙击枪子弹, &Loadout::RFBulletNum, &PrefKeys::RFBulletNum},
};

const SlotField& FieldOf(NowEquipType slot) {
  for (const SlotField& f : kSlotFields)
    if (f.slot == slot) return f;
  return kSlotFields[0];  // unreachable: every member has a row
}

// Null for a type without a row, 无 among them, so callers test the result before using its stock
// pointer.
const Loadout::Calibre* CalibreOf(BulletType type) {
  for (const Loadout::Calibre& c : kCalibres)
    if (c.type == type) return &c;
  return nullptr;
}

bool IsArmour(ItemType t) { return t == ItemType::防弹头盔 || t == ItemType::防弹衣; }
bool IsSupply(ItemType t) { return t == ItemType::子弹 || t == ItemType::回复药 || t == ItemType::换金道具; }
bool IsWeaponSlot(NowEquipType s) { return FieldOf(s).gun != nullptr; }

}  // namespace

std::span<const Loadout::Calibre> Loadout::Calibres() { return kCalibres; }

// ---- reading slots ----

std::shared_ptr<ItemDataBase> Loadout::Equipped(NowEquipType slot) const {
  const SlotField& f = FieldOf(slot);
  if (f.gun) return this->*f.gun;
  return this->*f.armour;
}

std::shared_ptr<GunItemData> Loadout::GunIn(NowEquipType slot) const {
  const SlotField& f = FieldOf(slot);
  return f.gun ? this->*f.gun : nullptr;
}

// The record's class and its itemType must agree: a GunItemData whose itemType is an armour kind
// fits nowhere. Handguns are kept out of the two long slots by name, whatever IsGunType says of
// them.
bool Loadout::Fits(NowEquipType slot, const ItemDataBase& item) {
  const bool gun = dynamic_cast<const GunItemData*>(&item) != nullptr;
  const bool armour = dynamic_cast<const ArmorItemData*>(&item) != nullptr;
  switch (slot) {
    case NowEquipType::主武器:
    case NowEquipType::副武器: return gun && IsGunType(item.itemType) && item.itemType != ItemType::手枪;
    case NowEquipType::手枪: return gun && item.itemType == ItemType::手枪;
    case NowEquipType::头盔: return armour && item.itemType == ItemType::防弹头盔;
    case NowEquipType::防弹衣: return armour && item.itemType == ItemType::防弹衣;
  }
  return false;
}

std::optional<NowEquipType> Loadout::SlotFor(ItemType kind) {
  // Tested before IsGunType, so that a handgun can't be sent to the main slot by the broader test.
  if (kind == ItemType::手枪) return NowEquipType::手枪;
  if (IsGunType(kind)) return NowEquipType::主武器;
  if (kind == ItemType::防弹头盔) return NowEquipType::头盔;
  if (kind == ItemType::防弹衣) return NowEquipType::防弹衣;
  return std::nullopt;
}

std::optional<NowEquipType> Loadout::SlotOf(NowUseWeaponType weapon) {
  switch (weapon) {
    case NowUseWeaponType::主武器: return NowEquipType::主武器;
    case NowUseWeaponType::副武器: return NowEquipType::副武器;
    case NowUseWeaponType::手枪: return NowEquipType::手枪;
    case NowUseWeaponType::近战武器: break;
  }
  return std::nullopt;
}

// The handgun slot answers without looking at its gun, so its rounds have a stock to return to
// even when the slot is empty. A long gun set to handgun rounds, or to a type without a table row,
// counts as having no calibre.
BulletType Loadout::SlotCalibre(NowEquipType slot) const {
  if (slot == NowEquipType::手枪) return BulletType::手枪子弹;
  const std::shared_ptr<GunItemData> gun = GunIn(slot);
  if (!gun || gun->IsEmpty() || gun->bulletType == BulletType::手枪子弹) return BulletType::无;
  return IsCalibre(gun->bulletType) ? gun->bulletType : BulletType::无;
}

// ---- writing slots ----

bool Loadout::SetSlot(NowEquipType slot, const std::shared_ptr<ItemDataBase>& record) {
  const SlotField& f = FieldOf(slot);
  if (f.gun) {
    auto gun = std::dynamic_pointer_cast<GunItemData>(record);
    if (!gun) return false;
    this->*f.gun = std::move(gun);
    return true;
  }
  auto armour = std::dynamic_pointer_cast<ArmorItemData>(record);
  if (!armour) return false;
  this->*f.armour = std::move(armour);
  return true;
}

// A blank record goes in rather than null, because Equip and Unequip call IsEmpty on the slot's
// item without a null check.
void Loadout::EmptySlot(NowEquipType slot) {
  const SlotField& f = FieldOf(slot);
  if (f.gun) this->*f.gun = std::make_shared<GunItemData>();
  else this->*f.armour = std::make_shared<ArmorItemData>();
}

void Loadout::MarkChanged(NowEquipType slot) {
  if (const SlotField& f = FieldOf(slot); f.changed) weaponChangeMarks.*f.changed = true;
}

// ---- stock ----

bool Loadout::IsCalibre(BulletType type) { return CalibreOf(type) != nullptr; }

int Loadout::BulletNum(BulletType type) const {
  const Calibre* c = CalibreOf(type);
  return c ? this->*c->stock : 0;
}

bool Loadout::ChangeBulletNum(int num, BulletType type) {
  const Calibre* c = CalibreOf(type);
  if (!c) {
    engine::Log::Error("类型错误");
    return false;
  }
  this->*c->stock = SaturatingAdd(this->*c->stock, num);
  return true;
}

// Must run while the gun is still in the slot, since SlotCalibre reads it. With 30 rounds in a
// 七点六二子弹 gun, ARBulletNum rises by 30 and the magazine drops to 0. An empty magazine succeeds at
// once, without the error ChangeBulletNum logs for a missing calibre.
bool Loadout::ReturnLoadedRounds(NowEquipType slot, int& magazine) {
  const int rounds = magazine;
  magazine = 0;
  return rounds == 0 || ChangeBulletNum(rounds, SlotCalibre(slot));
}

// Only computes a total; neither the stock nor the magazines change. Guns sharing a calibre all
// count: a stock of 100 with 20 rounds in the main gun and 15 in the second gives 135.
int Loadout::StockWithLoaded(const Calibre& calibre, const std::optional<LoadedRounds>& inMatch) const {
  int stock = this->*calibre.stock;
  if (!inMatch) return stock;
  const std::pair<NowEquipType, int> loaded[] = {{NowEquipType::手枪, inMatch->handGunBulletNum},
                                                 {NowEquipType::主武器, inMatch->mainWeaponBulletNum},
                                                 {NowEquipType::副武器, inMatch->supWeaponBulletNum}};
  for (const auto& [slot, rounds] : loaded)
    if (SlotCalibre(slot) == calibre.type) stock = SaturatingAdd(stock, rounds);
  return stock;
}

// ---- places ----

ItemList* Loadout::List(ItemPlace place, ItemList* loot) {
  // Forwards to the const overload so the choice of list is written once. The const_cast only
  // takes off the const added in this line, as both this object and loot came in non-const.
  return const_cast<ItemList*>(static_cast<const Loadout*>(this)->List(place, static_cast<const ItemList*>(loot)));
}

const ItemList* Loadout::List(ItemPlace place, const ItemList* loot) const {
  switch (place) {
    case ItemPlace::背包: return &backpackItems;
    case ItemPlace::仓库: return &wareHourseItems;
    case ItemPlace::战利品: return loot;
    case ItemPlace::装备中: break;
  }
  return nullptr;
}

// Compares pointers, not contents: two records with equal fields are still different items. A null
// record is never held.
bool Loadout::Holds(ItemPlace place, const std::shared_ptr<ItemDataBase>& record, const ItemList* loot) const {
  const ItemList* list = List(place, loot);
  return record && list && std::find(list->begin(), list->end(), record) != list->end();
}

bool Loadout::TryToGetPropItem(std::shared_ptr<ItemDataBase> item) {
  if (!item || BackpackFull()) return false;
  backpackItems.push_back(std::move(item));
  return true;
}

// Erases the first entry with the same pointer, and its result tells callers whether the record
// was there at all.
bool Loadout::Remove(ItemList& list, const std::shared_ptr<ItemDataBase>& record) {
  const auto at = std::find(list.begin(), list.end(), record);
  if (at == list.end()) return false;
  list.erase(at);
  return true;
}

// ---- operations ----

Loadout::Result Loadout::Equip(const std::shared_ptr<ItemDataBase>& record, ItemPlace from, NowEquipType slot,
                               ItemList* loot, int* magazine) {
  ItemList* list = List(from, loot);
  // Every reason to refuse is checked before the first change. The list is null for 装备中 and for
  // 战利品 without a loot list.
  if (!list || !Holds(from, record, loot) || !Fits(slot, *record)) return Result::Refused;
  // Before SetSlot, or the rounds would be credited to the calibre of the new gun.
  if (magazine && IsWeaponSlot(slot)) ReturnLoadedRounds(slot, *magazine);
  // The old item goes to the end of the list, not into the gap the new one leaves. No capacity
  // check is needed for the swap: a backpack of 12 holds 13 for a moment and is back at 12 after
  // Remove. With an empty slot the list ends one shorter.
  if (const auto old = Equipped(slot); !old->IsEmpty()) list->push_back(old);
  SetSlot(slot, record);
  MarkChanged(slot);
  Remove(*list, record);
  return Result::Done;
}

Loadout::Result Loadout::Unequip(NowEquipType slot, ItemPlace to, int* magazine) {
  // Leaves only the backpack and the warehouse as targets; List gives null for 装备中.
  ItemList* list = to == ItemPlace::战利品 ? nullptr : List(to, nullptr);
  if (!list) return Result::Refused;
  // Comes before the test for an empty slot, so a full backpack is reported even when there is
  // nothing to take off.
  if (to == ItemPlace::背包 && BackpackFull()) return Result::BackpackFull;
  const auto item = Equipped(slot);
  if (item->IsEmpty()) return Result::Done;
  if (magazine && IsWeaponSlot(slot)) ReturnLoadedRounds(slot, *magazine);
  list->push_back(item);
  EmptySlot(slot);
  return Result::Done;
}

Loadout::Result Loadout::Move(const std::shared_ptr<ItemDataBase>& record, ItemPlace from, ItemPlace to,
                              ItemList* loot) {
  const bool intoBackpack = to == ItemPlace::背包 && (from == ItemPlace::战利品 || from == ItemPlace::仓库);
  const bool intoWarehouse = to == ItemPlace::仓库 && from == ItemPlace::背包;
  if (!intoBackpack && !intoWarehouse) return Result::Refused;
  // Room is checked before Remove, since a record taken out of its source with nowhere to go would
  // be lost.
  if (intoBackpack && BackpackFull()) return Result::BackpackFull;
  ItemList* source = List(from, loot);
  if (!source || !Remove(*source, record)) return Result::Refused;
  // The target is the backpack or the warehouse by now, so List can't give null.
  List(to, loot)->push_back(record);
  return Result::Done;
}

Loadout::Result Loadout::TakeFromLoot(const std::shared_ptr<ItemDataBase>& record, ItemList& loot) {
  return Move(record, ItemPlace::战利品, ItemPlace::背包, &loot);
}

Loadout::Result Loadout::Use(const std::shared_ptr<ItemDataBase>& record, const std::function<bool(int hp)>& heal) {
  if (!Holds(ItemPlace::背包, record, nullptr)) return Result::Refused;
  if (const auto* h = dynamic_cast<const HealItemData*>(record.get()); h && record->itemType == ItemType::回复药) {
    // The heal callback decides before the item is removed, which is how a refused heal keeps it
    // in the backpack.
    if (!heal || !heal(h->healNum)) return Result::Refused;
  } else if (const auto* b = dynamic_cast<const BulletItemData*>(record.get());
             b && record->itemType == ItemType::子弹) {
    ChangeBulletNum(b->saveNum, b->bulletType);
  } else {
    return Result::Refused;
  }
  Remove(backpackItems, record);
  return Result::Done;
}

// The value is worked out before the record leaves its list, so an item without a price stays put.
// No coins are added here; the caller gets the amount.
std::optional<int> Loadout::Sell(const std::shared_ptr<ItemDataBase>& record, ItemPlace from) {
  const std::optional<int> value = record ? SaleValue(*record) : std::nullopt;
  if (!value || (from != ItemPlace::背包 && from != ItemPlace::仓库)) return std::nullopt;
  // List can be dereferenced because the line above admits only the two places that always have
  // one.
  if (!Remove(*List(from, nullptr), record)) return std::nullopt;
  return value;
}

std::shared_ptr<ItemDataBase> Loadout::Drop(const std::shared_ptr<ItemDataBase>& record) {
  return Remove(backpackItems, record) ? record : nullptr;
}

std::optional<int> Loadout::SaleValue(const ItemDataBase& item) {
  if (IsGunType(item.itemType) || IsArmour(item.itemType)) return WornValue(item.durability, item.price);
  if (IsSupply(item.itemType)) return item.price < 0 ? 0 : item.price;
  return std::nullopt;
}

// Dividing the price first drops its last digit: durability 300 and price 1259 give 300 × 125 /
// 400 = 93, and a price below 10 gives 0. The product is taken in 64 bits because two large ints
// would overflow 32.
int Loadout::WornValue(int durability, int price) {
  const int64_t value = static_cast<int64_t>(durability) * (price / 10) / 400;
  if (value < 0) return 0;
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

void Loadout::Receive(std::shared_ptr<ItemDataBase> record) {
  if (!record) return;
  // The gun's rounds are read before the push, because the move leaves record null.
  if (const auto* gun = dynamic_cast<const GunItemData*>(record.get())) ChangeBulletNum(gun->saveBulletsNum, gun->bulletType);
  wareHourseItems.push_back(std::move(record));
}
