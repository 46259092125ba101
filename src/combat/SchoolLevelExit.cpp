#include "combat/SchoolLevelExit.h"

#include "combat/BattleScreens.h"
#include "combat/Level.h"

void SchoolLevelExit::NextMap() {
  if (Level* level = Level::Current()) BattleScreens::gameLevelClear(level->thisMapType);
}
