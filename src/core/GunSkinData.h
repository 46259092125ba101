#pragma once
// The skin records of every gun, as a list (what is saved) and keyed by gun.
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GunSkinDataBase.h"

class GunSkinData {
 public:
  std::vector<GunSkinDataBase> gunSkinDataList;

  GunSkinData() = default;
  // Takes a loaded list, indexes it and recomputes the lock texts.
  explicit GunSkinData(std::vector<GunSkinDataBase> load);

  // One fresh record per catalogue gun, in catalogue order.
  void ResetData();
  static std::vector<GunSkinDataBase> CreateNewData();
  void AllLockShow();

  // The record of a gun; a gun that has none yet (added to the catalogue after
  // the save was written) gets a fresh one with only its own look unlocked.
  GunSkinDataBase& Get(int gunIndex);
  const GunSkinDataBase* Find(int gunIndex) const;

  nlohmann::ordered_json ToJson() const;
  // Fails when the text is not a list of records. Two records for one gun keep
  // the first, with a log line, so the list can still be indexed.
  static bool FromJson(const nlohmann::json& j, std::vector<GunSkinDataBase>& out);

 private:
  void RebuildDic();
  std::map<int, size_t> gunSkinDataDic;  // gunIndex -> position in the list
};
