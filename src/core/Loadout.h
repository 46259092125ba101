#pragma once
// What the player owns and carries: the five equipment slots, the ammunition
// stock by calibre, the backpack with its capacity, the warehouse and the
// weapon-change marks, with the operations every screen uses on them. A plain
// model: screens call an operation and then redraw from it. Every operation
// moves a record from one place to another or out of the game on purpose (used,
// sold, dropped), so an item is never copied or lost on the way; a refused
// operation changes nothing.
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "core/LoadedRounds.h"
#include "core/PrefKey.h"
#include "core/WeaponChangeMarks.h"
#include "items/ArmorItemData.h"
#include "items/GunItemData.h"
#include "items/ItemDataBase.h"

class Loadout {
 public:
  enum class Result {
    Done,
    BackpackFull,  // refused: the backpack is full
    Refused,       // refused: the item is not there, does not fit, or the move does not exist
  };

  // One calibre: its stock field and the preference key it is saved under.
  struct Calibre {
    BulletType type;
    int Loadout::*stock;
    const PrefKey* key;
  };
  static std::span<const Calibre> Calibres();

  // ---- slots ----
  std::shared_ptr<GunItemData> nowUseMainWeapon = std::make_shared<GunItemData>();
  std::shared_ptr<GunItemData> nowUseSupWeapon = std::make_shared<GunItemData>();
  std::shared_ptr<GunItemData> nowUseHandGun = std::make_shared<GunItemData>();
  std::shared_ptr<ArmorItemData> nowUseHeadArmor = std::make_shared<ArmorItemData>();
  std::shared_ptr<ArmorItemData> nowUseBodyArmor = std::make_shared<ArmorItemData>();

  // ---- ammunition stock ----
  int HGBulletNum = 0;
  int ARBulletNum = 0;
  int SMGBulletNum = 0;
  int SGBulletNum = 0;
  int RFBulletNum = 0;
  // Rounds spent from the magazines by shots since the game started. Otherwise rounds only move
  // between the stock and the magazines, or arrive by a known gain; checks that follow them read this.
  long roundsFired = 0;

  // ---- lists ----
  ItemList backpackItems;
  int backpackFullNum = 12;  // how many items the backpack holds
  ItemList wareHourseItems;
  WeaponChangeMarks weaponChangeMarks;

  // ---- reading slots ----
  // The record in a slot: the empty record for an empty slot.
  std::shared_ptr<ItemDataBase> Equipped(NowEquipType slot) const;
  // The gun of a weapon slot; null for an armour slot.
  std::shared_ptr<GunItemData> GunIn(NowEquipType slot) const;
  // Whether the item may sit in the slot: long guns in the two long slots, a
  // handgun in the handgun slot, each armour in its own.
  static bool Fits(NowEquipType slot, const ItemDataBase& item);
  // The slot an item kind is equipped into first (the main one for long guns).
  static std::optional<NowEquipType> SlotFor(ItemType kind);
  // The equipment slot of a weapon held in battle; none for the knife.
  static std::optional<NowEquipType> SlotOf(NowUseWeaponType weapon);
  // The calibre a slot's magazine is filled from: handgun rounds for the
  // handgun slot whatever it holds, the gun's own for a long slot, none for an
  // empty long slot or an armour slot.
  BulletType SlotCalibre(NowEquipType slot) const;

  // ---- writing slots ----
  // Puts the record in the slot as it is; false (nothing changes) when it does not fit.
  bool SetSlot(NowEquipType slot, const std::shared_ptr<ItemDataBase>& record);
  void EmptySlot(NowEquipType slot);

  // ---- stock ----
  static bool IsCalibre(BulletType type);
  // The stock of one calibre; 0 for no calibre.
  int BulletNum(BulletType type) const;
  // Adds (or takes) rounds, stopping at the ends of the range; false for no calibre.
  bool ChangeBulletNum(int num, BulletType type);
  // The rounds loaded in a slot's magazine back to the slot's calibre; the
  // magazine is emptied either way. False when the slot has no calibre (a
  // broken long gun's rounds go with it).
  bool ReturnLoadedRounds(NowEquipType slot, int& magazine);
  // The stock with the rounds loaded in the guns during a match counted in.
  int StockWithLoaded(const Calibre& calibre, const std::optional<LoadedRounds>& inMatch) const;

  // ---- places ----
  // The list of a place; the loot list is the one given. Null for a slot or missing loot.
  ItemList* List(ItemPlace place, ItemList* loot);
  const ItemList* List(ItemPlace place, const ItemList* loot) const;
  bool Holds(ItemPlace place, const std::shared_ptr<ItemDataBase>& record, const ItemList* loot) const;
  bool BackpackFull() const { return static_cast<int>(backpackItems.size()) >= backpackFullNum; }
  // Puts the item in the backpack; false (and nothing moves) when it is full.
  bool TryToGetPropItem(std::shared_ptr<ItemDataBase> item);

  // ---- operations ----
  // `magazine` is the slot's loaded rounds while a match runs (null between
  // matches): they go back to the calibre of the gun leaving the slot.
  //
  // The record from its list into the slot; the slot's old item takes its place
  // in that list, so the two swap. A weapon slot is marked changed.
  Result Equip(const std::shared_ptr<ItemDataBase>& record, ItemPlace from, NowEquipType slot, ItemList* loot,
               int* magazine);
  // The slot's item into the backpack or the warehouse, the slot emptied; an
  // empty slot gives nothing.
  Result Unequip(NowEquipType slot, ItemPlace to, int* magazine);
  // A record between lists: loot or warehouse into the backpack, backpack into the warehouse.
  Result Move(const std::shared_ptr<ItemDataBase>& record, ItemPlace from, ItemPlace to, ItemList* loot);
  Result TakeFromLoot(const std::shared_ptr<ItemDataBase>& record, ItemList& loot);
  // Uses an item of the backpack: an ammunition box goes into the stock; a
  // healing item is given to `heal`, and stays when that returns false.
  Result Use(const std::shared_ptr<ItemDataBase>& record, const std::function<bool(int hp)>& heal);
  // Takes the record out of the backpack or warehouse and gives its sale value;
  // none (nothing changes) when it cannot be sold from there.
  std::optional<int> Sell(const std::shared_ptr<ItemDataBase>& record, ItemPlace from);
  // A bought or granted record into the warehouse (which has no limit); a gun
  // brings one magazine of its calibre with it.
  void Receive(std::shared_ptr<ItemDataBase> record);
  // Takes the record out of the backpack to be dropped on the ground; null when it is not there.
  std::shared_ptr<ItemDataBase> Drop(const std::shared_ptr<ItemDataBase>& record);

  // The coins an item sells for: worn gear by its durability, supplies their
  // price; none for a kind that cannot be sold.
  static std::optional<int> SaleValue(const ItemDataBase& item);
  // What a worn gun or armour is worth: durability × (price / 10) / 400, in
  // integers in that order, kept within 0 ... INT_MAX whatever the record holds.
  static int WornValue(int durability, int price);

 private:
  static bool Remove(ItemList& list, const std::shared_ptr<ItemDataBase>& record);
  void MarkChanged(NowEquipType slot);
};
