// The frame pacer fed with a fake clock: presents that return at once are
// slept to the display's rate (60 Hz, 144 Hz, a cap), presents that a display
// holds are never slept on top of (no frame dropped, even when the display runs
// a little off its reported rate), a frame with nothing presented still waits
// its turn, and a new display rate is measured again.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "desktop/FramePacer.h"

using engine::desktop::FramePacer;

namespace {

// A display: presents wait for its next refresh, or (refresh 0) return after
// a copy of presentCost.
struct FakeDisplay {
  double refresh = 0;
  double phase = 0.0031;
  double presentCost = 0.0005;
  double Present(double t) const {
    if (refresh <= 0) return t + presentCost;
    return phase + (std::floor((t - phase) / refresh) + 1) * refresh;
  }
};

struct Trace {
  std::vector<double> presents;  // when each present returned
  int sleeps = 0;                // frames after which the pacer had the loop sleep
  double end = 0;
  // Frames a second over the last n presents.
  double Rate(size_t n) const {
    const size_t last = presents.size() - 1;
    return static_cast<double>(n) / (presents[last] - presents[last - n]);
  }
  double LongestGap(size_t from) const {
    double most = 0;
    for (size_t i = from + 1; i < presents.size(); ++i) most = std::max(most, presents[i] - presents[i - 1]);
    return most;
  }
};

// Within 1 %: a sleeping pacer probes the display now and then with a frame shown early.
void ExpectRate(double rate, double wanted) { EXPECT_NEAR(rate, wanted, wanted / 100); }

// The desktop loop with work seconds per frame; skipEvery > 0 presents nothing every so many frames.
Trace Loop(FramePacer& pacer, const FakeDisplay& display, int frames, double work, double t = 1, int skipEvery = 0) {
  Trace run;
  for (int i = 0; i < frames; ++i) {
    pacer.FrameStarted(t);
    t += work;
    double wake = 0;
    if (skipEvery > 0 && i % skipEvery == skipEvery - 1) {
      wake = pacer.FrameSkipped(t);
    } else {
      t = display.Present(t);
      run.presents.push_back(t);
      wake = pacer.FramePresented(t);
    }
    if (wake > t) {
      ++run.sleeps;
      t = wake;
    }
  }
  run.end = t;
  return run;
}

TEST(FramePacerTest, PresentsThatReturnAtOnceAreSleptToTheDisplaysRate) {
  FramePacer pacer;
  pacer.SetDisplayRate(60);
  const Trace run = Loop(pacer, FakeDisplay{}, 300, 0.002);
  EXPECT_FALSE(pacer.displayPaces());
  ExpectRate(run.Rate(200), 60);
  EXPECT_EQ(pacer.lateCount(), 0);
}

TEST(FramePacerTest, ADisplayThatHoldsPresentsIsNeverSleptOnTop) {
  // The display runs at 59.94 Hz but says 60: sleeping to a 60 Hz schedule on
  // top of its waits would drift into a missed refresh now and then.
  FramePacer pacer;
  pacer.SetDisplayRate(60);
  FakeDisplay display;
  display.refresh = 1.0 / 59.94;
  const Trace run = Loop(pacer, display, 3000, 0.004);
  EXPECT_TRUE(pacer.displayPaces());
  EXPECT_EQ(run.sleeps, 0);
  EXPECT_EQ(pacer.lateCount(), 0);
  EXPECT_LT(run.LongestGap(0), 1.5 / 59.94);
  EXPECT_NEAR(run.Rate(2000), 59.94, 0.01);
}

TEST(FramePacerTest, A144HzDisplayIsPacedAt144EitherWay) {
  FramePacer pacer;
  pacer.SetDisplayRate(144);
  EXPECT_NEAR(pacer.interval(), 1.0 / 144, 1e-12);
  Trace run = Loop(pacer, FakeDisplay{}, 600, 0.001);
  ExpectRate(run.Rate(400), 144);

  FramePacer held;
  held.SetDisplayRate(144);
  FakeDisplay display;
  display.refresh = 1.0 / 144;
  run = Loop(held, display, 600, 0.003);
  EXPECT_TRUE(held.displayPaces());
  EXPECT_EQ(run.sleeps, 0);
  EXPECT_EQ(held.lateCount(), 0);
  EXPECT_NEAR(run.Rate(400), 144, 0.05);
}

TEST(FramePacerTest, MovingToAnotherDisplayTakesItsRate) {
  FramePacer pacer;
  pacer.SetDisplayRate(60);
  Trace run = Loop(pacer, FakeDisplay{}, 200, 0.002);
  ExpectRate(run.Rate(100), 60);
  pacer.SetDisplayRate(144);
  EXPECT_TRUE(pacer.displayPaces());  // measured again on the new display
  run = Loop(pacer, FakeDisplay{}, 400, 0.002, run.end);
  EXPECT_FALSE(pacer.displayPaces());
  ExpectRate(run.Rate(300), 144);
  // An unknown rate is taken as 60 Hz.
  pacer.SetDisplayRate(0);
  EXPECT_NEAR(pacer.interval(), 1.0 / 60, 1e-12);
}

TEST(FramePacerTest, TheCapHoldsTheLoopBelowTheDisplaysRate) {
  FramePacer pacer;
  pacer.SetDisplayRate(144);
  pacer.SetCap(50);
  EXPECT_TRUE(pacer.capped());
  Trace run = Loop(pacer, FakeDisplay{}, 300, 0.002);
  EXPECT_NEAR(run.Rate(200), 50, 0.01);

  // Also where the display holds presents (it waits for a refresh after the sleep).
  FramePacer held;
  held.SetDisplayRate(144);
  held.SetCap(50);
  FakeDisplay display;
  display.refresh = 1.0 / 144;
  run = Loop(held, display, 300, 0.002);
  EXPECT_NEAR(run.Rate(200), 50, 1.5);
  EXPECT_LT(run.LongestGap(50), 1.0 / 50 + 1.0 / 144 + 1e-9);

  // A cap at or above the display's rate changes nothing.
  FramePacer loose;
  loose.SetDisplayRate(60);
  loose.SetCap(240);
  EXPECT_FALSE(loose.capped());
  EXPECT_NEAR(loose.interval(), 1.0 / 60, 1e-12);
}

TEST(FramePacerTest, AFrameWithNothingPresentedWaitsItsTurn) {
  FramePacer pacer;
  pacer.SetDisplayRate(60);
  FakeDisplay display;
  display.refresh = 1.0 / 60;
  // No frame presents anything (the picture did not change).
  const Trace run = Loop(pacer, display, 600, 0.001, 1, 1);
  EXPECT_TRUE(run.presents.empty());
  EXPECT_NEAR(run.end - 1, 600.0 / 60, 1.0 / 60 + 0.002);  // 60 frames a second without a present to hold them
}

TEST(FramePacerTest, ASlowFrameIsLateAndTheScheduleStartsAgainAfterIt) {
  FramePacer pacer;
  pacer.SetDisplayRate(60);
  Trace run = Loop(pacer, FakeDisplay{}, 100, 0.002);
  EXPECT_EQ(pacer.lateCount(), 0);
  run = Loop(pacer, FakeDisplay{}, 1, 0.1, run.end);  // a stall of 100 ms
  EXPECT_EQ(pacer.lateCount(), 1);
  // No rush of frames to make up for it.
  run = Loop(pacer, FakeDisplay{}, 20, 0.002, run.end);
  for (size_t i = 1; i < run.presents.size(); ++i) EXPECT_NEAR(run.presents[i] - run.presents[i - 1], 1.0 / 60, 1e-9);
  // After a wait for input the next present is not late.
  pacer.Waited();
  Loop(pacer, FakeDisplay{}, 1, 0.002, run.end + 5);
  EXPECT_EQ(pacer.lateCount(), 1);
}

TEST(FramePacerTest, APresentAfterAWaitSaysNothingAboutTheDisplay) {
  // Menus: single frames after waits for input return at once (the display was
  // idle), runs of frames are held. The pacer keeps trusting the display.
  FramePacer pacer;
  pacer.SetDisplayRate(60);
  FakeDisplay display;
  display.refresh = 1.0 / 60;
  double t = 1;
  for (int i = 0; i < 100; ++i) {
    pacer.Waited();
    t += 0.5;  // the wait
    pacer.FrameStarted(t);
    t += 0.002;
    pacer.FramePresented(t + 0.0005);  // returned at once
    t += 0.0005;
    if (i % 10 == 0) t = Loop(pacer, display, 15, 0.002, t).end;  // a short tween
  }
  EXPECT_TRUE(pacer.displayPaces());
}

TEST(FramePacerTest, PresentsThatStartWaitingLaterAreTrustedAgain) {
  FramePacer pacer;
  pacer.SetDisplayRate(60);
  Trace run = Loop(pacer, FakeDisplay{}, 100, 0.002);
  ASSERT_FALSE(pacer.displayPaces());
  // The window went fullscreen and the presents now wait for the display.
  FakeDisplay display;
  display.refresh = 1.0 / 60;
  run = Loop(pacer, display, 200, 0.002, run.end);
  EXPECT_TRUE(pacer.displayPaces());
  const long long late = pacer.lateCount();  // the change of display itself may cost a frame
  run = Loop(pacer, display, 500, 0.002, run.end);
  EXPECT_EQ(run.sleeps, 0);
  EXPECT_EQ(pacer.lateCount(), late);
}

}  // namespace
