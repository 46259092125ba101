#pragma once
// Base of the 2D colliders. A collider follows its object's world transform
// (position, z rotation, lossy scale), read at every contacts step; objects
// move by setting their transform, never by forces. Physics2D reports the
// overlaps to every live component of both objects.
#include <cstddef>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;

namespace engine {

class Physics2D;

// A collider's outline in its object's frame, already scaled.
struct ColliderShape {
  enum class Kind : uint8_t { Box, Circle };
  Kind kind = Kind::Box;
  Vector2 center;
  Vector2 halfSize;  // boxes
  float radius = 0;  // circles
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  // A pair with a trigger in it reports OnTrigger*; two solid colliders report OnCollision*.
  bool isTrigger = false;
  // For colliders that never move (walls): a static collider costs next to
  // nothing per step and touches only colliders that are not static. Moving one
  // still works, at the usual cost.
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
  friend class Box2DWorld;

  // What the contacts system last copied into Box2D; it owns these fields.
  struct BodyState {
    b2Body* body = nullptr;  // only while the collider is enabled
    size_t slot = 0;         // index in the system's list of enabled colliders
    uint64_t poseKey = 0;    // transform chain and versions the pose was read at
    Vector2 scale{1, 1};
    ColliderShape shape;
    int layerSeen = 0;  // the object's layer as last read, valid or not
    int layer = 0;      // the layer used for filtering (0..31)
    bool isStatic = false;
  };

  BodyState state_;
  uint32_t id_;
};

}  // namespace engine
