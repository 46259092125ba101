#pragma once
// A circle; a non-uniform scale stretches its radius by the larger axis.
#include "physics/Collider.h"

namespace engine {

class CircleCollider2D : public Collider {
 public:
  float radius = 0.5f;

  ColliderShape ShapeFor(Vector2 scale) const override;
};

}  // namespace engine
