#pragma once
// Base of the 2D colliders. A collider follows its object's world transform
// (position, z rotation, lossy scale), read at every contacts step; objects
// move by setting their transform, never by forces. Physics2D reports the
// overlaps to every live component of both objects.
#include <cstddef>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "physics/ColliderShape.h"
#include "physics/ColliderState.h"

namespace engine {

class Physics2D;

class Collider : public Component {
 public:
  // A pair with a trigger in it reports OnTrigger*; two solid colliders report OnCollision*.
  bool isTrigger = false;
  // For colliders that never move (walls): a static collider costs next to
  // nothing per step and touches only colliders that are not static. Moving or
  // reshaping one still works, but refiles every static collider.
  bool isStatic = false;
  // Centre of the outline in the object's frame (scaled with the object).
  Vector2 offset;

  ~Collider() override;

  // Creation number; contacts are reported in this order.
  uint32_t id() const { return id_; }
  // The outline for an object whose lossy scale is scale.
  virtual ColliderShape ShapeFor(Vector2 scale) const = 0;

 protected:
  Collider();
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Physics2D;
  friend class TouchFinder;

  // What the contacts system last read; it owns these fields.
  ColliderState state_;
  uint32_t id_;
};

}  // namespace engine
