// GameManager: loading and saving progress through the preference store.
#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "core/GameManager.h"
#include "core/PrefKeys.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"

using engine::PlayerPrefs;
using Json = nlohmann::ordered_json;

namespace {

constexpr size_t kEquipSlots = 5;
constexpr int kStartingGun = 101;      // a 7.62 rifle
constexpr int kStartingRounds = 100;  // of 7.62: three magazines and some
// BPData begins with the five slots in this order, then the backpack.
constexpr NowEquipType kSavedSlotOrder[kEquipSlots] = {NowEquipType::主武器, NowEquipType::副武器, NowEquipType::手枪,
                                                       NowEquipType::防弹衣, NowEquipType::头盔};

// Why a structured value cannot be read as text at all, or null.
const char* StoredFault(const PrefKey& key) {
  if (!key.Has()) return "it is missing";
  if (PlayerPrefs::HoldsInt(key.name)) return "it is stored as a number";
  return nullptr;
}

nlohmann::json ParseSaved(const PrefKey& key) { return nlohmann::json::parse(key.GetText(), nullptr, false); }

// A saved list of base records; what is wrong with it, or "" when it reads.
// A value stored as a number reads as no text and so as missing.
std::string ReadItemList(const PrefKey& key, std::vector<ItemDataBase>& out) {
  if (const char* fault = StoredFault(key)) return fault;
  const Json j = Json::parse(key.GetText(), nullptr, false);
  if (!j.is_array()) return "it is not a JSON list";
  try {
    for (const Json& e : j) out.push_back(ItemDataBase::FromJson(e));
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

std::string ListToJson(const ItemList& list) {
  Json j = Json::array();
  for (const auto& item : list) j.push_back(item->ToJson());
  return j.dump();
}


}  // namespace

bool GameManager::CheckCreateData() const {
  for (const PrefKey* key : PrefKeys::kStructured)
    if (!key->Has()) return false;
  return true;
}

void GameManager::InitEqui() {
  const bool freshInstall = std::none_of(std::begin(PrefKeys::kStructured), std::end(PrefKeys::kStructured),
                                         [](const PrefKey* key) { return key->Has(); });
  if (freshInstall) return NewGameInit();
  // Each part loads on its own: one that is missing or unreadable is kept aside
  // and starts fresh, and the parts that load are not thrown away with it.
  const bool backpack = LoadBackpack(), warehouse = LoadWarehouse();
  const bool skin = LoadPlayerSkin(), guns = LoadGunSkins();
  saveLoaded_ = true;
  if (!(backpack && warehouse && skin && guns)) SaveData();
}

bool GameManager::LoadBackpack() {
  std::vector<ItemDataBase> bp;
  std::string why = ReadItemList(PrefKeys::BPData, bp);
  if (why.empty() && bp.size() < kEquipSlots) why = "it holds fewer than five equipment slots";
  if (!why.empty()) {
    KeepUnreadablePart(PrefKeys::BPData, why);
    for (NowEquipType slot : kSavedSlotOrder) loadout.EmptySlot(slot);
    loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(kStartingGun);
    loadout.backpackItems.clear();
    return false;
  }
  loadout.backpackItems.clear();
  for (size_t i = 0; i < kEquipSlots; ++i) {
    const NowEquipType slot = kSavedSlotOrder[i];
    const bool gun = slot == NowEquipType::主武器 || slot == NowEquipType::副武器 || slot == NowEquipType::手枪;
    // A slot whose saved item cannot be revived as its kind stays empty.
    if (!loadout.SetSlot(slot, ItemDicManager::instance->ReviveDataFromBase(bp[i], gun))) loadout.EmptySlot(slot);
  }
  for (size_t i = kEquipSlots; i < bp.size(); ++i)
    loadout.backpackItems.push_back(ItemDicManager::instance->ReviveDataFromBase(bp[i], false));
  return true;
}

bool GameManager::LoadWarehouse() {
  std::vector<ItemDataBase> wh;
  const std::string why = ReadItemList(PrefKeys::WHData, wh);
  loadout.wareHourseItems.clear();
  if (!why.empty()) {
    KeepUnreadablePart(PrefKeys::WHData, why);
    return false;
  }
  for (const auto& saved : wh) loadout.wareHourseItems.push_back(ItemDicManager::instance->ReviveDataFromBase(saved, false));
  return true;
}

bool GameManager::LoadPlayerSkin() {
  PlayerSkinData skin;
  const char* why = StoredFault(PrefKeys::playerSkinData);
  if (!why && !PlayerSkinData::FromJson(ParseSaved(PrefKeys::playerSkinData), skin)) why = "it is not a skin record";
  if (why) {
    KeepUnreadablePart(PrefKeys::playerSkinData, why);
    playerData->playerskinData.ResetData();
    return false;
  }
  playerData->playerskinData = skin;
  return true;
}

bool GameManager::LoadGunSkins() {
  std::vector<GunSkinDataBase> guns;
  const char* why = StoredFault(PrefKeys::gunSkinData);
  if (!why && !GunSkinData::FromJson(ParseSaved(PrefKeys::gunSkinData), guns)) why = "it is not a list of gun skin records";
  if (why) {
    KeepUnreadablePart(PrefKeys::gunSkinData, why);
    playerData->gunSkinData.ResetData();
    return false;
  }
  playerData->gunSkinData = GunSkinData(std::move(guns));
  return true;
}

void GameManager::KeepUnreadablePart(const PrefKey& key, const std::string& why) {
  // Nothing the player owned is dropped silently: the value is copied under a
  // backup key before the fresh part overwrites it.
  if (!key.Has()) {
    engine::Log::Error("the saved " + std::string(key.name) + " cannot be read (" + why + "); it starts fresh");
    return;
  }
  std::string backup;
  for (int n = 1; backup.empty() || PlayerPrefs::HasKey(backup); ++n)
    backup = std::string(key.name) + ".unreadable." + std::to_string(n);
  // A value of the wrong type is kept as the type it is.
  if (PlayerPrefs::HoldsInt(key.name)) PlayerPrefs::SetInt(backup, PlayerPrefs::GetInt(key.name));
  else PlayerPrefs::SetString(backup, key.GetText());
  engine::Log::Error("the saved " + std::string(key.name) + " cannot be read (" + why + "); it is kept as " + backup +
                     " and starts fresh");
}

void GameManager::NewGameInit() {
  saveLoaded_ = true;
  for (NowEquipType slot : kSavedSlotOrder) loadout.EmptySlot(slot);
  loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(kStartingGun);
  loadout.backpackItems.clear();
  loadout.wareHourseItems.clear();
  loadout.ARBulletNum = kStartingRounds;
  playerData->ResetPlayerData();
  SaveData();
}

void GameManager::LoadEqui(std::shared_ptr<GunItemData>& mainWeapon, std::shared_ptr<GunItemData>& supWeapon,
                           std::shared_ptr<GunItemData>& handGun, std::shared_ptr<ArmorItemData>& bodyArmor,
                           std::shared_ptr<ArmorItemData>& headArmor, ItemList*& bpList, ItemList*& whList) {
  mainWeapon = loadout.nowUseMainWeapon;
  supWeapon = loadout.nowUseSupWeapon;
  handGun = loadout.nowUseHandGun;
  bodyArmor = loadout.nowUseBodyArmor;
  headArmor = loadout.nowUseHeadArmor;
  bpList = &loadout.backpackItems;
  whList = &loadout.wareHourseItems;
}

bool GameManager::SaveReady() const {
  // Before the first frame the loadout holds nothing yet: a save then would
  // overwrite the player's progress with empty slots.
  if (!saveLoaded_) engine::Log::Warning("nothing is saved before the saved progress is loaded (the first frame)");
  return saveLoaded_;
}

bool GameManager::SaveData(const std::optional<LoadedRounds>& inMatch) {
  if (!SaveReady()) return false;
  // One transaction: a process that dies mid-save leaves the old save or the new
  // one, never the backpack of one moment beside the warehouse of another.
  PlayerPrefs::Transaction tx;
  WriteStock(inMatch);
  PrefKeys::coinNum.SetInt(coinNum);
  PrefKeys::sliverCoinNum.SetInt(sliverCoinNum);
  SavePlayerSkinData();
  SaveGunSkinData();
  SaveItemJson();
  return tx.Commit();
}

void GameManager::WriteStock(const std::optional<LoadedRounds>& inMatch) {
  // A long gun without a long calibre has rounds that belong nowhere: they are left out.
  for (NowEquipType slot : {NowEquipType::主武器, NowEquipType::副武器})
    if (inMatch && !loadout.GunIn(slot)->IsEmpty() && loadout.SlotCalibre(slot) == BulletType::无)
      engine::Log::Error("类型错误");
  for (const Loadout::Calibre& c : Loadout::Calibres()) c.key->SetInt(loadout.StockWithLoaded(c, inMatch));
}

void GameManager::SaveItemJson() {
  if (!SaveReady()) return;
  ItemList equipped;
  for (NowEquipType slot : kSavedSlotOrder) equipped.push_back(loadout.Equipped(slot));
  equipped.insert(equipped.end(), loadout.backpackItems.begin(), loadout.backpackItems.end());
  PlayerPrefs::Transaction tx;
  SavePlayerBackPackData(equipped);
  SavePlayerWareHourseData(loadout.wareHourseItems);
  tx.Commit();
}

void GameManager::SavePlayerBackPackData(const ItemList& list) { PrefKeys::BPData.SetText(ListToJson(list)); }
void GameManager::SavePlayerWareHourseData(const ItemList& list) { PrefKeys::WHData.SetText(ListToJson(list)); }

void GameManager::SaveSkinData() {
  SavePlayerSkinData();
  SaveGunSkinData();
}

void GameManager::SavePlayerSkinData() {
  if (SaveReady()) PrefKeys::playerSkinData.SetText(playerData->playerskinData.ToJson().dump());
}

void GameManager::SaveGunSkinData() {
  if (SaveReady()) PrefKeys::gunSkinData.SetText(playerData->gunSkinData.ToJson().dump());
}
