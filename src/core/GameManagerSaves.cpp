// GameManager: loading and saving progress through the preference store.
#include <exception>
#include <string>

#include "core/GameManager.h"
#include "core/SafeMath.h"
#include "engine/Log.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"

using engine::PlayerPrefs;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kStructuredKeys[] = {"BPData", "WHData", "playerSkinData", "gunSkinData"};
constexpr size_t kEquipSlots = 5;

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

template <class T>
std::shared_ptr<T> Revived(const ItemDataBase& saved, bool isGun, std::shared_ptr<T> empty) {
  auto revived = std::dynamic_pointer_cast<T>(ItemDicManager::instance->ReviveDataFromBase(saved, isGun));
  return revived ? revived : empty;
}

}  // namespace

bool GameManager::CheckCreateData() const {
  for (const char* key : kStructuredKeys)
    if (!PlayerPrefs::HasKey(key)) return false;
  return true;
}

void GameManager::InitEqui() {
  if (!CheckCreateData() || !LoadStructuredSave()) NewGameInit();
}

bool GameManager::LoadStructuredSave() {
  std::vector<ItemDataBase> bp, wh;
  std::string why;
  if (!ParseItemList(PlayerPrefs::GetString("BPData"), bp, why)) {
    KeepUnreadableSave("BPData: " + why);
    return false;
  }
  if (bp.size() < kEquipSlots) {
    KeepUnreadableSave("BPData holds fewer than five equipment slots");
    return false;
  }
  if (!ParseItemList(PlayerPrefs::GetString("WHData"), wh, why)) {
    KeepUnreadableSave("WHData: " + why);
    return false;
  }
  PlayerSkinData skin;
  if (!PlayerSkinData::FromJson(nlohmann::json::parse(PlayerPrefs::GetString("playerSkinData"), nullptr, false), skin)) {
    KeepUnreadableSave("playerSkinData is not a skin record");
    return false;
  }
  std::vector<GunSkinDataBase> gunSkins;
  if (!GunSkinData::FromJson(nlohmann::json::parse(PlayerPrefs::GetString("gunSkinData"), nullptr, false), gunSkins)) {
    KeepUnreadableSave("gunSkinData is not a list of gun skin records");
    return false;
  }

  wareHourseItems.clear();
  for (const auto& saved : wh) wareHourseItems.push_back(ItemDicManager::instance->ReviveDataFromBase(saved, false));
  backpackItems.clear();
  nowUseMainWeapon = Revived<GunItemData>(bp[0], true, std::make_shared<GunItemData>());
  nowUseSupWeapon = Revived<GunItemData>(bp[1], true, std::make_shared<GunItemData>());
  nowUseHandGun = Revived<GunItemData>(bp[2], true, std::make_shared<GunItemData>());
  nowUseBodyArmor = Revived<ArmorItemData>(bp[3], false, std::make_shared<ArmorItemData>());
  nowUseHeadArmor = Revived<ArmorItemData>(bp[4], false, std::make_shared<ArmorItemData>());
  for (size_t i = kEquipSlots; i < bp.size(); ++i)
    backpackItems.push_back(ItemDicManager::instance->ReviveDataFromBase(bp[i], false));
  playerData->playerskinData = skin;
  playerData->gunSkinData = GunSkinData(std::move(gunSkins));
  return true;
}

void GameManager::KeepUnreadableSave(const std::string& why) {
  // Nothing the player owned is dropped silently: every structured value is
  // copied under a backup key before the new game overwrites it.
  PlayerPrefs::Transaction tx;
  std::string kept;
  for (const char* key : kStructuredKeys) {
    if (!PlayerPrefs::HasKey(key)) continue;
    std::string backup;
    for (int n = 1; backup.empty() || PlayerPrefs::HasKey(backup); ++n)
      backup = std::string(key) + ".unreadable." + std::to_string(n);
    PlayerPrefs::SetString(backup, PlayerPrefs::GetString(key));
    kept += (kept.empty() ? "" : ", ") + backup;
  }
  tx.Commit();
  engine::Log::Error("the save cannot be read (" + why + "); it is kept as " + kept + " and a new game starts");
}

void GameManager::NewGameInit() {
  nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(101);
  nowUseSupWeapon = ItemDicManager::instance->GetGunByIndex(-1);
  nowUseHandGun = ItemDicManager::instance->GetGunByIndex(-1);
  nowUseBodyArmor = ItemDicManager::instance->GetArmorByIndex(-1);
  nowUseHeadArmor = ItemDicManager::instance->GetArmorByIndex(-1);
  backpackItems.clear();
  wareHourseItems.clear();
  ARBulletNum = 100;
  playerData->ResetPlayerData();
  SaveData();
}

void GameManager::LoadEqui(std::shared_ptr<GunItemData>& mainWeapon, std::shared_ptr<GunItemData>& supWeapon,
                           std::shared_ptr<GunItemData>& handGun, std::shared_ptr<ArmorItemData>& bodyArmor,
                           std::shared_ptr<ArmorItemData>& headArmor, ItemList*& bpList, ItemList*& whList) {
  mainWeapon = nowUseMainWeapon;
  supWeapon = nowUseSupWeapon;
  handGun = nowUseHandGun;
  bodyArmor = nowUseBodyArmor;
  headArmor = nowUseHeadArmor;
  bpList = &backpackItems;
  whList = &wareHourseItems;
}

void GameManager::SaveData(const std::optional<LoadedRounds>& inMatch) {
  // One transaction: a process that dies mid-save leaves the old save or the new
  // one, never the backpack of one moment beside the warehouse of another.
  PlayerPrefs::Transaction tx;
  WriteStock(inMatch);
  PlayerPrefs::SetInt("coinNum", coinNum);
  PlayerPrefs::SetInt("sliverCoinNum", sliverCoinNum);
  SavePlayerSkinData();
  SaveGunSkinData();
  SaveItemJson();
  tx.Commit();
}

void GameManager::WriteStock(const std::optional<LoadedRounds>& inMatch) {
  int hg = HGBulletNum, sg = SGBulletNum, ar = ARBulletNum, rf = RFBulletNum, smg = SMGBulletNum;
  if (inMatch) {
    hg = SaturatingAdd(hg, inMatch->handGunBulletNum);
    auto addLoaded = [&](const std::shared_ptr<GunItemData>& gun, int rounds) {
      switch (gun ? gun->bulletType : BulletType::无) {
        case BulletType::霰弹枪子弹: sg = SaturatingAdd(sg, rounds); break;
        case BulletType::七点六二子弹: ar = SaturatingAdd(ar, rounds); break;
        case BulletType::狙击枪子弹: rf = SaturatingAdd(rf, rounds); break;
        case BulletType::五点五六子弹: smg = SaturatingAdd(smg, rounds); break;
        default:
          if (gun && gun->itemIndex != -1) engine::Log::Error("类型错误");
      }
    };
    addLoaded(nowUseMainWeapon, inMatch->mainWeaponBulletNum);
    addLoaded(nowUseSupWeapon, inMatch->supWeaponBulletNum);
  }
  PlayerPrefs::SetInt("HGBulletNum", hg);
  PlayerPrefs::SetInt("ARBulletNum", ar);
  PlayerPrefs::SetInt("RFBulletNum", rf);
  PlayerPrefs::SetInt("SGBulletNum", sg);
  PlayerPrefs::SetInt("SMGBulletNum", smg);
}

void GameManager::SaveItemJson() {
  ItemList equipped{nowUseMainWeapon, nowUseSupWeapon, nowUseHandGun, nowUseBodyArmor, nowUseHeadArmor};
  equipped.insert(equipped.end(), backpackItems.begin(), backpackItems.end());
  PlayerPrefs::Transaction tx;
  SavePlayerBackPackData(equipped);
  SavePlayerWareHourseData(wareHourseItems);
  tx.Commit();
}

void GameManager::SavePlayerBackPackData(const ItemList& list) { PlayerPrefs::SetString("BPData", ListToJson(list)); }
void GameManager::SavePlayerWareHourseData(const ItemList& list) { PlayerPrefs::SetString("WHData", ListToJson(list)); }

void GameManager::SaveSkinData() {
  SavePlayerSkinData();
  SaveGunSkinData();
}

void GameManager::SavePlayerSkinData() {
  PlayerPrefs::SetString("playerSkinData", playerData->playerskinData.ToJson().dump());
}

void GameManager::SaveGunSkinData() { PlayerPrefs::SetString("gunSkinData", playerData->gunSkinData.ToJson().dump()); }
