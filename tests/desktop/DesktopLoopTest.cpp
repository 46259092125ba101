// The whole desktop loop (DesktopApp::Run) on SDL's dummy video driver with
// the software renderer, ended by a quit event from a timer: a still screen is
// drawn once and then the loop waits for input; a screen that changes every
// frame is drawn every frame at the display's rate; a timed step on a still
// screen comes due on time, and its change is drawn; input wakes the loop.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "desktop/DesktopApp.h"
#include "desktop/EventInjector.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "input/Input.h"
#include "prefs/PlayerPrefs.h"
#include "support/WorldTest.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

using namespace engine;
using namespace engine::desktop;

namespace {

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Changes its picture every frame.
class Blinker : public Component {
 public:
  ui::Image* image = nullptr;
  void Update() override { image->color.r = image->color.r > 0.5f ? 0 : 1; }
};

// Changes its picture once, after a wait on game time.
class Later : public Component {
 public:
  ui::Image* image = nullptr;
  double ranAt = -1, realAt = -1;
  Co Step() {
    co_await WaitForSeconds(0.2f);
    ranAt = Time::time();
    realAt = Seconds();
    image->color.g = 0;
  }
};

class DesktopLoopTest : public WorldTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    WorldTest::SetUp();
    PlayerPrefs::OpenInMemory();
    Input::Reset();
    DesktopOptions options;
    options.fullscreen = false;
    options.renderer.software = true;
    app = std::make_unique<DesktopApp>(options);
    std::string error;
    ASSERT_TRUE(app->Open(error)) << error;
    GameObject* canvas = ui::CreateCanvas();
    GameObject* box = ui::CreateUiObject("box", canvas);
    box->GetComponent<ui::RectTransform>()->SetSizeDelta({400, 300});
    image = box->AddComponent<ui::Image>();
    image->colorRect = true;
  }
  void TearDown() override {
    WorldTest::TearDown();
    app.reset();
    Input::Reset();
  }
  // Runs the loop for about ms milliseconds; a click comes after clickAt ms when that is set.
  void RunFor(int ms, int clickAt = -1) {
    std::thread events([ms, clickAt] {
      if (clickAt >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(clickAt));
        EventInjector::MouseButton({100, 100}, true);
        EventInjector::MouseButton({100, 100}, false);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(ms - std::max(clickAt, 0)));
      EventInjector::Quit();
    });
    runStart = Seconds();
    app->Run(world(), nullptr);
    events.join();
  }

  std::unique_ptr<DesktopApp> app;
  ui::Image* image = nullptr;
  double runStart = 0;
};

TEST_F(DesktopLoopTest, AStillScreenIsDrawnOnceThenTheLoopWaitsForInput) {
  RunFor(400);
  EXPECT_EQ(app->framesPresented(), 1);
  EXPECT_LE(app->framesRun(), 3);  // the first frame, and perhaps one for the window's own events
  EXPECT_GE(app->inputWaits(), 1);
}

TEST_F(DesktopLoopTest, AScreenThatChangesEveryFrameIsDrawnEveryFrameAtTheDisplaysRate) {
  image->gameObject().AddComponent<Blinker>()->image = image;
  RunFor(500);
  EXPECT_EQ(app->framesPresented(), app->framesRun());
  // 30 frames at 60 Hz, and at most the pacer's first measuring frames more
  // (they run unslept); a slow machine may manage fewer.
  EXPECT_GE(app->framesRun(), 15);
  EXPECT_LE(app->framesRun(), 33 + FramePacer::kSamples);
  EXPECT_FALSE(app->pacer().displayPaces());  // the software renderer's presents do not wait
  EXPECT_EQ(app->inputWaits(), 0);
}

TEST_F(DesktopLoopTest, ATimedStepOnAStillScreenComesDueOnTimeAndIsDrawn) {
  Later* later = image->gameObject().AddComponent<Later>();
  later->image = image;
  world().Frame(0);  // started, so that it may start its step
  later->StartCoroutine(later->Step());
  RunFor(500);
  ASSERT_GE(later->ranAt, 0) << "the step never ran";
  EXPECT_NEAR(later->realAt - runStart, 0.2, 0.1);  // the loop woke for it
  EXPECT_EQ(app->framesPresented(), 2);              // before and after the change
  EXPECT_LE(app->framesRun(), 5);
  // Game time went on with real time while the loop waited.
  EXPECT_NEAR(later->ranAt, later->realAt - runStart, 0.03);
}

TEST_F(DesktopLoopTest, InputWakesTheLoopAndRunsAFrame) {
  RunFor(400, 150);
  EXPECT_GE(app->framesRun(), 2);
  EXPECT_LE(app->framesRun(), 5);
  EXPECT_EQ(app->framesPresented(), 1);  // the click changed nothing that shows
}

// Counts its frames and notes the thread it started on.
class Counter : public Component {
 public:
  std::thread::id startedOn;
  int updates = 0;
  void Start() override { startedOn = std::this_thread::get_id(); }
  void Update() override { ++updates; }
};

TEST(DesktopStartTest, TheWorldIsBuiltAndItsFirstFrameRunWhileTheWindowOpens) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  PlayerPrefs::OpenInMemory();
  DesktopOptions options;
  options.fullscreen = false;
  options.renderer.software = true;
  options.frames = 3;
  DesktopApp app(options);
  World world;
  Counter* counter = nullptr;
  std::thread::id builtOn;
  std::string error;
  ASSERT_TRUE(app.Open(error, [&]() -> World* {
    builtOn = std::this_thread::get_id();
    GameObject* canvas = ui::CreateCanvas();
    counter = canvas->AddComponent<Counter>();
    return &world;
  })) << error;
  EXPECT_NE(builtOn, std::this_thread::get_id());
  EXPECT_EQ(counter->startedOn, builtOn);
  EXPECT_EQ(counter->updates, 1);  // the first frame ran there
  app.Run(world, nullptr);
  EXPECT_EQ(app.framesRun(), 3);
  EXPECT_EQ(counter->updates, 3);  // Run drew that frame first, and did not run it again
  EXPECT_EQ(Time::frameCount(), 3);
}

TEST(DesktopStartTest, AFailedBuildStopsTheStartWithoutAMessageOfItsOwn) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  PlayerPrefs::OpenInMemory();
  DesktopOptions options;
  options.fullscreen = false;
  options.renderer.software = true;
  DesktopApp app(options);
  World world;
  std::string error = "before";
  EXPECT_FALSE(app.Open(error, []() -> World* { return nullptr; }));
  EXPECT_TRUE(error.empty()) << error;
}

}  // namespace
