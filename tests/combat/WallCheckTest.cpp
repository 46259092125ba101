// Wall checks: which part of a move survives which touched sides, and sliding
// along real walls through the contacts system.
#include <gtest/gtest.h>

#include "combat/Character.h"
#include "combat/CharacterWallCheck.h"
#include "combat/CombatTest.h"
#include "combat/WallCheckBase.h"
#include "engine/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "support/WorldTest.h"
#include "ui/Joystick.h"

namespace {

// The four flags say which sides have a collider in their touched list, and expected is the move
// left over after those sides have had their say.
struct SlideCase {
  const char* name;
  engine::Vector3 move;
  bool left, right, up, down;
  engine::Vector3 expected;
};

// A touched side cancels only movement towards itself: with the right side touched, 1, 1 becomes
// 0, 1, but -1, 0 passes unchanged.
const SlideCase kSlideCases[] = {
    {"right and up, right touched: the vertical part survives", {1, 1, 0}, false, true, false, false, {0, 1, 0}},
    {"left, right touched: not blocked", {-1, 0, 0}, false, true, false, false, {-1, 0, 0}},
    {"down-left into a corner", {-1, -1, 0}, true, false, false, true, {0, 0, 0}},
    {"up, floor touched: not blocked", {0, 1, 0}, false, false, false, true, {0, 1, 0}},
    {"z is never changed", {1, 0, 5}, false, true, false, false, {0, 0, 5}},
    {"zero stays zero with every side touched", {0, 0, 0}, true, true, true, true, {0, 0, 0}},
};

// Fills the touched lists by hand, so the rule is tested without colliders having to meet in the
// physics step.
class WallCheckTableTest : public WorldTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(WallCheckTableTest, CancelsOnlyTheBlockedAxis) {
  const SlideCase& c = GetParam();
  auto* check = engine::GameObject::Create("Check")->AddComponent<CharacterWallCheck>();
  auto* wall = engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider2D>();
  // One wall can stand in for several sides, since only the presence of an entry in a side's list
  // matters here.
  if (c.left) check->leftTouched.push_back(wall);
  if (c.right) check->rightTouched.push_back(wall);
  if (c.up) check->upTouched.push_back(wall);
  if (c.down) check->downTouched.push_back(wall);
  EXPECT_EQ(check->OverWriteMoveDir(c.move), c.expected) << c.name;
  // The two-dimensional overload has to agree with the three-dimensional one, so both are run on
  // every row.
  const engine::Vector2 flat = check->OverWriteMoveDir(c.move.xy());
  EXPECT_EQ(flat, c.expected.xy()) << c.name;
}

// No name generator is given, so the tests are numbered; the row's name appears only in failure
// messages.
INSTANTIATE_TEST_SUITE_P(Cases, WallCheckTableTest, ::testing::ValuesIn(kSlideCases));

class WallCheckTest : public WorldTest {};

TEST_F(WallCheckTest, DestroyedCollidersBlockUntilClearedOut) {
  auto* check = engine::GameObject::Create("Check")->AddComponent<CharacterWallCheck>();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  check->rightTouched.push_back(wall->AddComponent<engine::BoxCollider2D>());
  // Takes effect at once, without a frame in between, so the list still has its entry although the
  // collider is gone.
  engine::DestroyImmediate(wall);
  EXPECT_EQ(check->OverWriteMoveDir(engine::Vector3{1, 0, 0}), (engine::Vector3{0, 0, 0}));
  // Until this call the dead entry counts as a touching wall and cancels the move. Cleaning up is
  // a separate step that OverWriteMoveDir does not do itself.
  check->ClearAllMissing();
  EXPECT_TRUE(check->rightTouched.empty());
  EXPECT_EQ(check->OverWriteMoveDir(engine::Vector3{1, 0, 0}), (engine::Vector3{1, 0, 0}));
}

TEST_F(WallCheckTest, SwitchingASideOffEmptiesItsList) {
  auto* check = engine::GameObject::Create("Check")->AddComponent<CharacterWallCheck>();
  auto* side = engine::GameObject::Create("Side", &check->gameObject())->AddComponent<WallCheckBase>();
  // The side is made a child of the checker and assigned before the first frame, so both links
  // exist when the components start running.
  check->upCollider = side;
  Frames(1);
  check->upTouched.push_back(engine::GameObject::Create("Wall")->AddComponent<engine::BoxCollider2D>());
  // The entry was pushed into the checker's list, not into the side, so a true result shows that
  // the side reads that shared list.
  EXPECT_TRUE(side->OnBoxStay());
  // Switching off has two effects, checked below: the side no longer reports a touch, and its
  // object becomes inactive.
  side->CheckerSwtich(false);
  EXPECT_FALSE(side->OnBoxStay());
  EXPECT_FALSE(side->gameObject().activeSelf());
}

class WallSlideTest : public CombatTest {};

TEST_F(WallSlideTest, ThePlayerSlidesAlongAWallInsteadOfEnteringIt) {
  MakeLevel({});
  // A wall whose left face is at x = 2, long in y.
  AddWall({3, 0}, {2, 20});
  engine::ui::Joystick& stick = MakeStick();
  // A unit-length diagonal, as 0.7071 is about the square root of one half: equal push into the
  // wall and along it.
  stick.SetExternalInput({0.7071f, 0.7071f});
  player().moveJoy = &stick;
  Frames(120);
  const engine::Vector3 at = player().transform().position();
  // The player must stay more than 0.3 short of the face at x = 2. Together with the next two
  // checks this tells sliding apart from passing through, stopping early and sticking.
  EXPECT_LT(at.x, 2.0f - 0.3f);   // kept out of the wall
  EXPECT_GT(at.x, 1.0f);          // but it did walk up to it
  EXPECT_GT(at.y, 5.0f);          // and went on sliding up along it
  ASSERT_NE(player().wallChecker, nullptr);
  EXPECT_EQ(player().wallChecker->rightTouched.size(), 1u);  // one wall, listed once however long it stays
}

}  // namespace
