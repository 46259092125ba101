/*
 * Sorts item records into the catalogue's lists and converts those lists to and from one JSON
 * object. ForEachList pairs each key with its member, and AllClear, GetAllItemData, ToJson and
 * FromJson all walk it, so they agree on names and order. The Save methods for items append by
 * itemType, their vector forms passing the records on one by one. Reading is strict: a missing
 * list or a bad record ends it with an ItemDataError.
 */
#include "items/ItemDataDicCreater.h"

#include <string>
#include <type_traits>

#include "items/ItemFields.h"

namespace {

template <class T>
void AppendTo(std::vector<const ItemDataBase*>& out, const std::vector<T>& list) {
  // Stores addresses of the list's own elements, so the result holds only until a list grows, is
  // cleared or is destroyed.
  for (const T& record : list) out.push_back(&record);
}

template <class T>
void WriteList(nlohmann::ordered_json& root, const char* key, const std::vector<T>& list) {
  // Starts as an array so that an empty list is written as [] and not as null, which ReadList
  // would refuse.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const T& record : list) array.push_back(record.ToJson());
  root[key] = std::move(array);
}

template <class T>
void ReadList(const nlohmann::ordered_json& root, const char* key, std::vector<T>& list) {
  const auto it = root.find(key);
  if (it == root.end()) throw ItemDataError(std::string("list \"") + key + "\" is missing");
  if (!it->is_array()) throw ItemDataError(std::string("list \"") + key + "\" is not a JSON array");
  list.reserve(it->size());
  for (std::size_t i = 0; i < it->size(); ++i) {
    try {
      // The temporary is moved in, so a healing record, whose copy resets durability, keeps the
      // value from the file.
      list.push_back(T::FromJson((*it)[i]));
    } catch (const ItemDataError& e) {
      // Puts the list and position before the record's message, as in healItemDatas[2]: and then
      // the fault.
      throw ItemDataError(std::string(key) + "[" + std::to_string(i) + "]: " + e.what());
    }
  }
}

// Every list of the file in order, for reading and writing alike.
template <class Creater, class Visit>
void ForEachList(Creater& c, Visit&& visit) {
  // Creater may be const or not, and the visitor gets the lists with the same constness. A list
  // left out here would be neither written, read, cleared nor collected.
  visit("AR_GunItemDatas", c.AR_GunItemDatas);
  visit("SG_GunItemDatas", c.SG_GunItemDatas);
  visit("HG_GunItemDatas", c.HG_GunItemDatas);
  visit("RF_GunItemDatas", c.RF_GunItemDatas);
  visit("CBG_GunItemDatas", c.CBG_GunItemDatas);
  visit("SMG_GunItemDatas", c.SMG_GunItemDatas);
  visit("LMG_GunItemDatas", c.LMG_GunItemDatas);
  visit("SAR_GunItemDatas", c.SAR_GunItemDatas);
  visit("HA_ArmorItemDatas", c.HA_ArmorItemDatas);
  visit("BA_ArmorItemDatas", c.BA_ArmorItemDatas);
  visit("bulletItemDatas", c.bulletItemDatas);
  visit("healItemDatas", c.healItemDatas);
  visit("sellItemDatas", c.sellItemDatas);
  visit("gunSkinDatas", c.gunSkinDatas);
}

}  // namespace

void ItemDataDicCreater::AllClear() {
  ForEachList(*this, []<class T>(const char*, std::vector<T>& list) {
    if constexpr (!std::is_same_v<T, GunSkinItemData>) list.clear();
  });
}

// Null means that no gun list takes the type; SaveGunData then drops the record.
std::vector<GunItemData>* ItemDataDicCreater::GunListFor(ItemType type) {
  switch (type) {
    case ItemType::突击步枪: return &AR_GunItemDatas;
    case ItemType::霰弹枪: return &SG_GunItemDatas;
    case ItemType::手枪: return &HG_GunItemDatas;
    case ItemType::狙击枪: return &RF_GunItemDatas;
    case ItemType::卡宾枪: return &CBG_GunItemDatas;
    case ItemType::冲锋枪: return &SMG_GunItemDatas;
    case ItemType::轻机枪: return &LMG_GunItemDatas;
    case ItemType::射手步枪: return &SAR_GunItemDatas;
    default: return nullptr;
  }
}

void ItemDataDicCreater::SaveGunData(const std::vector<GunItemData>& guns) {
  for (const auto& gun : guns) SaveGunData(gun);
}

void ItemDataDicCreater::SaveGunData(const GunItemData& gunData) {
  if (auto* list = GunListFor(gunData.itemType)) list->push_back(gunData);
}

void ItemDataDicCreater::SaveArmorData(const std::vector<ArmorItemData>& armors) {
  for (const auto& armor : armors) SaveArmorData(armor);
}

void ItemDataDicCreater::SaveArmorData(const ArmorItemData& armorData) {
  std::vector<ArmorItemData>* list = armorData.itemType == ItemType::防弹头盔 ? &HA_ArmorItemDatas
                                     : armorData.itemType == ItemType::防弹衣  ? &BA_ArmorItemDatas
                                                                               : nullptr;
  if (!list) return;
  list->push_back(armorData);
  // The file keeps the record as it is; an armour's copy would have come out fresh.
  list->back().durability = armorData.durability;
}

void ItemDataDicCreater::SaveBulletData(const std::vector<BulletItemData>& bullets) {
  for (const auto& bullet : bullets) SaveBulletData(bullet);
}

void ItemDataDicCreater::SaveBulletData(const BulletItemData& bulletData) {
  if (bulletData.itemType == ItemType::子弹) bulletItemDatas.push_back(bulletData);
}

void ItemDataDicCreater::SaveHealData(const std::vector<HealItemData>& heals) {
  for (const auto& heal : heals) SaveHealData(heal);
}

void ItemDataDicCreater::SaveHealData(const HealItemData& healData) {
  // The stored copy has durability 1, whatever healData held.
  if (healData.itemType == ItemType::回复药) healItemDatas.push_back(healData);
}

void ItemDataDicCreater::SaveSellData(const std::vector<SellItemData>& sells) {
  for (const auto& sell : sells) SaveSellData(sell);
}

void ItemDataDicCreater::SaveSellData(const SellItemData& sellData) {
  if (sellData.itemType == ItemType::换金道具) sellItemDatas.push_back(sellData);
}

void ItemDataDicCreater::SaveGunSkinData(const std::vector<GunSkinItemData>& gsDatas) {
  // gsDatas must not be gunSkinDatas itself, since insert may not take its range from the vector
  // it grows.
  gunSkinDatas.insert(gunSkinDatas.end(), gsDatas.begin(), gsDatas.end());
}

void ItemDataDicCreater::SaveGunSkinData(const GunSkinItemData& gsData) { gunSkinDatas.push_back(gsData); }

std::vector<const ItemDataBase*> ItemDataDicCreater::GetAllItemData() const {
  std::vector<const ItemDataBase*> all;
  ForEachList(*this, [&all]<class T>(const char*, const std::vector<T>& list) {
    // Has to be if constexpr: AppendTo would not compile for skins, which do not derive from
    // ItemDataBase.
    if constexpr (!std::is_same_v<T, GunSkinItemData>) AppendTo(all, list);
  });
  return all;
}

std::vector<const std::vector<GunItemData>*> ItemDataDicCreater::GunLists() const {
  // Keep this in step with the gun lists in ForEachList. ItemDicManager fills its gun table in
  // this order, and the draws walk that table.
  return {&AR_GunItemDatas,  &SG_GunItemDatas,  &HG_GunItemDatas,  &RF_GunItemDatas,
          &CBG_GunItemDatas, &SMG_GunItemDatas, &LMG_GunItemDatas, &SAR_GunItemDatas};
}

nlohmann::ordered_json ItemDataDicCreater::ToJson() const {
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  ForEachList(*this, [&root](const char* key, const auto& list) { WriteList(root, key, list); });
  return root;
}

ItemDataDicCreater ItemDataDicCreater::FromJson(const nlohmann::ordered_json& root) {
  if (!root.is_object()) throw ItemDataError("the root is not a JSON object");
  ItemDataDicCreater creater;
  // Lists are found by key, so their order in the file does not matter and unknown keys are
  // ignored.
  ForEachList(creater, [&root](const char* key, auto& list) { ReadList(root, key, list); });
  return creater;
}
