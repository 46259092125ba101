// World::Activity: what the frames to come would do without input. Still when
// nothing works every frame; then the real time until the next timed step or
// delayed call; never still while an Update, a tween, a step waiting for a
// frame or a condition, a component yet to start or a loading scene is there.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "support/WorldTest.h"
#include "tween/Tweens.h"

using namespace engine;

namespace {

class Quiet : public Component {
 public:
  int value = 0;
  Co WaitGame(float s) {
    co_await WaitForSeconds(s);
    ++value;
  }
  Co WaitReal(float s) {
    co_await WaitForSecondsRealtime(s);
    ++value;
  }
  Co WaitFrame() {
    co_await NextFrame{};
    ++value;
  }
  Co WaitFlag() {
    co_await WaitUntil([this] { return value > 100; });
  }
  void Awake() override { RegisterInvokable("Bump", [this] { ++value; }); }
};

class Busy : public Component {
 public:
  void Update() override {}
};

class LateBusy : public Quiet {
 public:
  void LateUpdate() override {}
};

class HiddenBusy : public Component {
 private:
  void Update() override {}
};

static_assert(!kHasFrameHooks<Quiet>);
static_assert(kHasFrameHooks<Busy>);
static_assert(kHasFrameHooks<LateBusy>);
static_assert(kHasFrameHooks<HiddenBusy>);

class WorldActivityTest : public WorldTest {
 protected:
  Quiet& MakeQuiet() { return *GameObject::Create("quiet")->AddComponent<Quiet>(); }
  WorldActivity Activity() { return world().Activity(); }
};

TEST_F(WorldActivityTest, AWorldOfQuietComponentsIsStillWithNothingDue) {
  MakeQuiet();
  EXPECT_FALSE(Activity().still());  // it has not started yet
  Frames(1);
  const WorldActivity a = Activity();
  EXPECT_TRUE(a.still());
  EXPECT_TRUE(std::isinf(a.nextDueIn));
}

TEST_F(WorldActivityTest, AnUpdateOrLateUpdateWorksEveryFrameWhileItsComponentIsLive) {
  auto* busy = GameObject::Create("busy")->AddComponent<Busy>();
  GameObject::Create("late")->AddComponent<LateBusy>()->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(Activity().still());
  busy->SetEnabled(false);
  EXPECT_TRUE(Activity().still());
  busy->gameObject().SetActive(true);
  busy->SetEnabled(true);
  busy->gameObject().SetActive(false);
  EXPECT_TRUE(Activity().still());
  GameObject::Create("hidden")->AddComponent<HiddenBusy>();
  Frames(1);
  EXPECT_FALSE(Activity().still());
}

TEST_F(WorldActivityTest, ATweenKeepsTheWorldBusyUntilItEnds) {
  Quiet& q = MakeQuiet();
  Frames(1);
  tween::DOMoveX(q.transform(), 5, 0.5f);
  EXPECT_FALSE(Activity().still());
  world().RunSeconds(0.6);
  EXPECT_TRUE(Activity().still());
  EXPECT_FLOAT_EQ(q.transform().position().x, 5);
}

TEST_F(WorldActivityTest, TimedStepsAndDelayedCallsSayWhenTheyAreDue) {
  Quiet& q = MakeQuiet();
  Frames(1);
  q.StartCoroutine(q.WaitGame(2));
  q.StartCoroutine(q.WaitReal(3));
  q.Invoke("Bump", 2.5f);
  EXPECT_NEAR(Activity().nextDueIn, 2, 1e-6);
  Time::SetTimeScale(0.5f);  // game time runs at half speed: 4 real seconds
  EXPECT_NEAR(Activity().nextDueIn, 3, 1e-6);
  Time::SetTimeScale(0);  // paused: only the real-time step is ever due
  EXPECT_NEAR(Activity().nextDueIn, 3, 1e-6);
  Time::SetTimeScale(1);
  world().Frame(1.5f);  // one long frame, as after a wait
  EXPECT_NEAR(Activity().nextDueIn, 0.5, 1e-6);
  world().Frame(0.5f);
  EXPECT_EQ(q.value, 1);  // due exactly then
  EXPECT_NEAR(Activity().nextDueIn, 0.5, 1e-6);
  world().Frame(0.5f);
  EXPECT_EQ(q.value, 2);
  world().Frame(0.5f);
  EXPECT_EQ(q.value, 3);
  EXPECT_TRUE(std::isinf(Activity().nextDueIn));
}

TEST_F(WorldActivityTest, AStepWaitingForAFrameOrAConditionRunsEveryFrame) {
  Quiet& q = MakeQuiet();
  Frames(1);
  q.StartCoroutine(q.WaitFrame());
  EXPECT_FALSE(Activity().still());
  Frames(1);
  EXPECT_EQ(q.value, 1);
  EXPECT_TRUE(Activity().still());
  q.StartCoroutine(q.WaitFlag());
  EXPECT_FALSE(Activity().still());
  q.StopAllCoroutines();
  EXPECT_TRUE(Activity().still());
}

TEST_F(WorldActivityTest, ALoadingSceneKeepsTheWorldBusy) {
  SceneManager::Register("Level", SceneBuilder{3, [](Scene&) { return true; }});
  Frames(1);
  auto op = SceneManager::LoadSceneAsync("Level");
  EXPECT_FALSE(Activity().still());
  for (int i = 0; i < 10 && !op->isDone(); ++i) Frames(1);
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(Activity().still());
}

}  // namespace
