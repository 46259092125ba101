// Colliders follow their object's world transform: position, z rotation, lossy
// scale, and every ancestor's.
#include <gtest/gtest.h>

#include "PhysicsTest.h"

using namespace engine;

namespace {

using PhysicsTransformTest = PhysicsTest;

// Probe points lie about 0.1 or more from the expected edge, well beyond the probe's 0.01, so
// rounding cannot flip a result.
struct OutlineCase {
  const char* name;
  bool circle;
  Vector2 offset;
  float rotation;
  Vector3 scale;
  Vector2 inside, outside;  // points a tiny probe finds and misses
};

class PhysicsOutlines : public PhysicsTest, public ::testing::WithParamInterface<OutlineCase> {};

// A 4 x 1 box or a circle of radius 1 at (10, 0).
TEST_P(PhysicsOutlines, FollowRotationScaleAndOffset) {
  const OutlineCase& c = GetParam();
  GameObject* g = c.circle ? Circle("shape", {10, 0}, 1, true) : Box("shape", {10, 0}, {4, 1}, true);
  ColliderOf(g).offset = c.offset;
  g->transform().SetLocalEulerZ(c.rotation);
  g->transform().SetLocalScale(c.scale);
  EXPECT_EQ(Overlapping(c.inside, 0.01f), Strings{"shape"});
  EXPECT_TRUE(Overlapping(c.outside, 0.01f).empty());
}

// The offset is scaled and turned with the object. TurnedOffset moves the box centre to (10, 1),
// so it spans y from -1 to 3 and misses -1.2, which a box without its offset would cover. Mirrored
// puts the centre at x = 9, so 12.5 would be hit only if the offset kept its sign. A circle stays
// round and takes the larger axis: scale (2, 0.5) gives radius 2.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsOutlines,
    ::testing::Values(OutlineCase{"Plain", false, {}, 0, {1, 1, 1}, {11.9f, 0}, {10, 0.6f}},
                      OutlineCase{"Turned", false, {}, 90, {1, 1, 1}, {10, 1.9f}, {11.9f, 0}},
                      OutlineCase{"TurnedOffset", false, {1, 0}, 90, {1, 1, 1}, {10, 2.9f}, {10, -1.2f}},
                      OutlineCase{"Stretched", false, {}, 0, {1, 3, 1}, {10, 1.4f}, {10, 1.6f}},
                      OutlineCase{"Mirrored", false, {1, 0}, 0, {-1, 1, 1}, {7.1f, 0}, {12.5f, 0}},
                      OutlineCase{"CircleScaled", true, {}, 0, {2, 0.5f, 1}, {10, 1.9f}, {10, 2.1f}},
                      OutlineCase{"CircleOffsetScaled", true, {1, 0}, 0, {2, 2, 1}, {13.9f, 0}, {9.9f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTransformTest, ChildCollidersFollowTheirParent) {
  GameObject* fighter = GameObject::Create("fighter");
  Box("side", {1, 0}, {0.2f, 1}, true, fighter);
  GameObject* wall = Box("wall", {0, 5}, {1, 1}, false);
  ColliderOf(wall).isStatic = true;
  // A first frame without events shows that the later ones come from moving the parent.
  Frames(1);
  EXPECT_TRUE(Take().empty());

  fighter->transform().SetPosition({-1, 5});  // the side box's own transform never changes
  Frames(1);
  EXPECT_EQ(TakeFirst(), "side TriggerEnter wall");

  fighter->transform().SetLocalEulerZ(180);  // swings the side box to x = -2
  Frames(1);
  EXPECT_EQ(TakeFirst(), "side TriggerExit wall");

  // The half turn is undone first: with it still on, the shorter arm would end at x = -1.5, clear
  // of the wall's left edge at -0.5.
  fighter->transform().SetLocalEulerZ(0);
  fighter->transform().SetLocalScale({0.5f, 1, 1});  // pulls it in to x = -0.5
  Frames(1);
  EXPECT_EQ(TakeFirst(), "side TriggerEnter wall");
}

TEST_F(PhysicsTransformTest, ReparentingWithoutKeepingTheWorldPoseMovesTheCollider) {
  GameObject* left = GameObject::Create("left");
  GameObject* right = GameObject::Create("right");
  left->transform().SetPosition({-10, 0});
  right->transform().SetPosition({10, 0});
  GameObject* box = Box("box", {-10, 0}, {1, 1}, true, left);
  Circle("target", {10, 0}, 0.5f, true);
  Frames(1);
  // Passing false keeps the local pose. The box sits exactly on left, so its local position is
  // zero and it lands on the target at (10, 0).
  box->SetParent(right, false);
  Frames(1);
  EXPECT_EQ(TakeFirst(), "box TriggerEnter target");
}

}  // namespace
