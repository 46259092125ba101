// GameManager: loading and saving progress through the preference store.
#include <exception>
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

// A saved list of base records; false when the text or an element cannot be read.
bool ParseItemList(const std::string& text, std::vector<ItemDataBase>& out, std::string& why) {
  const Json j = Json::parse(text, nullptr, false);
  if (!j.is_array()) {
    why = "not a JSON list";
    return false;
  }
  try {
    for (const Json& e : j) out.push_back(ItemDataBase::FromJson(e));
  } catch (const std::exception& e) {
    why = e.what();
    return false;
  }
  return true;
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
  if (!CheckCreateData() || !LoadStructuredSave()) NewGameInit();
}

bool GameManager::LoadStructuredSave() {
  std::vector<ItemDataBase> bp, wh;
  std::string why;
  if (!ParseItemList(PrefKeys::BPData.GetText(), bp, why)) {
    KeepUnreadableSave("BPData: " + why);
    return false;
  }
  if (bp.size() < kEquipSlots) {
    KeepUnreadableSave("BPData holds fewer than five equipment slots");
    return false;
  }
  if (!ParseItemList(PrefKeys::WHData.GetText(), wh, why)) {
    KeepUnreadableSave("WHData: " + why);
    return false;
  }
  PlayerSkinData skin;
  if (!PlayerSkinData::FromJson(nlohmann::json::parse(PrefKeys::playerSkinData.GetText(), nullptr, false), skin)) {
    KeepUnreadableSave("playerSkinData is not a skin record");
    return false;
  }
  std::vector<GunSkinDataBase> gunSkins;
  if (!GunSkinData::FromJson(nlohmann::json::parse(PrefKeys::gunSkinData.GetText(), nullptr, false), gunSkins)) {
    KeepUnreadableSave("gunSkinData is not a list of gun skin records");
    return false;
  }

  loadout.wareHourseItems.clear();
  for (const auto& saved : wh) loadout.wareHourseItems.push_back(ItemDicManager::instance->ReviveDataFromBase(saved, false));
  loadout.backpackItems.clear();
  for (size_t i = 0; i < kEquipSlots; ++i) {
    const NowEquipType slot = kSavedSlotOrder[i];
    const bool gun = slot == NowEquipType::主武器 || slot == NowEquipType::副武器 || slot == NowEquipType::手枪;
    // A slot whose saved item cannot be revived as its kind stays empty.
    if (!loadout.SetSlot(slot, ItemDicManager::instance->ReviveDataFromBase(bp[i], gun))) loadout.EmptySlot(slot);
  }
  for (size_t i = kEquipSlots; i < bp.size(); ++i)
    loadout.backpackItems.push_back(ItemDicManager::instance->ReviveDataFromBase(bp[i], false));
  playerData->playerskinData = skin;
  playerData->gunSkinData = GunSkinData(std::move(gunSkins));
  return true;
}

void GameManager::KeepUnreadableSave(const std::string& why) {
  // Nothing the player owned is dropped silently: every structured value is
  // copied under a backup key before the new game overwrites it.
  PlayerPrefs::Transaction tx;
  std::string kept;
  for (const PrefKey* key : PrefKeys::kStructured) {
    if (!key->Has()) continue;
    std::string backup;
    for (int n = 1; backup.empty() || PlayerPrefs::HasKey(backup); ++n)
      backup = std::string(key->name) + ".unreadable." + std::to_string(n);
    PlayerPrefs::SetString(backup, key->GetText());
    kept += (kept.empty() ? "" : ", ") + backup;
  }
  tx.Commit();
  engine::Log::Error("the save cannot be read (" + why + "); it is kept as " + kept + " and a new game starts");
}

void GameManager::NewGameInit() {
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

void GameManager::SaveData(const std::optional<LoadedRounds>& inMatch) {
  // One transaction: a process that dies mid-save leaves the old save or the new
  // one, never the backpack of one moment beside the warehouse of another.
  PlayerPrefs::Transaction tx;
  WriteStock(inMatch);
  PrefKeys::coinNum.SetInt(coinNum);
  PrefKeys::sliverCoinNum.SetInt(sliverCoinNum);
  SavePlayerSkinData();
  SaveGunSkinData();
  SaveItemJson();
  tx.Commit();
}

void GameManager::WriteStock(const std::optional<LoadedRounds>& inMatch) {
  // A long gun without a long calibre has rounds that belong nowhere: they are left out.
  for (NowEquipType slot : {NowEquipType::主武器, NowEquipType::副武器})
    if (inMatch && !loadout.GunIn(slot)->IsEmpty() && loadout.SlotCalibre(slot) == BulletType::无)
      engine::Log::Error("类型错误");
  for (const Loadout::Calibre& c : Loadout::Calibres()) c.key->SetInt(loadout.StockWithLoaded(c, inMatch));
}

void GameManager::SaveItemJson() {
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
  PrefKeys::playerSkinData.SetText(playerData->playerskinData.ToJson().dump());
}

void GameManager::SaveGunSkinData() { PrefKeys::gunSkinData.SetText(playerData->gunSkinData.ToJson().dump()); }
