#pragma once
// Contacts tests: objects with colliders and a recorder that logs every contact
// call as "<object> <Call> <other object>".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "support/WorldTest.h"

class ContactRecorder : public engine::Component {
 public:
  explicit ContactRecorder(std::vector<std::string>& log) : log_(log) {}
  // Runs after each logged call; handler tests act here.
  std::function<void(std::string_view call, engine::Collider& other)> react;

  void OnTriggerEnter2D(engine::Collider& o) override { Record("TriggerEnter", o); }
  void OnTriggerStay2D(engine::Collider& o) override { Record("TriggerStay", o); }
  void OnTriggerExit2D(engine::Collider& o) override { Record("TriggerExit", o); }
  void OnCollisionEnter2D(engine::Collider& o) override { Record("CollisionEnter", o); }
  void OnCollisionStay2D(engine::Collider& o) override { Record("CollisionStay", o); }
  void OnCollisionExit2D(engine::Collider& o) override { Record("CollisionExit", o); }

 private:
  void Record(std::string_view call, engine::Collider& other) {
    log_.push_back(gameObject().name + " " + std::string(call) + " " + other.gameObject().name);
    if (react) react(call, other);
  }
  std::vector<std::string>& log_;
};

// Keeps the colliders that touch it, the way a fighter's wall check does: added
// while they stay, removed when they leave.
class TouchList : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider>> touched;
  void OnTriggerStay2D(engine::Collider& o) override {
    for (const auto& r : touched)
      if (r == &o) return;
    touched.emplace_back(&o);
  }
  void OnTriggerExit2D(engine::Collider& o) override { std::erase(touched, engine::Ref<engine::Collider>(&o)); }
};

class PhysicsTest : public WorldTest {
 protected:
  using Strings = std::vector<std::string>;

  engine::GameObject* Box(std::string name, engine::Vector2 at, engine::Vector2 size, bool trigger,
                          engine::GameObject* parent = nullptr) {
    auto* box = Make<engine::BoxCollider2D>(std::move(name), at, trigger, parent);
    box->size = size;
    return &box->gameObject();
  }
  engine::GameObject* Circle(std::string name, engine::Vector2 at, float radius, bool trigger,
                             engine::GameObject* parent = nullptr) {
    auto* circle = Make<engine::CircleCollider2D>(std::move(name), at, trigger, parent);
    circle->radius = radius;
    return &circle->gameObject();
  }
  static void MoveTo(engine::GameObject* g, engine::Vector2 at) { g->transform().SetPosition(at); }
  static engine::Collider& ColliderOf(engine::GameObject* g) { return *g->GetComponent<engine::Collider>(); }
  static ContactRecorder& RecorderOf(engine::GameObject* g) { return *g->GetComponent<ContactRecorder>(); }

  // The calls logged since the last take.
  Strings Take() {
    Strings out;
    out.swap(log_);
    return out;
  }
  // The first call logged since the last take ("" when none), clearing the log.
  std::string TakeFirst() {
    const Strings all = Take();
    return all.empty() ? std::string() : all.front();
  }
  // Names of the colliders' objects that overlap the circle.
  static Strings Overlapping(engine::Vector2 center, float radius, uint32_t mask = engine::Physics2D::kAllLayers) {
    std::vector<engine::Collider*> found;
    engine::Physics2D::OverlapCircle(center, radius, found, mask);
    Strings names;
    for (engine::Collider* c : found) names.push_back(c->gameObject().name);
    return names;
  }

 private:
  template <class C>
  C* Make(std::string name, engine::Vector2 at, bool trigger, engine::GameObject* parent) {
    engine::GameObject* g = engine::GameObject::Create(std::move(name), parent);
    g->transform().SetPosition(at);
    g->AddComponent<ContactRecorder>(log_);
    C* collider = g->AddComponent<C>();
    collider->isTrigger = trigger;
    return collider;
  }
  Strings log_;
};
