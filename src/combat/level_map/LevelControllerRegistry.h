#pragma once
// Who makes the level controller of a scene, by game mode. The combat code
// registers one factory per MapType; LevelSceneBuilder calls it once the
// scene's objects exist. A factory adds the controller under root, copies what
// it keeps from the map (which does not outlive the call) and returns false,
// after logging why, when it cannot.
#include <functional>

#include "combat/level_map/LevelMap.h"

namespace engine {
class GameObject;
}

class LevelControllerRegistry {
 public:
  using Factory = std::function<bool(engine::GameObject* root, const LevelMap& map)>;

  // Returns the factory it replaces (empty when there was none), so a caller
  // can put it back; registering an empty factory removes the entry.
  static Factory Register(MapType type, Factory factory);
  static bool Has(MapType type);
  // Runs the factory for map.thisMapType; false, logged, when there is none or it fails.
  static bool Create(engine::GameObject* root, const LevelMap& map);
};
