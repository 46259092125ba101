// Colliders that are disabled, deactivated or destroyed end their contacts at
// once, and handlers may destroy or deactivate objects while calls are made.
#include <gtest/gtest.h>

#include "PhysicsTest.h"

using namespace engine;

namespace {

// Ends contacts by taking one side away rather than moving it, and checks who is told and when.
// SetUp leaves a pair in contact and the log empty, so a test built on it starts in the middle of
// a contact. The later tests act from inside the calls: a recorder logs a call and then runs its
// react function, so whatever that function causes at once is logged after the call that caused
// it. Disabling, deactivating and DestroyImmediate show in the log without a step, while Destroy
// shows only once the frame has run.
class PhysicsLifetimeTest : public PhysicsTest {
 protected:
  // A survivor "s" and a leaver "l" touching for a frame.
  void SetUp() override {
    PhysicsTest::SetUp();
    survivor = Circle("s", {0, 0}, 1, true);
    // The box starts at x 0.5 and the circle ends at 1, so they overlap. The survivor is created
    // first and therefore comes first in the expected logs.
    leaver = Box("l", {1, 0}, {1, 1}, false);
    Frames(1);
    Take();
  }
  GameObject* survivor = nullptr;
  GameObject* leaver = nullptr;
};

struct LeaveCase {
  const char* name;
  // Plain function pointers, so the lambdas given here cannot capture. Whatever "back" needs must
  // be reachable from the object itself.
  void (*leave)(GameObject* g);
  void (*back)(GameObject* g);
};

class PhysicsLeaving : public PhysicsLifetimeTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PhysicsLeaving, SurvivorGetsItsExitAtOnceAndReturningBeginsAgain) {
  GetParam().leave(leaver);
  // No frame runs between leaving and this take, so the exit must be made inside the call that
  // removes the leaver.
  EXPECT_EQ(Take(), (Strings{"s TriggerExit l"})) << "before any step, and the leaver gets nothing";
  Frames(2);
  EXPECT_TRUE(Take().empty());
  GetParam().back(leaver);
  Frames(1);
  // Coming back counts as a new contact, with enters before stays, although neither shape has
  // moved.
  EXPECT_EQ(Take(), (Strings{"s TriggerEnter l", "l TriggerEnter s", "s TriggerStay l", "l TriggerStay s"}));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsLeaving,
    ::testing::Values(
        LeaveCase{"DeactivateObject", [](GameObject* g) { g->SetActive(false); },
                  [](GameObject* g) { g->SetActive(true); }},
        LeaveCase{"DisableCollider", [](GameObject* g) { g->GetComponent<Collider>()->SetEnabled(false); },
                  [](GameObject* g) { g->GetComponent<Collider>()->SetEnabled(true); }},
        LeaveCase{"DeactivateParent",
                  [](GameObject* g) {
                    // The leaver's own active flag is never changed here: it goes inactive only
                    // through its parent. The way back finds the holder again through parent().
                    GameObject* holder = GameObject::Create("holder");
                    g->SetParent(holder);
                    holder->SetActive(false);
                  },
                  [](GameObject* g) { g->parent()->SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsLifetimeTest, DeferredDestroyEndsTheContactAtTheEndOfTheFrame) {
  auto* list = survivor->AddComponent<TouchList>();
  // The list was added after the contact began, so it needs one more stay call to pick up the
  // leaver.
  Frames(1);
  Ref<Collider> kept = list->touched.at(0);
  Take();
  Destroy(leaver);
  // Destroy by itself makes no call; the object is still there for the coming step.
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"s TriggerStay l", "l TriggerStay s", "s TriggerExit l"}))
      << "it takes part until the frame ends";
  EXPECT_TRUE(kept.IsMissing());
  // TouchList removes the entry by comparing with the collider it is handed, so the exit call has
  // to come while that collider can still be used.
  EXPECT_TRUE(list->touched.empty());
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsLifetimeTest, ImmediateDestroyEndsTheContactAtOnce) {
  // Taken before the destruction, to check that a reference held elsewhere notices it.
  Ref<Collider> kept(&ColliderOf(leaver));
  DestroyImmediate(leaver);
  EXPECT_EQ(Take(), (Strings{"s TriggerExit l"}));
  EXPECT_TRUE(kept.IsMissing());
  Frames(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsLifetimeTest, DestroyingTheColliderAloneEndsTheContact) {
  Destroy(&ColliderOf(leaver));
  Frames(1);
  // The destruction is deferred, so the frame logs its stay calls first; only the last entry
  // matters here.
  EXPECT_EQ(Take().back(), "s TriggerExit l");
  Frames(1);
  EXPECT_TRUE(Take().empty()) << "the object lives on without its collider";
}

TEST_F(PhysicsLifetimeTest, DestroyingTheSurvivorToo) {
  DestroyImmediate(leaver);
  // The contact ended with the first destruction, so removing the second side must not produce
  // another exit.
  DestroyImmediate(survivor);
  EXPECT_EQ(Take(), (Strings{"s TriggerExit l"}));
  Frames(1);
  EXPECT_EQ(Physics2D::Instance().touchingCount(), 0u);
}

TEST_F(PhysicsLifetimeTest, ExitHandlerThatDestroysTheLeaverAtOnce) {
  // Reaches left to x 1.2, into the leaver, which ends at 1.5. It is 2 from the survivor with
  // radii adding up to 1.8, so those two do not touch.
  Circle("o", {2, 0}, 0.8f, true);  // touches the leaver too
  Frames(1);
  Take();
  RecorderOf(survivor).react = [this](std::string_view call, Collider&) {
    // The survivor's exit comes first and destroys the leaver while the exit to "o" is still due,
    // so the remaining exits must be checked again after each handler.
    if (call == "TriggerExit") DestroyImmediate(leaver);
  };
  ColliderOf(leaver).SetEnabled(false);
  EXPECT_EQ(Take(), (Strings{"s TriggerExit l"})) << "o's exit cannot name a collider that is gone";
  Frames(1);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Physics2D::Instance().touchingCount(), 0u);
}

// ---- handlers that act ----

using PhysicsHandlerTest = PhysicsTest;

TEST_F(PhysicsHandlerTest, EnterHandlerDestroysTheOtherAtOnce) {
  GameObject* bullet = Circle("bullet", {0, 0}, 0.2f, true);
  GameObject* enemy = Box("enemy", {5, 0}, {1, 1}, false);
  RecorderOf(bullet).react = [](std::string_view call, Collider& other) {
    if (call == "TriggerEnter") DestroyImmediate(&other.gameObject());
  };
  MoveTo(enemy, {0.5f, 0});
  Frames(1);
  // The exit is logged from within the enter handler, as soon as the enemy is destroyed. The
  // enemy's own enter and both stay calls are then dropped.
  EXPECT_EQ(Take(), (Strings{"bullet TriggerEnter enemy", "bullet TriggerExit enemy"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsHandlerTest, EnterHandlerDestroysItsOwnObjectAtOnce) {
  GameObject* bullet = Circle("bullet", {5, 0}, 0.6f, true);
  Box("enemyA", {-0.5f, 0}, {0.5f, 0.5f}, false);
  Box("enemyB", {0.5f, 0}, {0.5f, 0.5f}, false);
  RecorderOf(bullet).react = [bullet](std::string_view call, Collider&) {
    if (call == "TriggerEnter") DestroyImmediate(bullet);
  };
  // A radius of 0.6 reaches both enemies, whose near edges are 0.25 from the centre. Two pairs are
  // due in this step, and the bullet is gone after the first call of the first.
  MoveTo(bullet, {0, 0});
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"bullet TriggerEnter enemyA"})) << "no exit for a side that never entered";
  Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsHandlerTest, StayHandlerDeactivatesItselfLikeAPooledBullet) {
  // Created before the bullet, so the bullet's stay is the last of the four calls and nothing is
  // left to drop when its handler deactivates it. Only the enemy gets an exit, since the bullet is
  // inactive by then.
  GameObject* enemy = Box("enemy", {0, 0}, {1, 1}, false);
  GameObject* bullet = Circle("bullet", {0, 0}, 0.2f, true);
  RecorderOf(bullet).react = [bullet](std::string_view call, Collider&) {
    if (call == "TriggerStay") bullet->SetActive(false);
  };
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"enemy TriggerEnter bullet", "bullet TriggerEnter enemy", "enemy TriggerStay bullet",
                             "bullet TriggerStay enemy", "enemy TriggerExit bullet"}));
  // The handler is still set and will deactivate the bullet again in the next frame, so just the
  // first call is compared.
  bullet->SetActive(true);
  Frames(1);
  EXPECT_EQ(TakeFirst(), "enemy TriggerEnter bullet");
  (void)enemy;
}

TEST_F(PhysicsHandlerTest, DeferredDestroyInAHandlerEndsTheContactWithTheFrame) {
  GameObject* bullet = Circle("bullet", {0, 0}, 0.2f, true);
  GameObject* enemy = Box("enemy", {0, 0}, {1, 1}, false);
  RecorderOf(bullet).react = [](std::string_view call, Collider& other) {
    if (call == "TriggerEnter") Destroy(&other.gameObject());
  };
  Frames(1);
  // Unlike DestroyImmediate, Destroy lets the rest of the step go on: the enemy still gets its
  // enter and both sides their stay before the single exit.
  EXPECT_EQ(Take(), (Strings{"bullet TriggerEnter enemy", "enemy TriggerEnter bullet", "bullet TriggerStay enemy",
                             "enemy TriggerStay bullet", "bullet TriggerExit enemy"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(GameObject::FindGlobal("enemy"));
  (void)enemy;
}

TEST_F(PhysicsHandlerTest, AHandlerThatDeactivatesTheOtherStopsTheRestOfThePairsCalls) {
  GameObject* a = Circle("a", {0, 0}, 1, true);
  GameObject* b = Circle("b", {5, 0}, 1, true);
  Strings second;
  // A second recorder on the same object with its own log. It shows that the stop also applies
  // between components of one side, not just between the two sides.
  a->AddComponent<ContactRecorder>(second);
  RecorderOf(a).react = [b](std::string_view call, Collider&) {
    if (call == "TriggerEnter") b->SetActive(false);
  };
  MoveTo(b, {1, 0});
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a TriggerEnter b", "a TriggerExit b"}));
  // This component gets an exit without having had an enter, so a handler must not count on the
  // two being matched.
  EXPECT_EQ(second, (Strings{"a TriggerExit b"})) << "no enter or stay after the pair ended";
}

TEST_F(PhysicsHandlerTest, ExitHandlerDisablesTheOtherSide) {
  GameObject* a = Circle("a", {0, 0}, 1, true);
  GameObject* b = Circle("b", {1, 0}, 1, true);
  Frames(1);
  Take();
  // Set once the pair is touching. Deactivating "b" here must not give "a" a second exit either,
  // as its exit has already been made.
  RecorderOf(a).react = [b](std::string_view call, Collider&) {
    if (call == "TriggerExit") b->SetActive(false);
  };
  MoveTo(b, {5, 0});
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a TriggerExit b"})) << "b's exit is not made once it is inactive";
}

TEST_F(PhysicsHandlerTest, HandlerThatDestroysEveryoneAroundIt) {
  GameObject* bomb = Circle("bomb", {0, 0}, 3, true);
  // Crates sit at x -2.5 to 2.5, one apart with radius 0.4, so all lie inside the bomb's radius of
  // 3 and none touches another.
  for (int i = 0; i < 6; ++i) Circle("crate" + std::to_string(i), {static_cast<float>(i) - 2.5f, 0}, 0.4f, false);
  RecorderOf(bomb).react = [](std::string_view call, Collider&) {
    // Destroying a crate that has entered calls this function again with the exit. Returning here
    // keeps that nested call from starting another round of destruction.
    if (call != "TriggerEnter") return;
    std::vector<Collider*> hit;
    Physics2D::OverlapCircle({0, 0}, 3, hit);
    // The query fills the list before anything is destroyed. Each crate has one collider, so no
    // entry belongs to an object destroyed earlier in the loop.
    for (Collider* c : hit)
      if (c->gameObject().name != "bomb") DestroyImmediate(&c->gameObject());
  };
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"bomb TriggerEnter crate0", "bomb TriggerExit crate0"}))
      << "the other crates are gone before their pairs began";
  Frames(1);
  // Checks the contact records too, since a leftover pair need not show up as a call.
  EXPECT_EQ(Physics2D::Instance().touchingCount(), 0u);
  EXPECT_TRUE(Take().empty());
  (void)bomb;
}

}  // namespace
