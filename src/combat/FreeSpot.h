#pragma once
// Where a fighter may be put down beside another without a step of its own:
// on a spot clear of walls, reached from the other in a straight line that no
// wall crosses, so a teammate that joins or catches up never lands inside or
// behind a wall.
#include "engine/Math.h"

namespace FreeSpot {

// A fighter's body fits here (the map check walks fighters of this radius).
inline constexpr float kBodyRadius = 0.5f;

// Clear of walls, and the straight way from `from` to `at` crosses none.
bool Reachable(engine::Vector2 from, engine::Vector2 at);
// A random offset from centre, a and b units along each axis (a, b uniform
// in [lo, hi], each sign even), at a reachable spot; after `tries` draws that
// all land in walls, no offset at all (the centre itself).
engine::Vector3 RandomOffset(engine::Vector3 centre, float lo, float hi, int tries);

}  // namespace FreeSpot
