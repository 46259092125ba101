// Time, timed steps (coroutines) and delayed calls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Checks the clock, coroutines and delayed calls by running a small component and counting how far
// it got. Its coroutines raise a stage counter or note frame numbers, and the tests advance the
// world with Frames, where one frame is 1/60 s. StartCoroutine runs a body at once up to its first
// wait, so a counter can change before a frame has passed. The component belongs to its game
// object, so a test must not read it after that object is destroyed.
class Stepper : public Component {
 public:
  std::vector<long long> marks;  // frame numbers at which each stage ran
  int stage = 0;
  bool flag = false;

  Co Waits() {
    marks.push_back(Time::frameCount());
    co_await NextFrame{};
    marks.push_back(Time::frameCount());
    co_await WaitForSeconds(0.5f);
    marks.push_back(Time::frameCount());
    // The condition reads the flag through this, so the wait must end with the component;
    // StepsStopWithTheirOwner covers that for coroutines in general.
    co_await WaitUntil([this] { return flag; });
    marks.push_back(Time::frameCount());
  }
  // Adds one at the start and one after 0.1 s of scaled time, which is 6 frames at normal speed.
  Co Inner() {
    ++stage;
    co_await WaitForSeconds(0.1f);
    ++stage;
  }
  Co Outer() {
    co_await Inner();
    ++stage;
  }
  Co RealTime() {
    co_await WaitForSecondsRealtime(0.25f);
    ++stage;
  }
  // The wait inside the loop is what hands control back; without it StartCoroutine would not
  // return.
  Co Forever() {
    for (;;) {
      ++stage;
      co_await NextFrame{};
    }
  }
  void Ping() { ++stage; }
  // Invoke finds a method by the name registered here, so a name that is not registered is only
  // reported in the log.
  void Awake() override { RegisterInvokable("Ping", [this] { Ping(); }); }
};

class TimedStepsTest : public WorldTest {
 protected:
  Stepper* MakeStepper() { return GameObject::Create("s")->AddComponent<Stepper>(); }
};

TEST_F(TimedStepsTest, TimeScalesFrameTimeButNotUnscaled) {
  Frames(1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
  Time::SetTimeScale(0.5f);
  Frames(60);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 120);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
  // One frame at full speed, then 60 at half speed: 1/60 + 60/120 s. The unscaled clock counts all
  // 61 frames in full.
  EXPECT_NEAR(Time::time(), 1.0 / 60 + 0.5, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 61.0 / 60, 1e-4);
  EXPECT_EQ(Time::frameCount(), 61);
}

// The marks are frame numbers: 1 at the start, 2 after NextFrame, 32 after 30 frames of waiting
// (30/60 = 0.5 s), and 38 in the first frame after the flag is set.
TEST_F(TimedStepsTest, WaitsResumeAtTheRightFrames) {
  Stepper* s = MakeStepper();
  Frames(1);  // frame 1
  s->StartCoroutine(s->Waits());
  EXPECT_EQ(s->marks, std::vector<long long>{1}) << "runs at once up to the first wait";
  Frames(1);
  EXPECT_EQ(s->marks.back(), 2);
  Frames(29);  // 0.4833 s after the wait began
  EXPECT_EQ(s->marks.size(), 2u);
  Frames(1);  // 0.5 s
  EXPECT_EQ(s->marks.back(), 32);
  Frames(5);
  EXPECT_EQ(s->marks.size(), 3u);
  s->flag = true;
  Frames(1);
  EXPECT_EQ(s->marks.back(), 38);
}

// The sixth frame ends the 0.1 s wait, and the outer step goes on in that same frame, so the stage
// goes from 1 to 3 without stopping at 2.
TEST_F(TimedStepsTest, NestedStepRunsToItsEndThenTheOuterGoesOn) {
  Stepper* s = MakeStepper();
  s->StartCoroutine(s->Outer());
  EXPECT_EQ(s->stage, 1);
  Frames(6);
  EXPECT_EQ(s->stage, 3);
}

TEST_F(TimedStepsTest, RealTimeWaitRunsWhileTimeScaleIsZeroScaledDoesNot) {
  Stepper* s = MakeStepper();
  Time::SetTimeScale(0);
  s->StartCoroutine(s->RealTime());
  s->StartCoroutine(s->Inner());
  // 20 frames are 0.33 s of real time, past the 0.25 s wait. Of the stage's 2, one comes from the
  // start of Inner and one from the end of RealTime.
  Frames(20);
  EXPECT_EQ(s->stage, 2) << "real-time step done, scaled step still waiting";
  Time::SetTimeScale(1);
  Frames(7);
  EXPECT_EQ(s->stage, 3);
}

TEST_F(TimedStepsTest, StepsStopWithTheirOwner) {
  struct Case {
    const char* what;
    void (*stop)(Stepper&);
  };
  const Case cases[] = {
      {"object deactivated", [](Stepper& s) { s.gameObject().SetActive(false); }},
      {"component disabled", [](Stepper& s) { s.SetEnabled(false); }},
      {"StopAllCoroutines", [](Stepper& s) { s.StopAllCoroutines(); }},
  };
  // Each row gets a fresh stepper, because the one before is left switched off or without its
  // coroutine.
  for (const Case& c : cases) {
    Stepper* s = MakeStepper();
    s->StartCoroutine(s->Forever());
    Frames(3);
    const int before = s->stage;
    c.stop(*s);
    Frames(3);
    EXPECT_EQ(s->stage, before) << c.what;
  }
  Stepper* s = MakeStepper();
  s->StartCoroutine(s->Forever());
  // Destroy takes effect at the end of a frame, so the stepper is still there for part of the
  // first frame below.
  Destroy(&s->gameObject());
  Frames(3);  // must not touch the freed component
}

TEST_F(TimedStepsTest, StopCoroutineStopsOnlyThatStep) {
  Stepper* s = MakeStepper();
  CoroutineHandle h = s->StartCoroutine(s->Forever());
  s->StartCoroutine(s->RealTime());
  s->StopCoroutine(h);
  // Forever has already made its first pass, so this is 1; the other step adds the single one
  // expected after its 0.25 s.
  const int before = s->stage;
  Frames(20);
  EXPECT_EQ(s->stage, before + 1);
}

// Forever would count its first pass at once if it started, so a stage of 0 shows that the body
// never ran. The returned handle tests as false.
TEST_F(TimedStepsTest, StartOnInactiveComponentIsRefused) {
  Stepper* s = MakeStepper();
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->StartCoroutine(s->Forever()));
  EXPECT_EQ(s->stage, 0);
}

TEST_F(TimedStepsTest, InvokeCallsByNameAfterScaledDelay) {
  Stepper* s = MakeStepper();
  s->Invoke("Ping", 0.5f);
  EXPECT_TRUE(s->IsInvoking("Ping"));
  Frames(29);
  EXPECT_EQ(s->stage, 0);
  Frames(1);
  EXPECT_EQ(s->stage, 1);
  EXPECT_FALSE(s->IsInvoking("Ping"));
  s->Invoke("Ping", 0.1f);
  s->CancelInvoke("Ping");
  // 10 frames are 0.17 s, well past the 0.1 s delay of the cancelled call.
  Frames(10);
  EXPECT_EQ(s->stage, 1);
  s->Invoke("Missing", 0.1f);
  EXPECT_TRUE(Log::Contains("Missing"));
}

// DestroyImmediate frees the object before the next frame, while the call is still pending. The
// test has no value left to compare: it passes by running past the due time without a crash.
TEST_F(TimedStepsTest, InvokeOnDestroyedOwnerDoesNothing) {
  Stepper* s = MakeStepper();
  s->Invoke("Ping", 0.1f);
  DestroyImmediate(&s->gameObject());
  Frames(10);  // the pending call must not reach freed memory
  SUCCEED();
}

}  // namespace
