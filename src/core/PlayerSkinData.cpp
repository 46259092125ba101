/*
 * Holds the unlock bits and the chosen skin as two integers and rebuilds the readable bit text
 * whenever copying, resetting or loading sets the bits. The JSON carries just the two integers, so
 * FromJson has to derive the text again.
 */
#include "core/PlayerSkinData.h"

#include "core/PlayerDataCreater.h"

namespace {
constexpr int kPlayerLockDigits = 12;
}

PlayerSkinData::PlayerSkinData(const PlayerSkinData& copy)
    : playerSkinLockData(copy.playerSkinLockData), playerSkinChooseData(copy.playerSkinChooseData) {
  LoadLockShow();
}

PlayerSkinData& PlayerSkinData::operator=(const PlayerSkinData& copy) {
  playerSkinLockData = copy.playerSkinLockData;
  playerSkinChooseData = copy.playerSkinChooseData;
  LoadLockShow();
  return *this;
}

void PlayerSkinData::ResetData() {
  // 1 sets bit 0 alone, which unlocks skin 0, the one chosen below; the text becomes 000000000001.
  playerSkinLockData = 1;
  playerSkinChooseData = 0;
  LoadLockShow();
}

void PlayerSkinData::LoadLockShow() {
  playerSkinLockShow = PlayerDataCreater::LockIntToStr(playerSkinLockData, kPlayerLockDigits);
}

nlohmann::ordered_json PlayerSkinData::ToJson() const {
  nlohmann::ordered_json j;
  j["playerSkinLockData"] = playerSkinLockData;
  j["playerSkinChooseData"] = playerSkinChooseData;
  return j;
}

bool PlayerSkinData::FromJson(const nlohmann::json& j, PlayerSkinData& out) {
  if (!j.is_object()) return false;
  auto lock = j.find("playerSkinLockData");
  auto choose = j.find("playerSkinChooseData");
  // Both fields are checked before out is written, so a refused record leaves out unchanged.
  if (lock == j.end() || choose == j.end() || !lock->is_number_integer() || !choose->is_number_integer()) return false;
  out.playerSkinLockData = lock->get<int>();
  out.playerSkinChooseData = choose->get<int>();
  out.LoadLockShow();
  return true;
}
