/*
 * Reports the current level's map type to the game manager as cleared, and does nothing if either
 * is absent.
 */
#include "combat/SchoolLevelExit.h"

#include "combat/Level.h"
#include "core/GameManager.h"

void SchoolLevelExit::NextMap() {
  Level* level = Level::Current();
  if (level && GameManager::instance) GameManager::instance->LevelClear(level->thisMapType);
}
