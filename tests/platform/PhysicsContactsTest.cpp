// Contact calls: which kind, in what order, every step, and what stops them.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "PhysicsTest.h"

using namespace engine;

namespace {

// Moves colliders in and out of contact, steps the world with Frames and compares the log written
// by the objects' ContactRecorders. Take empties that log, so an expectation sees just the calls
// made since the take before it, and a bare Take() throws away the calls of a setup. Most
// comparisons are of whole lists, so the order in which a test creates its objects is part of what
// it checks. Positions and sizes are chosen so that a small move crosses the touching distance.
struct PairCase {
  const char* name;
  bool aTrigger, bTrigger;
  const char* kind;  // "Trigger" or "Collision"
};

class PhysicsPairKinds : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PhysicsPairKinds, EnterStayExitInOrder) {
  const PairCase& c = GetParam();
  const std::string k = c.kind;
  Box("a", {0, 0}, {2, 2}, c.aTrigger);
  // The box reaches 1 from its centre and the circle 0.5, so on the x axis they touch up to 1.5
  // apart: 5 is clear, 1.2 overlaps and 1.6 leaves a gap of 0.1.
  GameObject* b = Circle("b", {5, 0}, 0.5f, c.bTrigger);
  Frames(1);
  EXPECT_TRUE(Take().empty());

  MoveTo(b, {1.2f, 0});
  Frames(1);
  // The step that begins a contact makes both enter calls and then both stay calls, so the first
  // stay does not wait for the next step.
  EXPECT_EQ(Take(), (Strings{"a " + k + "Enter b", "b " + k + "Enter a", "a " + k + "Stay b", "b " + k + "Stay a"}));
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a " + k + "Stay b", "b " + k + "Stay a"}));

  MoveTo(b, {1.6f, 0});
  Frames(1);
  // The step that finds the pair apart makes exit calls with no stay before them.
  EXPECT_EQ(Take(), (Strings{"a " + k + "Exit b", "b " + k + "Exit a"}));
  Frames(2);
  EXPECT_TRUE(Take().empty());
}

// One trigger is enough to make the calls trigger calls. The mixed case runs both ways round, so
// the flag has to count on the earlier and on the later collider.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsPairKinds,
                         ::testing::Values(PairCase{"TriggerTrigger", true, true, "Trigger"},
                                           PairCase{"TriggerSolid", true, false, "Trigger"},
                                           PairCase{"SolidTrigger", false, true, "Trigger"},
                                           PairCase{"SolidSolid", false, false, "Collision"}),
                         [](const auto& info) { return std::string(info.param.name); });

using PhysicsContactsTest = PhysicsTest;

TEST_F(PhysicsContactsTest, StayEveryStepAndTheListHoldsTheColliderOnce) {
  GameObject* side = Box("side", {0, 0}, {1, 1}, true);
  auto* list = side->AddComponent<TouchList>();
  // The wall covers x from 0 to 1 and "side" ends at 0.5, so they overlap in all ten frames.
  // TouchList is called each time but adds only a collider it does not hold yet.
  GameObject* wall = Box("wall", {0.5f, 0}, {1, 4}, false);
  Frames(10);
  const Strings log = Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "side TriggerStay wall"), 10);
  EXPECT_EQ(std::count(log.begin(), log.end(), "side TriggerEnter wall"), 1);
  ASSERT_EQ(list->touched.size(), 1u);
  EXPECT_EQ(list->touched[0].Get(), &ColliderOf(wall));

  // At 3 the box starts at x 2.5, well past the wall's edge at 1.
  MoveTo(side, {3, 0});
  Frames(1);
  EXPECT_TRUE(list->touched.empty()) << "moving out ends the contact";
}

TEST_F(PhysicsContactsTest, PairsAreReportedInCreationOrder) {
  GameObject* first = Circle("first", {0, 0}, 1, true);
  GameObject* second = Circle("second", {10, 0}, 1, true);
  GameObject* probe = Circle("probe", {5, 5}, 1, true);
  Frames(1);
  // The probe moves first although it was created last, so neither the order of moves nor that of
  // arrival can explain the expected log. It ends 1.1 from each of the others, within the touching
  // distance of 2, while those two are 2.2 apart and make no pair.
  MoveTo(probe, {5, 0});
  MoveTo(first, {3.9f, 0});
  MoveTo(second, {6.1f, 0});
  Frames(1);
  // Calls are grouped by pair: the first pair gets its enters and stays before the second pair
  // gets its enters.
  EXPECT_EQ(Take(), (Strings{"first TriggerEnter probe", "probe TriggerEnter first", "first TriggerStay probe",
                             "probe TriggerStay first", "second TriggerEnter probe", "probe TriggerEnter second",
                             "second TriggerStay probe", "probe TriggerStay second"}));
}

TEST_F(PhysicsContactsTest, BoxesTouchAtTheirEdgesButNotAcrossAGap) {
  Box("a", {0, 0}, {2, 2}, true);
  // Half widths of 1 put both edges at exactly x = 1. The later move to 2.02 opens a gap of 0.02,
  // which already ends the contact.
  GameObject* b = Box("b", {2, 0}, {2, 2}, true);
  Frames(1);
  EXPECT_EQ(Take().size(), 4u) << "sharing an edge counts as touching";
  MoveTo(b, {2.02f, 0});
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a TriggerExit b", "b TriggerExit a"})) << "boxes have no skin";
}

TEST_F(PhysicsContactsTest, CollidersOfOneObjectNeverTouchEachOther) {
  GameObject* g = Box("g", {0, 0}, {2, 2}, true);
  // Added by hand because the Circle helper would create a second object.
  g->AddComponent<CircleCollider2D>()->isTrigger = true;
  Frames(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsContactsTest, PausedTimeHasNoContacts) {
  GameObject* a = Circle("a", {0, 0}, 1, true);
  GameObject* b = Circle("b", {5, 0}, 1, true);
  Frames(1);
  Time::SetTimeScale(0);
  MoveTo(b, {1, 0});
  Frames(3);
  EXPECT_TRUE(Take().empty());
  // The overlap made during the pause is undone before time runs again, so the later enter must
  // come from the new move and not from something remembered.
  MoveTo(b, {5, 0});
  Frames(1);
  MoveTo(b, {1, 0});
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(TakeFirst(), "a TriggerEnter b") << "contacts resume with time";
  Time::SetTimeScale(0);
  // The pair is in contact when time stops here. Its exit is held back, not lost: the first step
  // after the pause makes it.
  MoveTo(a, {-9, 0});
  Frames(2);
  EXPECT_TRUE(Take().empty()) << "not even an exit while paused";
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a TriggerExit b", "b TriggerExit a"}));
}

TEST_F(PhysicsContactsTest, OutlineChangesTakeEffect) {
  GameObject* a = Circle("a", {0, 0}, 0.5f, true);
  GameObject* b = Box("b", {3, 0}, {1, 1}, false);
  Frames(1);
  // The box begins at x 2.5, so a radius of 2.6 just reaches it without either object moving.
  a->GetComponent<CircleCollider2D>()->radius = 2.6f;
  Frames(1);
  EXPECT_EQ(TakeFirst(), "a TriggerEnter b");
  // The offset shifts the box to 4.5..5.5, out of reach again, while its object stays at 3.
  b->GetComponent<BoxCollider2D>()->offset = {2, 0};
  Frames(1);
  EXPECT_EQ(TakeFirst(), "a TriggerExit b");
}

// ---- layers ----

TEST_F(PhysicsContactsTest, IgnoredLayersDoNotTouchEitherWay) {
  GameObject* a = Circle("a", {0, 0}, 1, true);
  GameObject* b = Circle("b", {1, 0}, 1, true);
  // The control: "c" is 1.5 from "a" and touches it, but 2.5 from "b" and does not. Its layer is
  // not ignored, so calls for this pair show that contacts still work.
  GameObject* c = Circle("c", {-1.5f, 0}, 1, true);
  a->layer = 3;
  b->layer = 5;
  c->layer = 4;
  // The layers are given in the opposite order to the objects' creation, since the setting must
  // hold for both orders.
  Physics2D::IgnoreLayerCollision(5, 3);
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a TriggerEnter c", "c TriggerEnter a", "a TriggerStay c", "c TriggerStay a"}));
}

TEST_F(PhysicsContactsTest, IgnoringWhileTouchingEndsAndRestoringBegins) {
  GameObject* a = Circle("a", {0, 0}, 1, true);
  GameObject* b = Circle("b", {1, 0}, 1, true);
  a->layer = 8;
  b->layer = 9;
  Frames(1);
  Take();
  // Neither object moves in this test, so the change of the layer setting alone must end the
  // contact.
  Physics2D::IgnoreLayerCollision(8, 9);
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a TriggerExit b", "b TriggerExit a"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());
  // Passing false lifts the rule, and the swapped arguments must still find the one set above.
  Physics2D::IgnoreLayerCollision(9, 8, false);
  Frames(1);
  EXPECT_EQ(TakeFirst(), "a TriggerEnter b");
}

TEST_F(PhysicsContactsTest, MovingAnObjectToAnIgnoredLayerEndsItsContacts) {
  GameObject* a = Circle("a", {0, 0}, 1, true);
  GameObject* b = Circle("b", {1, 0}, 1, true);
  Physics2D::IgnoreLayerCollision(0, 7);
  Frames(1);
  Take();
  b->layer = 7;
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"a TriggerExit b", "b TriggerExit a"}));
  // Ignoring 0 with 7 says nothing about 7 with 7, so the pair may touch again once both are on
  // layer 7.
  a->layer = 7;
  Frames(1);
  EXPECT_EQ(TakeFirst(), "a TriggerEnter b");
}

TEST_F(PhysicsContactsTest, LayersOutsideTheRangeAreReported) {
  // 32 is the first number past the range.
  Physics2D::IgnoreLayerCollision(2, 32);
  EXPECT_TRUE(Log::Contains("must both be in 0..31"));
  GameObject* a = Circle("odd", {0, 0}, 1, true);
  GameObject* b = Circle("b", {1, 0}, 1, true);
  Frames(1);
  Take();
  a->layer = -1;
  // "b" moves to layer 1, so this rule can end the contact only if the collider with layer -1 is
  // treated as being on layer 0.
  Physics2D::IgnoreLayerCollision(0, 1);
  b->layer = 1;
  Frames(1);
  EXPECT_TRUE(Log::Contains("object \"odd\" has layer -1, outside 0..31; its collider acts on layer 0"));
  EXPECT_EQ(Take(), (Strings{"odd TriggerExit b", "b TriggerExit odd"})) << "it acts on layer 0, which ignores 1";
}

// ---- static colliders ----

TEST_F(PhysicsContactsTest, StaticCollidersTouchOnlyMovingOnes) {
  GameObject* wallA = Box("wallA", {0, 0}, {2, 2}, false);
  GameObject* wallB = Box("wallB", {1, 0}, {2, 2}, false);
  ColliderOf(wallA).isStatic = true;
  ColliderOf(wallB).isStatic = true;
  GameObject* fighter = Circle("fighter", {5, 0}, 0.5f, true);
  Frames(2);
  EXPECT_TRUE(Take().empty()) << "two static colliders never make a pair";
  // The circle now starts at x 1.7, inside wallB, which ends at 2, but clear of wallA, which ends
  // at 1.
  MoveTo(fighter, {2.2f, 0});
  Frames(1);
  EXPECT_EQ(Take(), (Strings{"wallB TriggerEnter fighter", "fighter TriggerEnter wallB", "wallB TriggerStay fighter",
                             "fighter TriggerStay wallB"}));
  // Here wallA covers 2..4 and meets the circle, which ends at 2.7. The log also holds stay calls
  // with wallB, so the test searches for the one call it needs.
  MoveTo(wallA, {3, 0});
  Frames(1);
  const Strings log = Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "fighter TriggerEnter wallA"), log.end()) << "a static one may still move";
}

TEST_F(PhysicsContactsTest, ClearingTheStaticFlagLetsFormerlyStaticCollidersMeet) {
  GameObject* a = Box("a", {0, 0}, {2, 2}, true);
  GameObject* b = Box("b", {1, 0}, {2, 2}, true);
  ColliderOf(a).isStatic = true;
  ColliderOf(b).isStatic = true;
  Frames(1);
  EXPECT_TRUE(Take().empty());
  // Clearing one flag is enough, as only a pair with both colliders static is left out.
  ColliderOf(a).isStatic = false;
  Frames(1);
  EXPECT_EQ(TakeFirst(), "a TriggerEnter b");
}

// ---- overlap queries ----

TEST_F(PhysicsContactsTest, OverlapCircleFindsEnabledCollidersOnMaskedLayersInCreationOrder) {
  // The query circle ends 2 from the origin. "touching" starts at 1.9 and counts, "far" starts at
  // 3.5 and does not. No frame runs in this test, so queries cannot depend on a step having been
  // made.
  GameObject* near = Box("near", {1, 0}, {1, 1}, false);
  Circle("touching", {0, 2.4f}, 0.5f, true);
  Circle("far", {0, 4}, 0.5f, true);
  GameObject* off = Box("off", {-1, 0}, {1, 1}, true);
  GameObject* layered = Circle("layered", {0, -1}, 0.5f, false);
  layered->layer = 6;
  off->SetActive(false);
  EXPECT_EQ(Overlapping({0, 0}, 2), (Strings{"near", "touching", "layered"}));
  // The mask has one bit per layer: clearing bit 6 drops "layered", which was found a line
  // earlier.
  EXPECT_EQ(Overlapping({0, 0}, 2, ~(1u << 6)), (Strings{"near", "touching"}));
  MoveTo(near, {8, 0});
  EXPECT_EQ(Overlapping({0, 0}, 2, 1u << 0), (Strings{"touching"})) << "sees moves made since the last step";
}

TEST_F(PhysicsContactsTest, OverlapCircleRefusesANegativeRadius) {
  Circle("a", {0, 0}, 1, true);
  // Starts with one entry so that the empty check proves the refused call clears the list.
  std::vector<Collider*> found{nullptr};
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, -1, found), 0u);
  EXPECT_TRUE(found.empty());
  EXPECT_TRUE(Log::Contains("OverlapCircle: radius -1"));
}

}  // namespace
