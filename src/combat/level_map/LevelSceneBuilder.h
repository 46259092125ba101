#pragma once
// Level scenes made from level maps: the scene objects of LevelMap.h, then the
// level controller from LevelControllerRegistry.
#include "combat/level_map/LevelMap.h"

namespace engine {
class GameObject;
}

class LevelSceneBuilder {
 public:
  // Frames a level scene spends loading before it can be activated.
  static constexpr int kLoadFrames = 3;

  // Registers a scene under every MapName member's name with the current
  // world's SceneManager; each reads its map when it is activated.
  static void RegisterAll();
  // Reads the map, builds its objects and its controller in the scene being
  // built. False, logged, on any fault; nothing is thrown.
  static bool BuildScene(MapName name);
  // The scene objects of map under a new root named after it.
  static engine::GameObject* BuildObjects(const LevelMap& map);
};
