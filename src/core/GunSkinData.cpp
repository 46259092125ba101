/*
 * Keeps gun skin records in a list for saving and beside it a map from gun index to list position.
 * The map is right only while records are appended and never moved or removed, so replacing the
 * list has to be followed by RebuildDic. FromJson fills a bare vector, which the constructor then
 * indexes.
 */
#include "core/GunSkinData.h"

#include <string>

#include "engine/Log.h"
#include "items/ItemDicManager.h"

GunSkinData::GunSkinData(std::vector<GunSkinDataBase> load) : gunSkinDataList(std::move(load)) {
  RebuildDic();
  AllLockShow();
}

void GunSkinData::ResetData() {
  // AllLockShow is not needed here: the one-argument record constructor already sets the lock
  // text.
  gunSkinDataList = CreateNewData();
  RebuildDic();
}

std::vector<GunSkinDataBase> GunSkinData::CreateNewData() {
  std::vector<GunSkinDataBase> list;
  if (!ItemDicManager::instance) return list;
  for (const auto& gun : ItemDicManager::instance->GetAllGunData()) list.emplace_back(gun.itemIndex);
  return list;
}

void GunSkinData::AllLockShow() {
  for (auto& r : gunSkinDataList) r.LockShow();
}

void GunSkinData::RebuildDic() {
  gunSkinDataDic.clear();
  // emplace keeps the earlier position when an index occurs twice.
  for (size_t i = 0; i < gunSkinDataList.size(); ++i) gunSkinDataDic.emplace(gunSkinDataList[i].gunIndex, i);
}

// The reference points into the vector, so a later Get that adds a record can invalidate it.
GunSkinDataBase& GunSkinData::Get(int gunIndex) {
  auto it = gunSkinDataDic.find(gunIndex);
  if (it != gunSkinDataDic.end()) return gunSkinDataList[it->second];
  gunSkinDataList.emplace_back(gunIndex);
  gunSkinDataDic.emplace(gunIndex, gunSkinDataList.size() - 1);
  return gunSkinDataList.back();
}

const GunSkinDataBase* GunSkinData::Find(int gunIndex) const {
  auto it = gunSkinDataDic.find(gunIndex);
  return it != gunSkinDataDic.end() ? &gunSkinDataList[it->second] : nullptr;
}

nlohmann::ordered_json GunSkinData::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::array();
  for (const auto& r : gunSkinDataList) j.push_back(r.ToJson());
  return j;
}

bool GunSkinData::FromJson(const nlohmann::json& j, std::vector<GunSkinDataBase>& out) {
  if (!j.is_array()) return false;
  std::vector<GunSkinDataBase> list;
  std::map<int, bool> seen;
  for (const auto& e : j) {
    GunSkinDataBase r;
    if (!GunSkinDataBase::FromJson(e, r)) return false;
    // The lookup inserts false for an index not met before.
    if (seen[r.gunIndex]) {
      engine::Log::Warning("gunSkinData: a second record for gun " + std::to_string(r.gunIndex) + " is ignored");
      continue;
    }
    seen[r.gunIndex] = true;
    list.push_back(r);
  }
  out = std::move(list);
  return true;
}
