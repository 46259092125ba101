#include "physics/Box2DWorld.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/Collider.h"
#include "physics/ContactPairs.h"
#include "physics/LayerMatrix.h"

namespace engine {
namespace {

// Box2D units per world unit. Box2D keeps every shape in a box 0.1 of its units
// larger than the shape and re-files it in its tree only when the shape leaves
// that box; at 1/8 that margin is 0.8 world units, so a bullet crossing a third
// of a unit per frame is re-filed every few frames instead of every frame, while
// the extra near pairs stay cheap (measured by bench/contacts). A power of two
// keeps the conversion exact.
constexpr float kScale = 0.125f;
b2Vec2 ToBox2D(Vector2 v) { return b2Vec2(v.x * kScale, v.y * kScale); }

Collider& ColliderOf(b2Fixture* f) { return *reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// Changes whenever the transform or any ancestor changes, or the chain of
// parents does: one walk up the chain, no trigonometry.
uint64_t PoseKey(const Transform& t) {
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t h = 1469598103934665603ull;
  for (const Transform* p = &t; p; p = p->parent()) {
    h = (h ^ reinterpret_cast<uintptr_t>(p)) * kPrime;
    h = (h ^ p->version()) * kPrime;
  }
  return h;
}

void ApplyShape(const ColliderShape& s, b2Shape& out) {
  if (s.kind == ColliderShape::Kind::Box) {
    auto& box = static_cast<b2PolygonShape&>(out);
    box.SetAsBox(s.halfSize.x * kScale, s.halfSize.y * kScale, ToBox2D(s.center), 0);
    box.m_radius = 0;  // no skin: boxes touch exactly at their edges
  } else {
    auto& circle = static_cast<b2CircleShape&>(out);
    circle.m_p = ToBox2D(s.center);
    circle.m_radius = s.radius * kScale;
  }
}

b2BodyType BodyType(bool isStatic) { return isStatic ? b2_staticBody : b2_dynamicBody; }

}  // namespace

Box2DWorld::Box2DWorld(const LayerMatrix& layers) : layers_(layers), world_(b2Vec2(0, 0)) {
  world_.SetContactFilter(this);
  world_.SetAllowSleeping(false);
  world_.SetContinuousPhysics(false);
}

void Box2DWorld::CreateBody(Collider& c) {
  Collider::BodyState& s = c.state_;
  const Transform& t = c.transform();
  const Vector3 position = t.position();
  const Vector3 scale = t.lossyScale();
  s.poseKey = PoseKey(t);
  s.scale = {scale.x, scale.y};
  s.shape = c.ShapeFor(s.scale);
  s.isStatic = c.isStatic;
  ReadLayer(c);

  b2BodyDef def;
  def.type = BodyType(s.isStatic);
  def.position = ToBox2D(position.xy());
  def.angle = t.eulerZ() * kDeg2Rad;
  s.body = world_.CreateBody(&def);

  b2PolygonShape box;
  b2CircleShape circle;
  b2Shape& shape = s.shape.kind == ColliderShape::Kind::Box ? static_cast<b2Shape&>(box) : circle;
  ApplyShape(s.shape, shape);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.isSensor = false;  // solid shapes get Box2D's analytic overlap tests, sensors a slower general one
  fixture.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  s.body->CreateFixture(&fixture);
}

void Box2DWorld::DestroyBody(Collider& c) {
  world_.DestroyBody(c.state_.body);
  c.state_.body = nullptr;
}

void Box2DWorld::Sync(Collider& c) {
  Collider::BodyState& s = c.state_;
  b2Body& body = *s.body;
  b2Vec2 position = body.GetPosition();
  float angle = body.GetAngle();
  bool dirty = false;
  const Transform& t = c.transform();
  if (const uint64_t key = PoseKey(t); key != s.poseKey) {
    s.poseKey = key;
    const Vector3 p = t.position();
    const Vector3 scale = t.lossyScale();
    position = ToBox2D(p.xy());
    angle = t.eulerZ() * kDeg2Rad;
    s.scale = {scale.x, scale.y};
    dirty = position != body.GetPosition() || angle != body.GetAngle();
  }
  if (const ColliderShape shape = c.ShapeFor(s.scale); !(shape == s.shape)) {
    s.shape = shape;
    ApplyShape(shape, *body.GetFixtureList()->GetShape());
    dirty = true;
  }
  if (c.isStatic != s.isStatic) {
    s.isStatic = c.isStatic;
    body.SetType(BodyType(s.isStatic));
    dirty = true;
  }
  if (c.gameObject().layer != s.layerSeen) {
    ReadLayer(c);
    body.GetFixtureList()->Refilter();
    dirty = true;
  }
  // Also refreshes the broad-phase box and has the next step look for new pairs.
  if (dirty) body.SetTransform(position, angle);
}

void Box2DWorld::Refilter(Collider& c) {
  b2Body& body = *c.state_.body;
  body.GetFixtureList()->Refilter();
  body.SetTransform(body.GetPosition(), body.GetAngle());
}

void Box2DWorld::ReadLayer(Collider& c) {
  Collider::BodyState& s = c.state_;
  s.layerSeen = c.gameObject().layer;
  s.layer = LayerMatrix::IsValid(s.layerSeen) ? s.layerSeen : 0;
  if (s.layer != s.layerSeen)
    Log::Error("Physics2D: object \"" + c.gameObject().name + "\" has layer " + std::to_string(s.layerSeen) +
               ", outside 0..31; its collider acts on layer 0");
}

// A zero-length step finds and updates contacts but runs no solver: nothing is pushed apart.
void Box2DWorld::UpdateContacts() { world_.Step(0.0f, 1, 1); }

void Box2DWorld::CollectTouching(ContactPairs& into) {
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext())
    if (contact->IsTouching()) into.AddTouching(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

bool Box2DWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider& ca = ColliderOf(a);
  const Collider& cb = ColliderOf(b);
  // Colliders of one object are one body: they never touch each other.
  if (&ca.gameObject() == &cb.gameObject()) return false;
  return layers_.Collides(ca.state_.layer, cb.state_.layer);
}

void Box2DWorld::OverlapCircle(Vector2 center, float radius, uint32_t mask, std::vector<Collider*>& out) {
  out.clear();
  probe_.m_p = ToBox2D(center);
  probe_.m_radius = radius * kScale;
  probeMask_ = mask;
  probeOut_ = &out;
  b2AABB box;
  box.lowerBound = ToBox2D({center.x - radius, center.y - radius});
  box.upperBound = ToBox2D({center.x + radius, center.y + radius});
  world_.QueryAABB(this, box);
  probeOut_ = nullptr;
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
}

bool Box2DWorld::ReportFixture(b2Fixture* f) {
  Collider& c = ColliderOf(f);
  b2Transform identity;
  identity.SetIdentity();
  if ((probeMask_ >> c.state_.layer & 1u) != 0 &&
      b2TestOverlap(&probe_, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
    probeOut_->push_back(&c);
  return true;
}

}  // namespace engine
