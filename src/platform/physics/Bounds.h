#pragma once
// An axis-aligned box in world units. Boxes that only share an edge overlap, as
// two shapes touching at an edge do.
#include "engine/Math.h"

namespace engine {

struct Bounds {
  Vector2 lo, hi;

  bool operator==(const Bounds&) const = default;

  bool Overlaps(const Bounds& o) const { return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y; }
};

}  // namespace engine
