/*
 * Scales offset and size into a box outline; offset keeps its sign, half sizes stay non-negative
 * when mirrored.
 */
#include "physics/BoxCollider2D.h"

namespace engine {

ColliderShape BoxCollider2D::ShapeFor(Vector2 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = {offset.x * scale.x, offset.y * scale.y};
  s.halfSize = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
  return s;
}

}  // namespace engine
