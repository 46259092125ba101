#pragma once
// 2D contacts: the frame system that reads the colliders' poses, finds the
// touching pairs (TouchFinder) and calls OnTriggerEnter2D/Stay/Exit (a trigger in the pair) or
// OnCollisionEnter2D/Stay/Exit (two solid colliders) on every live component of
// both objects, passing the other side's collider. It runs before Update; a frame
// whose scaled time is 0 (a paused game) has no contacts step and no calls.
// Stay comes on every step a pair touches, the first one right after the enter.
// Disabling, deactivating or destroying a collider ends its pairs at once: the
// other side gets its exit, the leaving side nothing.
// Colliders on one object never touch each other; a child's colliders do touch
// its parent's, so keep such pairs apart with layers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/World.h"
#include "physics/ContactPairs.h"
#include "physics/LayerMatrix.h"

namespace engine {

class TouchFinder;
class Collider;

class Physics2D final : public FrameSystem {
 public:
  static constexpr uint32_t kAllLayers = ~0u;

  Physics2D();
  ~Physics2D() override;

  // The current world's system, made on first use.
  static Physics2D& Instance();
  // Stops (ignore) or restores contacts between objects on layers a and b, both ways.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  // Clears out, then fills it with the enabled colliders on layers in layerMask
  // that overlap the circle, in creation order. Returns how many.
  static size_t OverlapCircle(Vector2 center, float radius, std::vector<Collider*>& out,
                              uint32_t layerMask = kAllLayers);

  Phase phase() const override { return Phase::BeforeUpdate; }
  void Tick(float dt, float unscaledDt) override;
  // While colliders are enabled and game time runs, each step may call handlers.
  bool busy() const override;

  // Pairs touching after the last step (less those ended since).
  size_t touchingCount() const { return pairs_.touchingCount(); }

 private:
  friend class Collider;
  void Add(Collider& c);
  // c is disabled: the other sides get their exits.
  void Remove(Collider& c);
  // c is being destroyed.
  void Forget(Collider& c);
  void Leave(Collider& c);

  LayerMatrix layers_;
  std::unique_ptr<TouchFinder> finder_;
  ContactPairs pairs_;
  std::vector<Collider*> enabled_;
};

}  // namespace engine
