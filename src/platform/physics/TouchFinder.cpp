/*
 * Finds touching colliders by calling Box2D's shape functions directly, without a Box2D world.
 * SyncAll refreshes the state kept in each collider and makes grid items from it; the grids offer
 * candidate pairs, and Touching decides each from the two states. CollectTouching and
 * OverlapCircle read what SyncAll left, so it must run again before them once colliders were
 * added, removed or moved. Add, Remove and Sync only mark the static grid stale; SyncAll refiles
 * it once.
 */
#include "physics/TouchFinder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/Collider.h"
#include "physics/ContactPairs.h"
#include "physics/LayerMatrix.h"

namespace engine {
namespace {

using State = ColliderState;

// Boxes are filed this much wider than the outline, so that rounding never
// keeps apart two shapes that Box2D finds touching.
constexpr float kBoundsMargin = 0.01f;

// Changes whenever the transform or any ancestor changes, or the chain of
// parents does: one walk up the chain, no trigonometry.
uint64_t PoseKey(const Transform& t) {
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t h = 1469598103934665603ull;
  // The address goes in beside the version, so a move to another parent changes the key even when
  // both parents have the same version.
  for (const Transform* p = &t; p; p = p->parent()) {
    h = (h ^ reinterpret_cast<uintptr_t>(p)) * kPrime;
    h = (h ^ p->version()) * kPrime;
  }
  return h;
}

// The world pose of t in one walk up the chain, the way Transform composes it;
// turns of zero (most parents) cost no trigonometry.
struct WorldPose {
  Vector2 position;
  float degrees;
  Vector2 scale;
};
// Each parent scales, then turns, then shifts what lies below it. A local position (1, 2) under a
// parent at (10, 0) with scale (2, 3) and a turn of 180 becomes (2, 6), (-2, -6), then (8, -6).
WorldPose WorldPoseOf(const Transform& t) {
  const Vector3 local = t.localPosition();
  const Vector3 localScale = t.localScale();
  WorldPose w{local.xy(), t.localEulerZ(), localScale.xy()};
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    const Vector3 s = p->localScale();
    Vector2 v{w.position.x * s.x, w.position.y * s.y};
    if (const float turn = p->localEulerZ(); turn != 0) v = Rotate(v, turn);
    w.position = v + p->localPosition().xy();
    w.degrees += p->localEulerZ();
    w.scale = {w.scale.x * s.x, w.scale.y * s.y};
  }
  return w;
}

Vector2 ToWorld(const State& s, Vector2 local) {
  return {s.position.x + s.cos * local.x - s.sin * local.y, s.position.y + s.sin * local.x + s.cos * local.y};
}

// A turned box reaches along each axis by the sum of both half sides' shares. Half sizes (2, 1)
// turned by 90 degrees have c = 0 and n = 1: reach is (1, 2), or (1.01, 2.01) with the margin.
Bounds BoundsOf(const State& s) {
  const Vector2 center = ToWorld(s, s.shape.center);
  Vector2 reach{s.shape.radius, s.shape.radius};
  if (s.shape.kind == ColliderShape::Kind::Box) {
    const float c = std::fabs(s.cos), n = std::fabs(s.sin);
    reach = {c * s.shape.halfSize.x + n * s.shape.halfSize.y, n * s.shape.halfSize.x + c * s.shape.halfSize.y};
  }
  reach += Vector2{kBoundsMargin, kBoundsMargin};
  return {center - reach, center + reach};
}

// ---- Box2D's shape tests ----

b2Transform Box2DPose(const State& s) {
  b2Transform xf;
  xf.p.Set(s.position.x, s.position.y);
  xf.q.s = s.sin;
  xf.q.c = s.cos;
  return xf;
}

// Both shapes a collider may be, in its object's frame; only the one of its kind is set.
struct Box2DShape {
  explicit Box2DShape(const ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Box) {
      box.SetAsBox(s.halfSize.x, s.halfSize.y);  // about the origin, which needs no trigonometry
      const b2Vec2 shift(s.center.x, s.center.y);
      // A shift leaves the edge normals made by SetAsBox valid, so only vertices and centroid
      // move.
      for (int i = 0; i < box.m_count; ++i) box.m_vertices[i] += shift;
      box.m_centroid = shift;
      box.m_radius = 0;  // no skin: boxes touch exactly at their edges
    } else {
      circle.m_p.Set(s.center.x, s.center.y);
      circle.m_radius = s.radius;
    }
    isBox = s.kind == ColliderShape::Kind::Box;
  }
  const b2Shape& get() const { return isBox ? static_cast<const b2Shape&>(box) : circle; }

  b2PolygonShape box;
  b2CircleShape circle;
  bool isBox;
};

// Touching as a Box2D contact between solid fixtures counts it: its manifold has points.
bool Touching(const State& a, const State& b) {
  const Box2DShape sa(a.shape), sb(b.shape);
  const b2Transform xa = Box2DPose(a), xb = Box2DPose(b);
  b2Manifold m;
  // Box2D's mixed test takes the polygon first, so when only b is a box, shapes and poses swap
  // together. Each call sets the point count itself, so m needs no clearing.
  if (sa.isBox && sb.isBox) b2CollidePolygons(&m, &sa.box, xa, &sb.box, xb);
  else if (sa.isBox) b2CollidePolygonAndCircle(&m, &sa.box, xa, &sb.circle, xb);
  else if (sb.isBox) b2CollidePolygonAndCircle(&m, &sb.box, xb, &sa.circle, xa);
  else b2CollideCircles(&m, &sa.circle, xa, &sb.circle, xb);
  return m.pointCount > 0;
}

bool OverlapsCircle(const State& s, Vector2 center, float radius) {
  b2CircleShape probe;
  probe.m_p.Set(center.x, center.y);
  probe.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  const Box2DShape shape(s.shape);
  return b2TestOverlap(&probe, 0, &shape.get(), 0, identity, Box2DPose(s));
}

}  // namespace

void TouchFinder::Add(Collider& c) {
  ColliderState& s = c.state_;
  // The order matters: ShapeFor needs the scale just read, and the bounds need both pose and
  // shape. c is filed only at the next SyncAll.
  ReadPose(c, PoseKey(c.transform()));
  s.shape = c.ShapeFor(s.scale);
  s.isStatic = c.isStatic;
  ReadLayer(c);
  s.bounds = BoundsOf(s);
  s.inSystem = true;
  staticStale_ |= s.isStatic;
}

void TouchFinder::Remove(Collider& c) {
  c.state_.inSystem = false;
  // The flag as last synced tells where c is filed, even if c.isStatic has changed since. moving_
  // may still hold c until the next SyncAll.
  staticStale_ |= c.state_.isStatic;
}

void TouchFinder::SyncAll(const std::vector<Collider*>& colliders) {
  moving_.clear();
  movingLayers_ = 0;
  for (Collider* c : colliders) {
    Sync(*c);
    if (c->state_.isStatic) continue;
    moving_.push_back(ItemOf(*c));
    movingLayers_ |= moving_.back().layerBit;
  }
  if (staticStale_) RefileStatic(colliders);
}

void TouchFinder::Sync(Collider& c) {
  ColliderState& s = c.state_;
  bool reshaped = false;
  if (const uint64_t key = PoseKey(c.transform()); key != s.poseKey) {
    ReadPose(c, key);
    reshaped = true;
  }
  // Checked even when the pose is unchanged, since the outline can change alone, and after the
  // pose, since it needs the new scale.
  if (const ColliderShape shape = c.ShapeFor(s.scale); !(shape == s.shape)) {
    s.shape = shape;
    reshaped = true;
  }
  if (c.isStatic != s.isStatic) {
    s.isStatic = c.isStatic;
    staticStale_ = true;
  }
  if (c.gameObject().layer != s.layerSeen) {
    ReadLayer(c);
    staticStale_ |= s.isStatic;
  }
  if (reshaped) {
    const Bounds bounds = BoundsOf(s);
    // Static items copy the bounds, but the shape test reads the state itself. So a change that
    // keeps the bounds, such as a circle centred on its object turning in place, needs no
    // refiling.
    staticStale_ |= s.isStatic && !(bounds == s.bounds);
    s.bounds = bounds;
  }
}

void TouchFinder::ReadPose(Collider& c, uint64_t key) {
  ColliderState& s = c.state_;
  const WorldPose w = WorldPoseOf(c.transform());
  s.poseKey = key;
  s.position = w.position;
  s.cos = std::cos(w.degrees * kDeg2Rad);
  s.sin = std::sin(w.degrees * kDeg2Rad);
  s.scale = w.scale;
}

void TouchFinder::ReadLayer(Collider& c) {
  ColliderState& s = c.state_;
  // layerSeen keeps the raw number, layer the one used. Layer 40 gives 40 and 0; the next Sync
  // compares 40 with 40, so the error comes once per change, not every step.
  s.layerSeen = c.gameObject().layer;
  s.layer = LayerMatrix::IsValid(s.layerSeen) ? s.layerSeen : 0;
  if (s.layer != s.layerSeen)
    Log::Error("Physics2D: object \"" + c.gameObject().name + "\" has layer " + std::to_string(s.layerSeen) +
               ", outside 0..31; its collider acts on layer 0");
}

CellGrid::Item TouchFinder::ItemOf(Collider& c) const {
  const ColliderState& s = c.state_;
  return {s.bounds, &c, 1u << s.layer, layers_.Row(s.layer)};
}

void TouchFinder::RefileStatic(const std::vector<Collider*>& colliders) {
  static_.Clear();
  staticLayers_ = 0;
  for (Collider* c : colliders)
    if (c->state_.isStatic) {
      static_.Add(ItemOf(*c));
      staticLayers_ |= 1u << c->state_.layer;
    }
  static_.Build();
  staticStale_ = false;
}

// Only colliders whose layers can meet a moving one are filed among the moving.
void TouchFinder::CollectTouching(ContactPairs& into) {
  movingGrid_.Clear();
  // If every moving collider is on layer 3 and layer 3 does not meet itself, nothing is filed
  // here.
  for (const CellGrid::Item& m : moving_)
    if ((m.meets & movingLayers_) != 0) movingGrid_.Add(m);
  movingGrid_.Build();
  movingGrid_.ForEachPair([&](const CellGrid::Item& a, const CellGrid::Item& b) { Consider(a, b, into); });
  // Static colliders are looked up only from a moving one, so two static ones never pair. The mask
  // is the moving item's, read from the matrix at each SyncAll; static items keep the row from
  // their last refiling.
  for (const CellGrid::Item& m : moving_)
    if ((m.meets & staticLayers_) != 0)
      static_.ForEachOverlapping(m.box, m.meets, [&](const CellGrid::Item& s) { Consider(m, s, into); });
}

void TouchFinder::Consider(const CellGrid::Item& a, const CellGrid::Item& b, ContactPairs& into) const {
  // Colliders of one object are one body: they never touch each other.
  if (&a.collider->gameObject() == &b.collider->gameObject()) return;
  if (Touching(a.collider->state_, b.collider->state_)) into.AddTouching(*a.collider, *b.collider);
}

void TouchFinder::OverlapCircle(Vector2 center, float radius, uint32_t mask, std::vector<Collider*>& out) const {
  out.clear();
  const Bounds probe{center - Vector2{radius, radius}, center + Vector2{radius, radius}};
  auto test = [&](const CellGrid::Item& item) {
    if (OverlapsCircle(item.collider->state_, center, radius)) out.push_back(item.collider);
  };
  static_.ForEachOverlapping(probe, mask, test);
  // Scanned one by one, because movingGrid_ is filled only by CollectTouching and leaves out
  // colliders that meet no moving layer.
  for (const CellGrid::Item& m : moving_)
    if ((mask & m.layerBit) != 0 && probe.Overlaps(m.box)) test(m);
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
}

}  // namespace engine
