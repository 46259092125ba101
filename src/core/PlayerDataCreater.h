#pragma once
// The player-data asset: the player-skin record and the gun-skin records.
#include <string>

#include "core/GunSkinData.h"
#include "core/PlayerSkinData.h"

class PlayerDataCreater {
 public:
  PlayerSkinData playerskinData;
  GunSkinData gunSkinData;

  // Only 修狗 unlocked and chosen; every gun with only its own look.
  void ResetPlayerData();
  // Base-2 digits of lockInt left-padded with "0" to strLong; never shortened.
  static std::string LockIntToStr(int lockInt, int strLong);
};
