/*
 * Pins down the helpers of ToolsManager by their results: bit flags held in an int or its decimal
 * text, binary and clock text, joystick angles and random index picks. The fixed conversions are
 * compared with worked values, mostly from small tables. The random picks run on the WorldTest
 * fixture and are judged mainly by properties such as size, range and distinctness.
 */
#include "core/ToolsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/WorldTest.h"

namespace {

TEST(ToolsManagerTest, BitHelpers) {
  struct Case {
    int number, position, added, deleted;
    bool set;
  };
  // For 5 (binary 101), adding bit 1 gives 7 and deleting bit 2 gives 1. Bit 31 is the sign bit,
  // so adding it to 0 gives INT32_MIN. Position 32 wraps to bit 0.
  const Case cases[] = {
      {5, 2, 5, 1, true},    {5, 1, 7, 5, false},  {8, 3, 8, 0, true},
      {0, 31, INT32_MIN, 0, false}, {1, 32, 1, 0, true},  // only the low five bits of the position count
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolsManager::TryToAddBit(c.number, c.position), c.added) << c.number << "," << c.position;
    EXPECT_EQ(ToolsManager::TryToDeleteBit(c.number, c.position), c.deleted) << c.number << "," << c.position;
    EXPECT_EQ(ToolsManager::IsBitSet(c.number, c.position), c.set) << c.number << "," << c.position;
    EXPECT_EQ(ToolsManager::IsBitSet(std::to_string(c.number), c.position), c.set);
  }
  EXPECT_EQ(ToolsManager::TryToAddBit("x1", 0), 1) << "unreadable text counts as 0";
}

TEST(ToolsManagerTest, IntToBitStrPadsButNeverCuts) {
  EXPECT_EQ(ToolsManager::IntToBitStr(1, 12), "000000000001");
  EXPECT_EQ(ToolsManager::IntToBitStr(5, 4), "0101");
  // The second argument is a minimum width: 37 needs six digits and keeps them all although four
  // were asked for.
  EXPECT_EQ(ToolsManager::IntToBitStr(37, 4), "100101");
  EXPECT_EQ(ToolsManager::IntToBitStr(0, 3), "000");
}

TEST(ToolsManagerTest, TimeText) {
  // The fraction of a second is dropped, and minutes run past 59 instead of turning into hours.
  const std::pair<float, const char*> cases[] = {{65.5f, "01:05"}, {600, "10:00"}, {0, "00:00"}, {3599, "59:59"},
                                                 {6000, "100:00"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(ToolsManager::TimeToStrTool(seconds), text) << seconds;
}

TEST(ToolsManagerTest, AngleAndJoystickConversions) {
  // Angles are degrees counterclockwise from the positive x axis, and the length of the stick
  // vector does not matter: {0, 2} still gives 90.
  const std::pair<engine::Vector2, float> cases[] = {{{0, -1}, -90}, {{-1, 0}, 180}, {{1, 0}, 0}, {{0, 2}, 90},
                                                     {{1, 1}, 45}};
  for (auto [joy, angle] : cases) EXPECT_NEAR(ToolsManager::JoyPosToRotVector(joy).z, angle, 1e-3);
  const engine::Vector2 v = ToolsManager::RotVectorToJoyPos({0, 0, 90});
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 1, 1e-5);
}

class ToolsManagerRandomTest : public WorldTest {};

TEST_F(ToolsManagerRandomTest, RandomPicksAreDistinctAndInRange) {
  for (int round = 0; round < 200; ++round) {
    const auto plain = ToolsManager::RandomListIndexs(5, 3);
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(std::set<int>(plain.begin(), plain.end()).size(), 3u);
    EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](int v) { return v >= 0 && v < 5; }));
  }
  // An even draw of three from the six values 0 to 5 holds 5 half the time, so 200 rounds without
  // it are practically impossible.
  bool sawTop = false;
  for (int round = 0; round < 200; ++round) {
    const auto seeded = ToolsManager::RandomListIndexsWithSeed(5, 3);
    sawTop = sawTop || std::find(seeded.begin(), seeded.end(), 5) != seeded.end();
  }
  EXPECT_TRUE(sawTop) << "the seeded form includes fullNum itself";
  // Ten picks are asked from 2 to 4, which has three values, so each comes once and the list is
  // shorter than requested. Sorting removes the random order.
  auto all = ToolsManager::RandomListIndexsWithSeed(2, 4, 10);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(ToolsManager::RandomListIndexs(0, 3).empty());
}

TEST_F(ToolsManagerRandomTest, TwoSeededCallsInOneFrameDiffer) {
  // No frame runs between the calls, so a seed taken from frame time alone would repeat. Twenty
  // ordered picks from 51 values practically never match by chance.
  const auto a = ToolsManager::RandomListIndexsWithSeed(0, 50, 20);
  const auto b = ToolsManager::RandomListIndexsWithSeed(0, 50, 20);
  EXPECT_NE(a, b);
}

}  // namespace
