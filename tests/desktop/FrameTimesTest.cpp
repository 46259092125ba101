// The window's frame-time record: its percentile, its counts of frames that miss
// a refresh or two, and frames beyond its histogram.
#include <gtest/gtest.h>

#include <limits>

#include "desktop/FrameTimes.h"

namespace {

using engine::desktop::FrameTimes;

TEST(FrameTimesTest, ReadsTheMeanTheNinetyNinthPercentileAndTheLongFrames) {
  FrameTimes t;
  for (int i = 0; i < 990; ++i) t.Add(0.004);
  for (int i = 0; i < 8; ++i) t.Add(0.020);  // misses one refresh
  t.Add(0.040);                              // misses two
  t.Add(0.500);                              // beyond the histogram: still the maximum
  const FrameTimes::Summary s = t.Read();
  EXPECT_EQ(s.frames, 1000);
  EXPECT_NEAR(s.meanMs, (990 * 4 + 8 * 20 + 40 + 500) / 1000.0, 1e-9);
  EXPECT_NEAR(s.p99Ms, 4.1, 1e-6);  // the 990th frame is the last 4 ms one
  EXPECT_NEAR(s.maxMs, 500, 1e-9);
  EXPECT_EQ(s.overRefresh, 10);
  EXPECT_EQ(s.overLong, 2);
}

TEST(FrameTimesTest, APercentileAmongTheLongFramesIsCappedByTheLongest) {
  FrameTimes t;
  for (int i = 0; i < 10; ++i) t.Add(0.05001);
  EXPECT_NEAR(t.Read().p99Ms, 50.01, 1e-6);
}

TEST(FrameTimesTest, ResetForgetsAndNonsenseIsNotCounted) {
  FrameTimes t;
  t.Add(0.010);
  t.Reset();
  t.Add(-1);
  t.Add(std::numeric_limits<double>::quiet_NaN());
  const FrameTimes::Summary s = t.Read();
  EXPECT_EQ(s.frames, 0);
  EXPECT_EQ(s.maxMs, 0);
  EXPECT_EQ(s.p99Ms, 0);
}

}  // namespace
