#pragma once
// An axis-aligned box in its object's frame, turned and scaled with the object.
#include "physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider {
 public:
  Vector2 size{1, 1};

  ColliderShape ShapeFor(Vector2 scale) const override;
};

}  // namespace engine
