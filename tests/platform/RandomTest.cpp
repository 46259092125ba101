// The shared random generator and fresh generators.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Random.h"

using namespace engine;

// Checks the half-open integer range, the closed real range and seeding, with fixed seeds so that
// each run draws the same values; the shared generator is used only where InitState is tested.
TEST(RandomTest, IntegerRangesExcludeTheMaximum) {
  Rng rng(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(rng.Range(2, 5));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(rng.Range(3, 3), 3) << "an empty range returns its minimum";
  EXPECT_EQ(rng.Range(5, 1), 5);
  const int wide = rng.Range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

TEST(RandomTest, RealRangesReachBothEnds) {
  Rng rng(11);
  bool low = false, high = false;
  // The loop ends once both exact ends have turned up. The cap of 40 million draws turns a
  // generator that never hits one into a failure, not a hang.
  for (int i = 0; i < 40'000'000 && !(low && high); ++i) {
    const float v = rng.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = low || v == 0.0f;
    high = high || v == 1.0f;
  }
  EXPECT_TRUE(low && high);
  const float r = rng.Range(-2.0f, 3.0f);
  EXPECT_GE(r, -2.0f);
  EXPECT_LE(r, 3.0f);
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
  Random::InitState(99);
  const int a = Random::Range(0, 1000000);
  const float b = Random::Value();
  Random::InitState(99);
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::Value(), b);
  Rng x(5), y(5), z(6);
  const int xv = x.Range(0, 1 << 30);
  EXPECT_EQ(xv, y.Range(0, 1 << 30));
  EXPECT_NE(xv, z.Range(0, 1 << 30));
}
