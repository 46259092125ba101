#include "physics/Physics2D.h"

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "physics/Collider.h"
#include "physics/TouchFinder.h"

namespace engine {

Physics2D::Physics2D() : finder_(std::make_unique<TouchFinder>(layers_)) { enabled_.reserve(1024); }

Physics2D::~Physics2D() {
  // A collider that outlives the system must not think it still takes part.
  for (Collider* c : enabled_) c->state_.inSystem = false;
}

Physics2D& Physics2D::Instance() { return World::Current().GetOrCreateSystem<Physics2D>(); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!LayerMatrix::IsValid(a) || !LayerMatrix::IsValid(b)) {
    Log::Error("Physics2D.IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must both be in 0..31; nothing changed");
    return;
  }
  // Pairs are filtered at every step, so the new matrix holds from the next one.
  Instance().layers_.Set(a, b, !ignore);
}

size_t Physics2D::OverlapCircle(Vector2 center, float radius, std::vector<Collider*>& out, uint32_t layerMask) {
  out.clear();
  if (!(radius >= 0)) {
    Log::Error("Physics2D.OverlapCircle: radius " + std::to_string(radius) + " is not a length; nothing found");
    return 0;
  }
  Physics2D& p = Instance();
  p.finder_->SyncAll(p.enabled_);  // objects may have moved since the last step
  p.finder_->OverlapCircle(center, radius, layerMask, out);
  return out.size();
}

void Physics2D::Tick(float dt, float /*unscaledDt*/) {
  if (dt <= 0) return;
  finder_->SyncAll(enabled_);
  pairs_.BeginStep();
  finder_->CollectTouching(pairs_);
  pairs_.DeliverStep();
}

bool Physics2D::busy() const { return !enabled_.empty() && Time::timeScale() > 0; }

void Physics2D::Add(Collider& c) {
  c.state_.slot = enabled_.size();
  enabled_.push_back(&c);
  finder_->Add(c);
}

void Physics2D::Remove(Collider& c) {
  Leave(c);
  pairs_.End(c);  // last: the exits may run handlers that destroy c itself
}

void Physics2D::Forget(Collider& c) {
  if (c.state_.inSystem) Leave(c);
  pairs_.Forget(c);
}

void Physics2D::Leave(Collider& c) {
  finder_->Remove(c);
  Collider* last = enabled_.back();
  enabled_[c.state_.slot] = last;
  last->state_.slot = c.state_.slot;
  enabled_.pop_back();
}

}  // namespace engine
