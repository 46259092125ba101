#pragma once
// One gun's skins: bit n of skinLock = skin n unlocked; skin 0 is the catalogue look.
#include <string>

#include <nlohmann/json.hpp>

class GunSkinDataBase {
 public:
  int gunIndex = -1;
  int skinLock = 0;
  int nowChooseSkin = 0;
  std::string skinLockShow;  // inspection only, never saved

  GunSkinDataBase() = default;
  explicit GunSkinDataBase(int indexForGun) : gunIndex(indexForGun), skinLock(1) { LockShow(); }
  GunSkinDataBase(int indexForGun, int skinLockInt, int chooseSkinIndex)
      : gunIndex(indexForGun), skinLock(skinLockInt), nowChooseSkin(chooseSkinIndex) {
    LockShow();
  }

  void LockShow();

  nlohmann::ordered_json ToJson() const;
  static bool FromJson(const nlohmann::json& j, GunSkinDataBase& out);
};
