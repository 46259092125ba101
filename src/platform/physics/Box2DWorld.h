#pragma once
// The Box2D side of the contacts system (internal to physics/; game code never
// sees it). One body per enabled collider: static for static colliders, dynamic
// otherwise, so that Box2D pairs every moving collider with everything. Each
// step copies changed poses from the transforms and runs a zero-length step,
// which finds and updates contacts but never moves or pushes a body. Box2D only
// says which pairs touch; whether a pair makes trigger or collision calls comes
// from the colliders' own flags.
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider;
class ContactPairs;
class LayerMatrix;

class Box2DWorld : private b2ContactFilter, private b2QueryCallback {
 public:
  explicit Box2DWorld(const LayerMatrix& layers);
  Box2DWorld(const Box2DWorld&) = delete;
  Box2DWorld& operator=(const Box2DWorld&) = delete;

  // A body at the collider's current pose, outline and layer.
  void CreateBody(Collider& c);
  void DestroyBody(Collider& c);
  // Copies what changed since the last call: pose, outline, layer, static flag.
  void Sync(Collider& c);
  // Re-asks the layer matrix for c's pairs (after the matrix changed).
  void Refilter(Collider& c);

  void UpdateContacts();
  void CollectTouching(ContactPairs& into);
  // Fills out with the colliders on layers in mask that overlap the circle, by creation.
  void OverlapCircle(Vector2 center, float radius, uint32_t mask, std::vector<Collider*>& out);

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  bool ReportFixture(b2Fixture* f) override;

  void ReadLayer(Collider& c);

  const LayerMatrix& layers_;
  b2World world_;
  // The circle query under way.
  b2CircleShape probe_;
  uint32_t probeMask_ = 0;
  std::vector<Collider*>* probeOut_ = nullptr;
};

}  // namespace engine
