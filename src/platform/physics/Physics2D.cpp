#include "physics/Physics2D.h"

#include <string>

#include "engine/Log.h"
#include "physics/Box2DWorld.h"
#include "physics/Collider.h"

namespace engine {

Physics2D::Physics2D() : box2d_(std::make_unique<Box2DWorld>(layers_)) { enabled_.reserve(1024); }

Physics2D::~Physics2D() {
  // The world goes with its bodies; no collider may keep pointing at either.
  for (Collider* c : enabled_) c->state_.body = nullptr;
}

Physics2D& Physics2D::Instance() { return World::Current().GetOrCreateSystem<Physics2D>(); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!LayerMatrix::IsValid(a) || !LayerMatrix::IsValid(b)) {
    Log::Error("Physics2D.IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
               " must both be in 0..31; nothing changed");
    return;
  }
  Physics2D& p = Instance();
  if (!p.layers_.Set(a, b, !ignore)) return;
  for (Collider* c : p.enabled_)
    if (c->state_.layer == a || c->state_.layer == b) p.box2d_->Refilter(*c);
}

size_t Physics2D::OverlapCircle(Vector2 center, float radius, std::vector<Collider*>& out, uint32_t layerMask) {
  out.clear();
  if (!(radius >= 0)) {
    Log::Error("Physics2D.OverlapCircle: radius " + std::to_string(radius) + " is not a length; nothing found");
    return 0;
  }
  Physics2D& p = Instance();
  p.SyncBodies();  // objects may have moved since the last step
  p.box2d_->OverlapCircle(center, radius, layerMask, out);
  return out.size();
}

void Physics2D::Tick(float dt, float /*unscaledDt*/) {
  if (dt <= 0) return;
  SyncBodies();
  box2d_->UpdateContacts();
  pairs_.BeginStep();
  box2d_->CollectTouching(pairs_);
  pairs_.DeliverStep();
}

void Physics2D::SyncBodies() {
  for (Collider* c : enabled_) box2d_->Sync(*c);
}

void Physics2D::Add(Collider& c) {
  c.state_.slot = enabled_.size();
  enabled_.push_back(&c);
  box2d_->CreateBody(c);
}

void Physics2D::Remove(Collider& c) {
  DropBody(c);
  pairs_.End(c);  // last: the exits may run handlers that destroy c itself
}

void Physics2D::Forget(Collider& c) {
  if (c.state_.body) DropBody(c);
  pairs_.Forget(c);
}

void Physics2D::DropBody(Collider& c) {
  box2d_->DestroyBody(c);
  Collider* last = enabled_.back();
  enabled_[c.state_.slot] = last;
  last->state_.slot = c.state_.slot;
  enabled_.pop_back();
}

}  // namespace engine
