/*
 * Scales offset per axis but radius by one factor: radius 0.5 under scale (2, -3) gives 1.5.
 */
#include "physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

ColliderShape CircleCollider2D::ShapeFor(Vector2 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = {offset.x * scale.x, offset.y * scale.y};
  s.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

}  // namespace engine
