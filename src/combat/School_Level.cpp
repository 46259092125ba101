#include "combat/School_Level.h"

#include "combat/BattleScreens.h"
#include "core/GameManager.h"

void School_Level::Start() {
  if (GameManager::instance) GameManager::instance->nowPlayLevel = this;
  BattleScreens::openLevelHint(thisMapType);
}
