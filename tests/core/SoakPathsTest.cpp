// The soak player's way round a level's scenery, on small hand-made maps: it
// goes straight where nothing stands between, round a wall that does, through
// a gap only as wide as the dog allows, to the side of a goal inside scenery,
// and nowhere when the goal is walled in.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "game/SoakPaths.h"

namespace {

using engine::Bounds;
using engine::Vector2;

constexpr float kClearance = 0.55f;

// A room of 20 x 12 with walls one unit thick round it.
std::vector<Bounds> Room() {
  return {{{-1, -1}, {21, 0}}, {{-1, 12}, {21, 13}}, {{-1, 0}, {0, 12}}, {{20, 0}, {21, 12}}};
}

// Walks the way as the soak player does, a quarter unit a step toward each new
// heading; the points it stood on, or none when it found no way or never arrived.
std::optional<std::vector<Vector2>> Walk(const SoakPaths& paths, Vector2 from, Vector2 to) {
  std::vector<Vector2> trail{from};
  for (int step = 0; step < 400; ++step) {
    if (std::hypot(to.x - from.x, to.y - from.y) < 0.3f) return trail;
    const std::optional<Vector2> next = paths.Toward(from, to);
    if (!next) return std::nullopt;
    const float dx = next->x - from.x, dy = next->y - from.y, d = std::hypot(dx, dy);
    if (d < 1e-4f) return std::nullopt;
    const float s = std::min(0.25f, d);
    from = {from.x + dx / d * s, from.y + dy / d * s};
    trail.push_back(from);
  }
  return std::nullopt;
}

struct WayCase {
  const char* what;
  std::vector<Bounds> inside;  // scenery within the room
  Vector2 from, to;
  bool arrives;
};

TEST(SoakPaths, WalksRoundSceneryWithoutEverStandingInIt) {
  const WayCase cases[] = {
      {"an empty room: straight on", {}, {2, 6}, {18, 6}, true},
      {"a wall across the middle with a gap at the top", {{{9, 0}, {10, 9}}}, {2, 2}, {18, 2}, true},
      {"a wall across the middle with a gap at the bottom", {{{9, 3}, {10, 12}}}, {2, 10}, {18, 10}, true},
      {"a corridor round two staggered walls", {{{6, 0}, {7, 9}}, {{13, 3}, {14, 12}}}, {2, 2}, {18, 10}, true},
      {"a gap wider than the dog", {{{9, 0}, {10, 5}}, {{9, 6.5f}, {10, 12}}}, {2, 6}, {18, 6}, true},
      {"a gap narrower than the dog", {{{9, 0}, {10, 5.5f}}, {{9, 6}, {10, 12}}}, {2, 6}, {18, 6}, false},
  };
  for (const WayCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Bounds> solids = Room();
    solids.insert(solids.end(), c.inside.begin(), c.inside.end());
    const SoakPaths paths(solids, kClearance);
    const std::optional<std::vector<Vector2>> trail = Walk(paths, c.from, c.to);
    ASSERT_EQ(trail.has_value(), c.arrives);
    if (!trail) continue;
    for (const Vector2& p : *trail)
      for (const Bounds& b : solids)
        ASSERT_FALSE(p.x > b.lo.x && p.x < b.hi.x && p.y > b.lo.y && p.y < b.hi.y)
            << "stood in scenery at " << p.x << ", " << p.y;
  }
}

TEST(SoakPaths, HeadsStraightForTheGoalWhenNothingStandsBetween) {
  const SoakPaths paths(Room(), kClearance);
  const std::optional<Vector2> next = paths.Toward({2, 2}, {18, 10});
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->x, 18);
  EXPECT_FLOAT_EQ(next->y, 10);
}

TEST(SoakPaths, AGoalInsideSceneryIsReachedBesideIt) {
  std::vector<Bounds> solids = Room();
  solids.push_back({{9, 5}, {11, 7}});  // a desk to break, with the goal at its middle
  solids.push_back({{5, 0}, {6, 10}});  // and a wall that hides it from the start
  const SoakPaths paths(solids, kClearance);
  Vector2 at{2, 2};
  for (int step = 0; step < 400; ++step) {
    const std::optional<Vector2> next = paths.Toward(at, {10, 6});
    ASSERT_TRUE(next);
    const float dx = next->x - at.x, dy = next->y - at.y, d = std::hypot(dx, dy);
    if (d < 1e-3f) break;
    at = {at.x + dx / d * std::min(0.25f, d), at.y + dy / d * std::min(0.25f, d)};
  }
  EXPECT_LT(std::hypot(at.x - 10, at.y - 6), 2.5f);
  EXPECT_TRUE(paths.Free(at));
}

TEST(SoakPaths, NoWayLeadsIntoAWalledInRoom) {
  std::vector<Bounds> solids = Room();
  const std::vector<Bounds> box = {{{13, 3}, {19, 4}}, {{13, 9}, {19, 10}}, {{13, 4}, {14, 9}}, {{18, 4}, {19, 9}}};
  solids.insert(solids.end(), box.begin(), box.end());
  const SoakPaths paths(solids, kClearance);
  EXPECT_FALSE(paths.Toward({2, 6}, {16, 6.5f}));
  // From inside, likewise no way out.
  EXPECT_FALSE(paths.Toward({16, 6.5f}, {2, 6}));
}

TEST(SoakPaths, NoSceneryLeavesEveryWayStraight) {
  const SoakPaths paths({}, kClearance);
  const std::optional<Vector2> next = paths.Toward({0, 0}, {30, -4});
  ASSERT_TRUE(next);
  EXPECT_FLOAT_EQ(next->x, 30);
  EXPECT_TRUE(paths.Free({5, 5}));
}

}  // namespace
