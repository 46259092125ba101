/*
 * Resets both skin records together and leaves the lock text's formatting to
 * ToolsManager::IntToBitStr.
 */
#include "core/PlayerDataCreater.h"

#include "core/ToolsManager.h"

void PlayerDataCreater::ResetPlayerData() {
  playerskinData.ResetData();
  gunSkinData.ResetData();
}

std::string PlayerDataCreater::LockIntToStr(int lockInt, int strLong) { return ToolsManager::IntToBitStr(lockInt, strLong); }
