#pragma once
// The catalogue file's root record: every item of the game, list by list, and the
// gun skins. The game only reads it; the catalogue tool fills it from the tables
// with the Save* operations.
#include <nlohmann/json.hpp>
#include <vector>

#include "items/ArmorItemData.h"
#include "items/BulletItemData.h"
#include "items/GunItemData.h"
#include "items/GunSkinItemData.h"
#include "items/HealItemData.h"
#include "items/SellItemData.h"

class ItemDataDicCreater {
 public:
  ItemDataDicCreater() = default;
  // Not copyable: a copied armour would come out fresh (durability 400), so a copy
  // of the whole file would not be the same file. Share it by pointer instead.
  ItemDataDicCreater(const ItemDataDicCreater&) = delete;
  ItemDataDicCreater& operator=(const ItemDataDicCreater&) = delete;
  ItemDataDicCreater(ItemDataDicCreater&&) = default;
  ItemDataDicCreater& operator=(ItemDataDicCreater&&) = default;

  // Empties the thirteen item lists; the skins stay.
  void AllClear();

  // Each appends a record to the list of its itemType and skips, silently, a record
  // whose type has no list here.
  void SaveGunData(const std::vector<GunItemData>& guns);
  void SaveGunData(const GunItemData& gunData);
  void SaveArmorData(const std::vector<ArmorItemData>& armors);
  void SaveArmorData(const ArmorItemData& armorData);
  void SaveBulletData(const std::vector<BulletItemData>& bullets);
  void SaveBulletData(const BulletItemData& bulletData);
  void SaveHealData(const std::vector<HealItemData>& heals);
  void SaveHealData(const HealItemData& healData);
  void SaveSellData(const std::vector<SellItemData>& sells);
  void SaveSellData(const SellItemData& sellData);
  // Appends without any check.
  void SaveGunSkinData(const std::vector<GunSkinItemData>& gsDatas);
  void SaveGunSkinData(const GunSkinItemData& gsData);

  // Every record of the thirteen item lists in list order (guns, helmets, body
  // armours, ammunition, healing, exchange items); no skins.
  std::vector<const ItemDataBase*> GetAllItemData() const;
  // The eight gun lists in their order.
  std::vector<const std::vector<GunItemData>*> GunLists() const;

  // The file form: one key per list, in the order of the fields below.
  nlohmann::ordered_json ToJson() const;
  // Throws ItemDataError naming the list, the position and the key at fault.
  static ItemDataDicCreater FromJson(const nlohmann::ordered_json& root);

  std::vector<GunItemData> AR_GunItemDatas;
  std::vector<GunItemData> SG_GunItemDatas;
  std::vector<GunItemData> HG_GunItemDatas;
  std::vector<GunItemData> RF_GunItemDatas;
  std::vector<GunItemData> CBG_GunItemDatas;
  std::vector<GunItemData> SMG_GunItemDatas;
  std::vector<GunItemData> LMG_GunItemDatas;
  std::vector<GunItemData> SAR_GunItemDatas;
  std::vector<ArmorItemData> HA_ArmorItemDatas;
  std::vector<ArmorItemData> BA_ArmorItemDatas;
  std::vector<BulletItemData> bulletItemDatas;
  std::vector<HealItemData> healItemDatas;
  std::vector<SellItemData> sellItemDatas;
  std::vector<GunSkinItemData> gunSkinDatas;

 private:
  std::vector<GunItemData>* GunListFor(ItemType type);
};
