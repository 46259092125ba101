#pragma once
// What the contacts system keeps for one collider (internal to physics/).
#include <cstddef>
#include <cstdint>

#include "engine/Math.h"
#include "physics/Bounds.h"
#include "physics/ColliderShape.h"

namespace engine {

struct ColliderState {
  bool inSystem = false;   // only while the collider is enabled
  size_t slot = 0;         // index in the system's list of enabled colliders
  uint64_t poseKey = 0;    // transform chain and versions the pose was read at
  Vector2 position;        // world
  float cos = 1, sin = 0;  // of the world rotation
  Vector2 scale{1, 1};
  ColliderShape shape;
  Bounds bounds;           // of the outline in the world, a little wider
  int layerSeen = 0;       // the object's layer as last read, valid or not
  int layer = 0;           // the layer used for filtering (0..31)
  bool isStatic = false;
};

}  // namespace engine
