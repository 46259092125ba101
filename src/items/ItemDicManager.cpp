/*
 * Loads the item catalogue into one table per kind and serves copies, names, icon paths and loot
 * draws from them. Awake registers the instance, LoadCatalogue fills the tables step by step, and
 * LoadFilters reads the two loot filters; the first fault ends loading and is kept in loadError_.
 * Lookups that do not know the kind go through itemTypeDic to find the right table. Items handed
 * out as shared pointers are fresh copies, so changing an owned item leaves the catalogue as it
 * was. Skins are kept apart, by gun and skin index.
 */
#include "items/ItemDicManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "items/CatalogueAssets.h"
#include "items/EnumNames.h"
#include "items/ItemFields.h"

ItemDicManager* ItemDicManager::instance = nullptr;

namespace {

// Each folder ends in its slash, since TryToFindItemImg adds none. A folder need not match the
// type's name: 狙击枪 uses 栓动步枪/.
constexpr EnumName<ItemType> kIconFolders[] = {
    {ItemType::突击步枪, "突击步枪/"}, {ItemType::霰弹枪, "霰弹枪/"}, {ItemType::手枪, "手枪/"},
    {ItemType::狙击枪, "栓动步枪/"},   {ItemType::卡宾枪, "卡宾枪/"}, {ItemType::冲锋枪, "冲锋枪/"},
    {ItemType::轻机枪, "轻机枪/"},     {ItemType::射手步枪, "射手步枪/"}, {ItemType::防弹头盔, "头盔/"},
    {ItemType::防弹衣, "防弹衣/"},     {ItemType::子弹, "子弹/"},     {ItemType::回复药, "药品/"},
    {ItemType::换金道具, "换金道具/"},
};

constexpr const char* kItemIconRoot = "物品Icon/";
constexpr const char* kSkinIconRoot = "枪皮Icon/";

std::string DuplicateIndex(const ItemDataBase& record) {
  return "itemIndex " + std::to_string(record.itemIndex) + " (\"" + record.itemName + "\") appears twice";
}

// Copies every record of a list into a table; the first index already taken fails.
template <class T>
std::string AddAll(IndexedTable<T>& table, const std::vector<T>& list) {
  // T(record) runs T's copy constructor, so a healing record enters its table with durability 1.
  // Records added before the failing one stay in the table.
  for (const T& record : list)
    if (!table.Add(record.itemIndex, T(record))) return DuplicateIndex(record);
  return {};
}

bool InFilter(const std::vector<int>* filter, int index) {
  // A null filter lets every index through; an empty one lets none.
  return !filter || std::ranges::find(*filter, index) != filter->end();
}

// One uniform draw over the records that pass keep and the filter, in table order.
template <class T, class Keep>
std::shared_ptr<T> Draw(const IndexedTable<T>& table, const std::vector<int>* filter, Keep keep) {
  // Holds pointers so that only the drawn record is copied; the table does not change during the
  // draw, so they stay valid.
  std::vector<const T*> candidates;
  for (const auto& [index, record] : table)
    if (keep(record) && InFilter(filter, index)) candidates.push_back(&record);
  // Happens when no record passes, for instance after a failed load or with an empty filter, so
  // callers must expect null.
  if (candidates.empty()) {
    engine::Log::Error("没有可抽取的物品");
    return nullptr;
  }
  return std::make_shared<T>(*candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
}

template <class T>
std::shared_ptr<T> DrawAny(const IndexedTable<T>& table, const std::vector<int>* filter) {
  return Draw(table, filter, [](const T&) { return true; });
}

// Keeps the empty weapon under index -1 out of the draws, since its bulletType is 无.
bool IsRealGun(const GunItemData& gun) { return gun.bulletType != BulletType::无; }
bool IsHelmet(const ArmorItemData& armor) { return armor.itemType == ItemType::防弹头盔; }
bool IsBodyArmor(const ArmorItemData& armor) { return armor.itemType == ItemType::防弹衣; }

// Ammunition, healing and exchange lookups fall back to the record with index 0.
template <class T>
std::shared_ptr<T> CopyOrIndexZero(const IndexedTable<T>& table, int index) {
  if (const T* found = table.Find(index)) return std::make_shared<T>(*found);
  engine::Log::Error("key值错误");
  // The result is null if the catalogue has no record 0 of this kind either.
  const T* zero = table.Find(0);
  return zero ? std::make_shared<T>(*zero) : nullptr;
}

bool ReadCatalogueFile(ItemDataDicCreater& out, std::string& error) {
  nlohmann::ordered_json json;
  if (!LoadAssetJson(kCatalogueFile, json, error)) return false;
  try {
    // out is replaced only after the whole file has been read, so a failure leaves it as it was.
    out = ItemDataDicCreater::FromJson(json);
    return true;
  } catch (const ItemDataError& e) {
    error = (AssetsRoot() / kCatalogueFile).string() + ": " + e.what();
    return false;
  }
}

bool ReadFilterFile(std::string_view file, std::shared_ptr<const ItemDataFilterCreater>& out, std::string& error) {
  nlohmann::ordered_json json;
  if (!LoadAssetJson(file, json, error)) return false;
  try {
    out = std::make_shared<const ItemDataFilterCreater>(ItemDataFilterCreater::FromJson(json));
    return true;
  } catch (const ItemDataError& e) {
    error = (AssetsRoot() / file).string() + ": " + e.what();
    return false;
  }
}

}  // namespace

// ---- creation ----

void ItemDicManager::Awake() {
  // A second manager destroys its own object and loads nothing, so the first one stays registered.
  if (instance && instance != this) {
    engine::Log::Error("重复管理器");
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  gunDurabilityRatioDic = {{ItemType::突击步枪, 0.2f}, {ItemType::霰弹枪, 0.8f},  {ItemType::手枪, 0.5f},
                           {ItemType::狙击枪, 1.0f},   {ItemType::卡宾枪, 0.4f},  {ItemType::冲锋枪, 0.25f},
                           {ItemType::轻机枪, 0.15f},  {ItemType::射手步枪, 0.6f}};
  // The empty records go in before loading, so looking up gun or armour -1 works even if loading
  // fails. They also make AddAll refuse a catalogue gun or armour with index -1.
  gunItemDic.Add(-1, GunItemData());
  armorItemDic.Add(-1, ArmorItemData());
  if (LoadCatalogue()) LoadFilters();
}

void ItemDicManager::OnDestroy() {
  // A rejected second manager also ends up here, and its end must not unregister the first.
  if (instance == this) instance = nullptr;
}

void ItemDicManager::Fail(const std::string& source, const std::string& fault) {
  loadError_ = source.empty() ? fault : source + ": " + fault;
  engine::Log::Error("Cannot load the item catalogue: " + loadError_);
}

bool ItemDicManager::LoadCatalogue() {
  std::string source = "the catalogue assigned in the scene";
  // A catalogue that is already assigned is used as it is, and no file is read.
  if (!dataBase) {
    auto read = std::make_shared<ItemDataDicCreater>();
    std::string error;
    if (!ReadCatalogueFile(*read, error)) {
      Fail("", error);
      return false;
    }
    dataBase = std::move(read);
    source = (AssetsRoot() / kCatalogueFile).string();
  }
  // Every step takes nothing and returns a fault text, empty on success, so one loop can run them
  // all. The table steps come before LoadItemTypeDic: AddAll reports a repeat within a table, and
  // itemTypeDic one across tables.
  for (auto step : {&ItemDicManager::LoadGunData, &ItemDicManager::LoadArmorData, &ItemDicManager::LoadBulletData,
                    &ItemDicManager::LoadHealData, &ItemDicManager::LoadSellData, &ItemDicManager::LoadItemTypeDic,
                    &ItemDicManager::LoadGunSkins}) {
    if (std::string fault = (this->*step)(); !fault.empty()) {
      Fail(source, fault);
      return false;
    }
  }
  return true;
}

bool ItemDicManager::LoadFilters() {
  std::string error;
  // A filter already assigned is kept and its file is not read. The first failing file ends the
  // test, so error describes that one.
  if ((!darkLevelNormalFilter && !ReadFilterFile(kNormalFilterFile, darkLevelNormalFilter, error)) ||
      (!darkLevelHardFilter && !ReadFilterFile(kHardFilterFile, darkLevelHardFilter, error))) {
    Fail("", error);
    return false;
  }
  return true;
}

std::string ItemDicManager::LoadGunData() {
  for (const auto* list : dataBase->GunLists())
    if (std::string fault = AddAll(gunItemDic, *list); !fault.empty()) return fault;
  return {};
}

std::string ItemDicManager::LoadArmorData() {
  std::string fault = AddAll(armorItemDic, dataBase->HA_ArmorItemDatas);
  // Helmets and body armours share one table, so an index used in both lists is a duplicate.
  return fault.empty() ? AddAll(armorItemDic, dataBase->BA_ArmorItemDatas) : fault;
}

std::string ItemDicManager::LoadBulletData() { return AddAll(bulletItemDic, dataBase->bulletItemDatas); }
std::string ItemDicManager::LoadHealData() { return AddAll(healItemDic, dataBase->healItemDatas); }
std::string ItemDicManager::LoadSellData() { return AddAll(sellItemDic, dataBase->sellItemDatas); }

std::string ItemDicManager::LoadItemTypeDic() {
  // Indices must be unique over all item lists: ammunition 2001 and a healing item 2001 each fit
  // their own table but fail here.
  for (const ItemDataBase* record : dataBase->GetAllItemData()) {
    // -1 is the empty records' index and never a catalogue item.
    if (record->itemIndex == -1) return "itemIndex -1 (\"" + record->itemName + "\") is reserved for empty slots";
    if (!itemTypeDic.emplace(record->itemIndex, record->itemType).second) return DuplicateIndex(*record);
  }
  return {};
}

std::string ItemDicManager::LoadGunSkins() {
  // Starting empty keeps a repeated call from reporting its own earlier skins as duplicates.
  haveSkinGunIndex.clear();
  gunSkinFindDic.clear();
  for (const GunSkinItemData& skin : dataBase->gunSkinDatas) {
    // Keeps each gun once, in the order of its first skin: skins of guns 5, 7, 5 give 5, 7.
    if (std::ranges::find(haveSkinGunIndex, skin.gunIndex) == haveSkinGunIndex.end())
      haveSkinGunIndex.push_back(skin.gunIndex);
    if (!gunSkinFindDic[skin.gunIndex].Add(skin.skinIndex, GunSkinItemData(skin)))
      return "gun " + std::to_string(skin.gunIndex) + " has skin " + std::to_string(skin.skinIndex) + " twice";
  }
  return {};
}

// ---- copies and revival ----

std::shared_ptr<GunItemData> ItemDicManager::GetGunByIndex(int gunIndex) const {
  if (const GunItemData* gun = gunItemDic.Find(gunIndex)) return std::make_shared<GunItemData>(*gun);
  engine::Log::Error("key值错误");
  // An unknown index gives the empty weapon, so the result is never null, unlike that of the
  // ammunition, healing and exchange lookups.
  return std::make_shared<GunItemData>();
}

std::shared_ptr<ArmorItemData> ItemDicManager::GetArmorByIndex(int armorIndex) const {
  if (const ArmorItemData* armor = armorItemDic.Find(armorIndex)) return std::make_shared<ArmorItemData>(*armor);
  engine::Log::Error("key值错误");
  return std::make_shared<ArmorItemData>();
}

std::shared_ptr<BulletItemData> ItemDicManager::GetBulletByIndex(int bulletIndex) const {
  return CopyOrIndexZero(bulletItemDic, bulletIndex);
}

std::shared_ptr<HealItemData> ItemDicManager::GetHealByIndex(int healIndex) const {
  return CopyOrIndexZero(healItemDic, healIndex);
}

std::shared_ptr<SellItemData> ItemDicManager::GetSellByIndex(int sellIndex) const {
  return CopyOrIndexZero(sellItemDic, sellIndex);
}

std::shared_ptr<ItemDataBase> ItemDicManager::ReviveDataFromBase(const ItemDataBase& itemBase, bool isGun) const {
  std::shared_ptr<ItemDataBase> revived;
  if (IsGunType(itemBase.itemType)) {
    revived = GetGunByIndex(itemBase.itemIndex);
    // The copy carries the catalogue's durability, so the saved one is put back over it.
    revived->durability = itemBase.durability;
  } else if (itemBase.itemType == ItemType::防弹头盔 || itemBase.itemType == ItemType::防弹衣) {
    revived = GetArmorByIndex(itemBase.itemIndex);
    revived->durability = itemBase.durability;
  } else if (itemBase.itemType == ItemType::子弹) {
    // Ammunition, healing and exchange items keep the durability of the fresh copy; the saved
    // value is not carried over.
    revived = GetBulletByIndex(itemBase.itemIndex);
  } else if (itemBase.itemType == ItemType::回复药) {
    revived = GetHealByIndex(itemBase.itemIndex);
  } else if (itemBase.itemType == ItemType::换金道具) {
    revived = GetSellByIndex(itemBase.itemIndex);
  }
  // Null here means that the type matched no branch, or that the lookup found neither the index
  // nor record 0. Only then does isGun matter.
  if (revived) return revived;
  if (isGun) return std::make_shared<GunItemData>();
  return std::make_shared<ArmorItemData>();
}

// ---- names, skins, icons ----

const ItemDataBase* ItemDicManager::FindRecord(int itemIndex) const {
  // -1 is not in itemTypeDic, so the empty gun and armour give null here although their tables
  // hold them.
  const auto kind = itemTypeDic.find(itemIndex);
  if (kind == itemTypeDic.end()) return nullptr;
  const ItemType type = kind->second;
  if (IsGunType(type)) return gunItemDic.Find(itemIndex);
  if (type == ItemType::防弹头盔 || type == ItemType::防弹衣) return armorItemDic.Find(itemIndex);
  if (type == ItemType::子弹) return bulletItemDic.Find(itemIndex);
  if (type == ItemType::回复药) return healItemDic.Find(itemIndex);
  if (type == ItemType::换金道具) return sellItemDic.Find(itemIndex);
  return nullptr;
}

std::string ItemDicManager::GetItemName(int itemIndex, bool checkSkin) const {
  const ItemDataBase* record = FindRecord(itemIndex);
  if (!record) {
    // A known index without a record has an itemType that does not fit its list: a gun-typed
    // record in healItemDatas is sought in gunItemDic.
    engine::Log::Error(itemTypeDic.contains(itemIndex) ? "类型错误" : "key值错误");
    return {};
  }
  // The check and the fetch each ask gunSkinChoice, so it must give the same answer both times.
  if (IsGunType(record->itemType) && checkSkin && CheckGunHaveSkin(itemIndex))
    return GetGunNowEquipSkinData(itemIndex)->skinName;
  return record->itemName;
}

std::string ItemDicManager::GetGunName(const GunItemData& gundata, bool checkSkin) const {
  if (checkSkin && CheckGunHaveSkin(gundata.itemIndex)) return GetGunNowEquipSkinData(gundata.itemIndex)->skinName;
  return gundata.itemName;
}

// Without a gunSkinChoice callback every gun shows skin 0.
int ItemDicManager::ChosenSkin(int gunIndex) const { return gunSkinChoice ? gunSkinChoice(gunIndex) : 0; }

// True only if a skin other than 0 is chosen and in the catalogue; having skins to choose from is
// not enough.
bool ItemDicManager::CheckGunHaveSkin(int gunIndex) const { return GetGunNowEquipSkinData(gunIndex) != nullptr; }

const GunSkinItemData* ItemDicManager::GetGunNowEquipSkinData(int gunIndex) const {
  const auto skins = gunSkinFindDic.find(gunIndex);
  if (skins == gunSkinFindDic.end()) return nullptr;
  const int chosen = ChosenSkin(gunIndex);
  // Skin 0 is the gun's own look; a choice the catalogue no longer has shows it too.
  return chosen == 0 ? nullptr : skins->second.Find(chosen);
}

std::string ItemDicManager::GetGunNowEquipSkinImgPath(int gunIndex) const {
  const GunSkinItemData* skin = GetGunNowEquipSkinData(gunIndex);
  // With no such skin the path is just the folder 枪皮Icon/.
  return std::string(kSkinIconRoot) + (skin ? skin->skinName : "");
}

std::string ItemDicManager::TryToFindItemImg(int itemIndex, bool checkSkin) const {
  const ItemDataBase* record = FindRecord(itemIndex);
  if (!record) {
    engine::Log::Error("key值错误");
    return kItemIconRoot;
  }
  if (IsGunType(record->itemType) && checkSkin && CheckGunHaveSkin(itemIndex))
    return GetGunNowEquipSkinImgPath(itemIndex);
  const std::string_view folder = NameIn(kIconFolders, record->itemType);
  if (folder.empty()) return kItemIconRoot;
  // A 突击步枪 record named X gives 物品Icon/突击步枪/X, without a file extension.
  return std::string(kItemIconRoot) + std::string(folder) + record->itemName;
}

std::string ItemDicManager::TryToFindDefaultImg(NowEquipType type) {
  switch (type) {
    case NowEquipType::主武器:
    case NowEquipType::副武器: return "物品Icon/默认/无武器";
    case NowEquipType::手枪: return "物品Icon/默认/无手枪";
    case NowEquipType::头盔: return "物品Icon/默认/无头盔";
    case NowEquipType::防弹衣: return "物品Icon/默认/无护甲";
  }
  engine::Log::Error("类型错误");
  return "物品Icon/默认/无武器";
}

std::string ItemDicManager::TryToFindRareImg(int rareLevel) { return "RareIcon/" + std::to_string(rareLevel); }

std::vector<GunItemData> ItemDicManager::GetAllGunData() {
  // Works without a loaded manager too: the file is then read anew on each call and not kept.
  std::shared_ptr<const ItemDataDicCreater> source = instance ? instance->dataBase : nullptr;
  if (!source) {
    auto read = std::make_shared<ItemDataDicCreater>();
    std::string error;
    if (!ReadCatalogueFile(*read, error)) {
      engine::Log::Error("Cannot load the item catalogue: " + error);
      return {};
    }
    source = std::move(read);
  }
  std::vector<GunItemData> guns;
  // Taken from the lists and not from gunItemDic, so the empty weapon -1 is not among them.
  for (const auto* list : source->GunLists()) guns.insert(guns.end(), list->begin(), list->end());
  return guns;
}

// ---- loot draws ----

std::shared_ptr<GunItemData> ItemDicManager::RandomGetGun() const { return Draw(gunItemDic, nullptr, IsRealGun); }
std::shared_ptr<GunItemData> ItemDicManager::RandomGetGunByFilter(const std::vector<int>& filter) const {
  return Draw(gunItemDic, &filter, IsRealGun);
}
std::shared_ptr<ArmorItemData> ItemDicManager::RandomGetHeadArmor() const {
  return Draw(armorItemDic, nullptr, IsHelmet);
}
std::shared_ptr<ArmorItemData> ItemDicManager::RandomGetHeadArmorByFilter(const std::vector<int>& filter) const {
  return Draw(armorItemDic, &filter, IsHelmet);
}
std::shared_ptr<ArmorItemData> ItemDicManager::RandomGetBodyArmor() const {
  return Draw(armorItemDic, nullptr, IsBodyArmor);
}
std::shared_ptr<ArmorItemData> ItemDicManager::RandomGetBodyArmorByFilter(const std::vector<int>& filter) const {
  return Draw(armorItemDic, &filter, IsBodyArmor);
}
std::shared_ptr<HealItemData> ItemDicManager::RandomGetHeal() const { return DrawAny(healItemDic, nullptr); }
std::shared_ptr<HealItemData> ItemDicManager::RandomGetHealByFilter(const std::vector<int>& filter) const {
  return DrawAny(healItemDic, &filter);
}
std::shared_ptr<BulletItemData> ItemDicManager::RandomGetBullet() const { return DrawAny(bulletItemDic, nullptr); }
std::shared_ptr<BulletItemData> ItemDicManager::RandomGetBulletByFilter(const std::vector<int>& filter) const {
  return DrawAny(bulletItemDic, &filter);
}
std::shared_ptr<SellItemData> ItemDicManager::RandomGetSell() const { return DrawAny(sellItemDic, nullptr); }
std::shared_ptr<SellItemData> ItemDicManager::RandomGetSellByFilter(const std::vector<int>& filter) const {
  return DrawAny(sellItemDic, &filter);
}

std::shared_ptr<BulletItemData> ItemDicManager::TryToFindBullet(BulletType type) const {
  // Takes the first match in catalogue order, so of two records with one calibre the earlier is
  // used each time.
  for (const auto& [index, bullet] : bulletItemDic)
    if (bullet.bulletType == type) return std::make_shared<BulletItemData>(bullet);
  engine::Log::Error("没找到对应类型");
  // With no match the first ammunition record stands in, and null is returned only if the table is
  // empty.
  if (bulletItemDic.empty()) return nullptr;
  return std::make_shared<BulletItemData>(bulletItemDic.begin()->second);
}
