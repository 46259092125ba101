/*
 * Passes the portal's targetZone to the game manager; without one, nothing happens.
 */
#include "combat/CultivateDoor.h"

#include "core/GameManager.h"

void CultivateDoor::EnterMap() {
  if (GameManager::instance) GameManager::instance->InsLevel(targetZone, false);
}
