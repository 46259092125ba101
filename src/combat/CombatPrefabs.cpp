#include "combat/CombatPrefabs.h"

#include "resources/Resources.h"

namespace CombatPrefabs {

void RegisterAll() {
  if (engine::Resources::HasTemplate(kObjectPool)) return;
  RegisterPlayer();
  RegisterEnemy();
  RegisterTeammate();
  RegisterVedioPrefab();
  RegisterShots();
  RegisterRewards();
  RegisterLevels();
  RegisterPool();  // last: its presence says everything is registered
}

}  // namespace CombatPrefabs
