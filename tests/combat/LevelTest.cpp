// Levels: how maps are populated, re-spawns, whom enemies attack, and the
// extraction countdown.
#include <gtest/gtest.h>

#include <map>

#include "combat/CombatLayers.h"
#include "combat/CombatTest.h"
#include "combat/FillBar.h"
#include "combat/LeaveTarget.h"
#include "combat/RewardBox.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/BoxCollider2D.h"
#include "render/TextRenderer.h"

namespace {

// Builds levels from small hand-made plans and checks the spawn counts, free points, targets and
// countdown that result. Row lays points three units apart, MakeLevel turns a plan into level_,
// and the fixture counts children under the level's containers, so the tests see live objects and
// not the plan. The extraction fixture builds a trigger area with a LeaveTarget, moves the player
// in and out of it, and lets time pass with Frames and RunSeconds.
std::vector<engine::Vector2> Row(int n, float y) {
  std::vector<engine::Vector2> points;
  for (int i = 0; i < n; ++i) points.push_back({10.0f + 3 * i, y});
  return points;
}

class LevelTest : public CombatTest {
 protected:
  // A kind with no box gets no key, so comparing with a full map catches a missing kind as well as
  // a wrong count.
  std::map<BoxType, int> Boxes() {
    std::map<BoxType, int> kinds;
    for (size_t i = 0; i < level_->boxInsT->childCount(); ++i)
      ++kinds[level_->boxInsT->GetChild(i)->gameObject().GetComponent<RewardBox>()->boxType];
    return kinds;
  }
  size_t Enemies() { return level_->enemyInsT->childCount(); }
};

TEST_F(LevelTest, AVersionOneMapGetsTwoContainersOfEachKindWhateverItsPoints) {
  LevelPlan plan;
  plan.enemyInsNum = 3;
  plan.enemyPoints = Row(5, 30);
  plan.boxPoints = Row(13, -30);
  MakeLevel(plan);
  const std::map<BoxType, int> expected = {{BoxType::KeyBox, 2}, {BoxType::HealBox, 2}, {BoxType::KeyBox2, 2},
                                           {BoxType::BulletBox, 2}, {BoxType::SupportBox, 2}};
  EXPECT_EQ(Boxes(), expected);
  // Five kinds times two use 10 of the 13 points, which leaves 3 free.
  EXPECT_EQ(level_->emptyBoxPoints.size(), 3u);
  EXPECT_EQ(Enemies(), 3u);
  // Whichever points the enemies drew, the free and the occupied lists must still add up to the
  // five planned.
  EXPECT_EQ(level_->emptyEnemyPoints.size() + level_->insEnemyPoints.size(), 5u);
}

TEST_F(LevelTest, AVersionTwoMapFillsEveryPointOnceAndNeverRespawns) {
  LevelPlan plan;
  plan.version = LevelVersion::Version2;
  // One enemy is asked for but six are expected: in this version the points decide the number.
  plan.enemyInsNum = 1;
  plan.enemyPoints = Row(6, 30);
  plan.boxPoints = Row(9, -30);
  MakeLevel(plan);
  EXPECT_EQ(Enemies(), 6u);
  EXPECT_EQ(level_->boxInsT->childCount(), 9u);
  EXPECT_TRUE(level_->emptyEnemyPoints.empty());
  EXPECT_TRUE(level_->emptyBoxPoints.empty());
  level_->enemyInsT->GetChild(0)->gameObject().GetComponent<Enemy>()->Hurt(100000, CharacterType::Player);
  // Sixteen seconds is past the fifteen a version one map waits, so a replacement would have shown
  // up by now.
  world().RunSeconds(16);
  EXPECT_EQ(Enemies(), 5u);
}

TEST_F(LevelTest, AKilledVersionOneEnemyFreesItsPointAndIsReplacedFifteenSecondsLater) {
  LevelPlan plan;
  plan.enemyInsNum = 2;
  plan.enemyPoints = Row(3, 30);
  plan.boxPoints = Row(10, -30);
  MakeLevel(plan);
  Enemy* victim = level_->enemyInsT->GetChild(0)->gameObject().GetComponent<Enemy>();
  victim->Hurt(100000, CharacterType::Player);
  // The kill is checked after one frame. One of three points was free, and the victim's makes two.
  Frames(1);
  EXPECT_EQ(Enemies(), 1u);
  EXPECT_EQ(level_->emptyEnemyPoints.size(), 2u);
  // This stops just short of fifteen seconds and the next run goes just past it, so the delay is
  // pinned from both sides.
  world().RunSeconds(14.8);
  EXPECT_EQ(Enemies(), 1u);
  world().RunSeconds(0.4);
  EXPECT_EQ(Enemies(), 2u);
  EXPECT_EQ(level_->emptyEnemyPoints.size(), 1u);
}

TEST_F(LevelTest, SpawningWithoutAFreePointIsReported) {
  LevelPlan plan;
  // Two enemies compete for one point: the second is not stacked on the first but left out, with a
  // log message.
  plan.enemyInsNum = 2;
  plan.enemyPoints = Row(1, 30);
  plan.boxPoints = Row(10, -30);
  MakeLevel(plan);
  EXPECT_EQ(Enemies(), 1u);
  EXPECT_TRUE(engine::Log::Contains("生成点不够"));
}

TEST_F(LevelTest, EnemiesTargetThePlayerOnlyWithinReachAndATeammateWinsATie) {
  MakeLevel({});
  engine::GameObject* enemy = engine::GameObject::Create("Spot");
  enemy->transform().SetPosition({6, 0});
  // A reach equal to the distance still counts, while 5.9 falls short and gives null, so the limit
  // is inclusive.
  EXPECT_EQ(level_->EnemyHateCheck(enemy->transform(), 6), &player().transform());
  EXPECT_EQ(level_->EnemyHateCheck(enemy->transform(), 5.9f), nullptr);
  // At {12, 0} it is six units from the spot at {6, 0}, as far as the player, so only the tie rule
  // can decide.
  Enemy& mate = SpawnEnemyAt({12, 0});  // any fighter stands in for a teammate here
  level_->teammatesList.push_back(&mate);
  EXPECT_EQ(level_->EnemyHateCheck(enemy->transform(), 6), &mate.transform());
  EXPECT_EQ(level_->TeammateHateCheck(enemy->transform(), 100), nullptr);  // no listed enemies
}

TEST_F(LevelTest, WithoutStartPointsThePresetStartIsKept) {
  LevelPlan plan;
  plan.startPoints = {};
  // With false the level is left for the test to initialise, because originalPointer has to be set
  // before InitLevel places the player.
  MakeLevel(plan, false);
  engine::GameObject* preset = engine::GameObject::Create("Preset");
  preset->transform().SetPosition({4, 5});
  level_->originalPointer = &preset->transform();
  level_->InitLevel();
  EXPECT_EQ(player().transform().position(), (engine::Vector3{4, 5, 0}));
}

// Adds a 2 by 2 extraction point at {10, 0} to a default level. It covers x from 9 to 11, so the
// origin, where Leave puts the player, is well outside.
class ExtractionTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    MakeLevel({});
    point_ = engine::GameObject::Create("LeavePoint");
    point_->tag = "LeavePoint";
    point_->transform().SetPosition({10, 0});
    auto* area = point_->AddComponent<engine::BoxCollider2D>();
    area->isTrigger = true;
    area->size = {2, 2};
    point_->layer = CombatLayers::kPickup;
    // Bar and text share this child object, so switching it off hides both at once, while the
    // point itself stays active.
    engine::GameObject* display = engine::GameObject::Create("Display", point_);
    target_ = point_->AddComponent<LeaveTarget>();
    target_->targetSlider = display;
    target_->targetSliderValue = display->AddComponent<FillBar>();
    target_->targetSliderText = display->AddComponent<engine::TextRenderer>();
  }
  // Moving the transform is not enough: a frame has to run before the contact with the area is
  // noticed. Leave needs its frame for the same reason.
  void Enter() {
    player().transform().SetPosition({10, 0});
    Frames(1);
  }
  void Leave() {
    player().transform().SetPosition({0, 0});
    Frames(1);
  }
  engine::GameObject* point_ = nullptr;
  LeaveTarget* target_ = nullptr;
  // A DarkZone level that is cleared opens the clear panel.
  static int clears() { return PanelManager::instance->nowOpenPanel == PanelType::GameClearPanel ? 1 : 0; }
};

TEST_F(ExtractionTest, StandingFiveSecondsClearsTheLevelShowingTheCountdown) {
  Enter();
  EXPECT_TRUE(level_->onTarget());
  EXPECT_TRUE(target_->targetSlider->activeSelf());
  // Half of the five seconds gives a fill of 0.5, and the text shows 3 for the roughly 2.5 seconds
  // left. The later run brings the total to 5.05, just past the end.
  world().RunSeconds(2.5);
  EXPECT_NEAR(target_->targetSliderValue->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(target_->targetSliderText->text, "撤离倒计时:3s");
  world().RunSeconds(2.55);
  EXPECT_EQ(clears(), 1);
  EXPECT_TRUE(player().muteki);
  EXPECT_FALSE(level_->onTarget());
}

TEST_F(ExtractionTest, SteppingOutResetsTheCountdownToTheFullFiveSeconds) {
  Enter();
  // Leaving a tenth of a second early makes a kept countdown visible: it would run out soon after
  // the second entry. Instead another 4.9 seconds pass without a clear, and only the last 0.15
  // completes the five.
  world().RunSeconds(4.9);
  Leave();
  EXPECT_FALSE(level_->onTarget());
  EXPECT_EQ(level_->onTargetTime, 0);
  EXPECT_FALSE(target_->targetSlider->activeSelf());
  Enter();
  world().RunSeconds(4.9);
  EXPECT_EQ(clears(), 0);
  world().RunSeconds(0.15);
  EXPECT_EQ(clears(), 1);
}

TEST_F(ExtractionTest, ADeadPlayerInThePointDoesNotCountDown) {
  Enter();
  world().RunSeconds(1);
  // The state is set directly and not through Hurt, so the player stays in the area and nothing
  // but the state can stop the countdown.
  player().nowState = CharacterState::死亡;
  const float t = level_->onTargetTime;
  world().RunSeconds(6);
  // Exact equality is meant: the timer must not move at all, although six more seconds would have
  // been enough to clear the level.
  EXPECT_EQ(level_->onTargetTime, t);
  EXPECT_EQ(clears(), 0);
}

}  // namespace
