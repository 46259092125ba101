// Teammates: following, catching up on a free spot, choosing and shooting
// targets, their pace with the run's buffs, walls, and death.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/AiGun.h"
#include "combat/FreeSpot.h"
#include "combat/RougeTest.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"

namespace {

// Builds on a level that has a player but no enemies. Enemies are made passive and very tough,
// weapons are fixed, and positions are given relative to the player, so that each test depends on
// the one behaviour it sets up.
class TeammateTest : public RougeTest {
 protected:
  // An enemy at `at` that never fires back and never dies of a few hits.
  Enemy& QuietEnemyAt(engine::Vector2 at) {
    Enemy& e = SpawnEnemyAt(at);
    e.atkCheckDis = 0;
    e.moveSpeed = 0;
    e.HPmax = 1 << 20;
    e.SetHP(e.HPmax);
    return e;
  }
  // A steady shot: no aim error, a rifle.
  void Steady(Teammate& tm) {
    // The weapon has to be set before the interval, which is computed from it.
    tm.atkDeviation = 0;
    tm.useWeapon = ItemDicManager::instance->GetGunByIndex(101);
    tm.atkInterval = AiGun::AtkInterval(*tm.useWeapon, 1);
  }
  // Moves the teammate at once, without walking. The offset is from where the player stands now,
  // so it does not follow later movement.
  void Place(Teammate& tm, engine::Vector3 offset) { tm.transform().SetPosition(PlayerAt() + offset); }
};

TEST_F(TeammateTest, LeftFarBehindItAppearsBesideThePlayerInARandomQuadrant) {
  Teammate& tm = AddTeammate();
  int quadrants[4] = {};
  for (int i = 0; i < 40; ++i) {
    Place(tm, {30, 0, 0});
    Frames(1);
    const engine::Vector3 d = tm.transform().position() - PlayerAt();
    // A catch-up lands 1.5 to 5 units away on each axis. The lower bound is eased to 1.3 because
    // the teammate may already take a step in the same frame.
    EXPECT_GE(std::fabs(d.x), 1.5f - 0.2f) << i;  // a frame's step towards the player at most
    EXPECT_LE(std::fabs(d.x), 5.0f) << i;
    EXPECT_GE(std::fabs(d.y), 1.5f - 0.2f) << i;
    EXPECT_LE(std::fabs(d.y), 5.0f) << i;
    // Packs the two signs into an index: 1 for right of the player plus 2 for above. Down-left is
    // 0 and up-right is 3.
    ++quadrants[(d.x > 0 ? 1 : 0) + (d.y > 0 ? 2 : 0)];
  }
  // With four equally likely quadrants, the chance that 40 catch-ups miss one is about 4 in
  // 100,000.
  for (int q : quadrants) EXPECT_GT(q, 0) << "every quadrant comes up";
}

TEST_F(TeammateTest, ACatchUpNeverLandsInsideOrBehindAWall) {
  Teammate& tm = AddTeammate();
  const engine::Vector3 at = PlayerAt();
  // A wall two units east of the player, the whole height of the reach.
  AddWall({at.x + 2.5f, at.y}, {1, 14});
  Frames(1);
  for (int i = 0; i < 40; ++i) {
    Place(tm, {-30, 0, 0});
    Frames(1);
    const engine::Vector3 p = tm.transform().position();
    // The wall is centred 2.5 units east and is 1 wide, so its near face is at +2. The body's
    // centre must stay a further body radius short of that.
    EXPECT_LT(p.x, at.x + 2.0f - FreeSpot::kBodyRadius + 0.01f) << "landed in or beyond the wall: " << p.x - at.x;
    // The x limit alone would not prove a clear way, so the path from the player to the landing
    // spot is tested too.
    EXPECT_TRUE(FreeSpot::Reachable(at.xy(), p.xy()));
  }
}

TEST_F(TeammateTest, CloseToThePlayerItStandsButStillShoots) {
  Teammate& tm = AddTeammate();
  Steady(tm);
  Place(tm, {1, 0, 0});
  Enemy& e = QuietEnemyAt((PlayerAt() + engine::Vector3{1, 5, 0}).xy());
  const engine::Vector3 before = tm.transform().position();
  Frames(120);
  // Compared exactly: at one unit from the player it must not drift at all in 120 frames, while
  // the enemy's lost HP shows that it kept firing.
  EXPECT_EQ(tm.transform().position(), before);
  EXPECT_LT(e.HP(), e.HPmax);
}

TEST_F(TeammateTest, FarFromThePlayerOrWithNoEnemyItNeverFires) {
  Teammate& tm = AddTeammate();
  Steady(tm);
  Frames(180);
  EXPECT_EQ(tm.haveShotNum, 0) << "no enemy on the map";
  // Nine units from the player, held there, an enemy three units from it.
  tm.moveSpeedRatio = 0;
  tm.StartReset();
  Place(tm, {0, 9, 0});
  Enemy& e = QuietEnemyAt((PlayerAt() + engine::Vector3{0, 12, 0}).xy());
  Frames(180);
  // Rules out the simple explanation that it saw nothing: it has a target three units away and
  // holds fire because the player is nine units off.
  EXPECT_TRUE(tm.atkTarget.Get()) << "the enemy is in its own reach";
  EXPECT_EQ(tm.haveShotNum, 0);
  EXPECT_EQ(e.HP(), e.HPmax);
}

// The run's fire-rate ratio and the seconds expected between shots: 1.2 / 1.1 is about 1.09.
struct PaceCase {
  float shotSpeedRatio;
  float interval;
};

TEST_F(TeammateTest, ASniperFiresEvery1point2SecondsFasterWithTheRunsFireRate) {
  for (const PaceCase c : {PaceCase{1, 1.2f}, PaceCase{1.1f, 1.2f / 1.1f}}) {
    // Set before the teammate is added, so the ratio is already in place whenever the teammate
    // reads it.
    RougeManager::instance->teammateShotSpeedRatio = c.shotSpeedRatio;
    Teammate& tm = AddTeammate();
    tm.useWeapon = ItemDicManager::instance->GetGunByIndex(401);
    tm.atkInterval = AiGun::AtkInterval(*tm.useWeapon, 1);
    Place(tm, {1, 0, 0});
    Enemy& e = QuietEnemyAt((PlayerAt() + engine::Vector3{1, 4, 0}).xy());
    // Advances one frame at a time and stops at the first shot, so that shotInterval is read for
    // that shot. If none comes within 60 frames, the assertion below ends the test.
    for (int i = 0; i < 60 && tm.haveShotNum == 0; ++i) Frames(1);
    ASSERT_EQ(tm.haveShotNum, 1);
    EXPECT_NEAR(tm.shotInterval, c.interval, 1e-4f) << c.shotSpeedRatio;
    // Removes both the enemy and the teammate, so the next ratio is measured with a fresh pair and
    // no leftover target.
    engine::Destroy(&e.gameObject());
    tm.Hurt(1 << 20, CharacterType::Enemy);
    Frames(1);
  }
}

TEST_F(TeammateTest, ItsBulletsPassThroughThePlayer) {
  Teammate& tm = AddTeammate();
  Steady(tm);
  // Teammate, player and enemy stand on one line at x offsets -2, 0 and 4, so shots at the enemy
  // have to cross the player.
  Place(tm, {-2, 0, 0});
  player().muteki = false;
  Enemy& e = QuietEnemyAt((PlayerAt() + engine::Vector3{4, 0, 0}).xy());
  const int hp = player().HP();
  Frames(180);
  EXPECT_LT(e.HP(), e.HPmax) << "the shots went on through the dog";
  EXPECT_EQ(player().HP(), hp);
}

TEST_F(TeammateTest, WallsStopItAsTheyStopThePlayer) {
  Teammate& tm = AddTeammate();
  const engine::Vector3 at = PlayerAt();
  AddWall({at.x + 4, at.y}, {1, 6});
  Place(tm, {7, 0, 0});
  Frames(180);
  // The wall covers x offsets 3.5 to 4.5 and the teammate starts at 7, on its far side. Staying at
  // 4.9 or more means its body was stopped at the far face.
  EXPECT_GE(tm.transform().position().x, at.x + 4.5f + 0.4f) << "walked into or through the wall";
}

TEST_F(TeammateTest, PressedIntoAWallAtACornerItStepsBackOut) {
  Teammate& tm = AddTeammate();
  const engine::Vector3 at = PlayerAt();
  // The wall's corner a little inside its body, diagonally: no side box touches it.
  engine::GameObject* wall = AddWall({at.x + 2.5f, at.y + 2.5f}, {2, 2});
  Place(tm, {1.2f, 1.2f, 0});
  Frames(30);
  const engine::Vector2 p = tm.transform().position().xy();
  // The wall is 2 by 2, so taking 1 off each coordinate of its centre gives the corner nearest the
  // player, at offset 1.5, 1.5.
  const engine::Vector2 corner = wall->transform().position().xy() - engine::Vector2{1, 1};
  // It starts 0.3 from the corner on each axis, a distance of about 0.42. Ending at 0.44 or more
  // therefore requires a push outwards; standing still would fail.
  EXPECT_GE(engine::Vector2::Distance(p, corner), 0.45f - 0.01f);
}

TEST_F(TeammateTest, ItDiesOutOfTheLevelAndTheEnemiesForgetIt) {
  Teammate& tm = AddTeammate();
  engine::Ref<Teammate> ref(&tm);
  tm.Hurt(1 << 20, CharacterType::Enemy);
  // The list is emptied within the Hurt call itself, while the object only goes with the next
  // frame.
  EXPECT_TRUE(rouge_->teammatesList.empty());
  Frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(TeammateTest, CarriedTeammatesKeepTheirPlacesUnlessAWallStandsThere) {
  Teammate& kept = AddTeammate();
  Teammate& moved = AddTeammate();
  const engine::Vector3 at = PlayerAt();
  AddWall({at.x, at.y + 3}, {2, 2});
  Frames(1);
  // The offsets are relative to the player. The second one is the very centre of the wall, so that
  // teammate must be given another spot, while the first has to land exactly on its offset.
  rouge_->TakeOverTeammates({{&kept, {2, -2, 0}}, {&moved, {0, 3, 0}}});
  EXPECT_EQ(kept.transform().position(), at + engine::Vector3(2, -2, 0));
  EXPECT_TRUE(FreeSpot::Reachable(at.xy(), moved.transform().position().xy()));
  // Both were in the list already, so taking them over must not enter them twice.
  EXPECT_EQ(rouge_->teammatesList.size(), 2u);
  EXPECT_EQ(kept.transform().parent(), rouge_->teammateInsT);
}

}  // namespace
