#pragma once
// Finds which enabled colliders touch (internal to physics/). Poses and outlines
// are copied from the transforms; the broad phase is two cell grids, one of the
// static colliders, refiled only when one of them changes, and one of the rest,
// refiled every step; Box2D's shape tests decide each candidate pair, so two
// shapes touch exactly when Box2D says they do. A pair needs at least one
// collider that is not static, two different objects, and layers the matrix
// lets meet.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "physics/CellGrid.h"

namespace engine {

class Collider;
class ContactPairs;
class LayerMatrix;

class TouchFinder {
 public:
  explicit TouchFinder(const LayerMatrix& layers) : layers_(layers) {}
  TouchFinder(const TouchFinder&) = delete;
  TouchFinder& operator=(const TouchFinder&) = delete;

  // c starts or stops taking part.
  void Add(Collider& c);
  void Remove(Collider& c);
  // Copies into each collider what changed since the last call (pose, outline,
  // layer, static flag) and notes where they all are; the calls below answer
  // for the colliders and poses of the last SyncAll.
  void SyncAll(const std::vector<Collider*>& colliders);

  // Adds every touching pair to into.
  void CollectTouching(ContactPairs& into);
  // Fills out with the colliders on layers in mask that overlap the circle, by creation.
  void OverlapCircle(Vector2 center, float radius, uint32_t mask, std::vector<Collider*>& out) const;

 private:
  void Sync(Collider& c);
  void ReadPose(Collider& c, uint64_t poseKey);
  void ReadLayer(Collider& c);
  CellGrid::Item ItemOf(Collider& c) const;
  void RefileStatic(const std::vector<Collider*>& colliders);
  void Consider(const CellGrid::Item& a, const CellGrid::Item& b, ContactPairs& into) const;

  const LayerMatrix& layers_;
  CellGrid static_;              // refiled when a static collider changes
  bool staticStale_ = true;
  uint32_t staticLayers_ = 0;    // of the colliders filed in static_
  std::vector<CellGrid::Item> moving_;  // the other colliders, as of the last SyncAll
  uint32_t movingLayers_ = 0;
  CellGrid movingGrid_;          // refiled every step
};

}  // namespace engine
