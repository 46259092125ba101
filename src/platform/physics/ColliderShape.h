#pragma once
// A collider's outline in its object's frame, already scaled.
#include <cstdint>

#include "engine/Math.h"

namespace engine {

struct ColliderShape {
  enum class Kind : uint8_t { Box, Circle };
  Kind kind = Kind::Box;
  Vector2 center;
  Vector2 halfSize;  // boxes
  float radius = 0;  // circles
  bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
