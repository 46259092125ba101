// Repeating pictures drawn as whole copies: the count is the nearest whole
// number (at least one) and the copies are stretched to fill the quad, only the
// copies on the output are drawn, and turned or non-repeating quads are left to
// the single copy.
#include <gtest/gtest.h>

#include "desktop/QuadTiles.h"

using namespace engine;
using engine::desktop::PixelMapping;
using engine::desktop::QuadTiles;
using engine::desktop::TilePlan;

namespace {

// Ten pixels a unit, y turned down, world origin at the output's bottom-left (100 px high).
const PixelMapping kMapping{{0, 100}, {10, -10}};
const Vector2 kOutput{200, 100};

DrawQuad Floor(Vector2 center, Vector2 size, Vector2 tile) {
  DrawQuad q;
  q.center = center;
  q.size = size;
  q.tile = tile;
  return q;
}

struct CountCase {
  Vector2 size, tile;
  int countX, countY;
  float stepX, stepY;
};

TEST(QuadTilesTest, WholeCopiesStretchedToFillTheQuad) {
  const CountCase cases[] = {
      {{8, 4}, {2, 2}, 4, 2, 20, 20},    // exact
      {{9, 4}, {2, 2}, 5, 2, 18, 20},    // 4.5 rounds up: five slightly narrower copies
      {{8.6f, 3}, {2, 2}, 4, 2, 21.5f, 15},  // 4.3 rounds down: four slightly wider copies
      {{0.5f, 0.5f}, {2, 2}, 1, 1, 5, 5},  // smaller than one copy: one, squeezed
  };
  for (const CountCase& c : cases) {
    const std::optional<TilePlan> plan = QuadTiles::Plan(Floor({5, 5}, c.size, c.tile), kMapping, kOutput);
    ASSERT_TRUE(plan.has_value()) << c.size.x;
    EXPECT_EQ(plan->countX, c.countX) << c.size.x;
    EXPECT_EQ(plan->countY, c.countY) << c.size.x;
    EXPECT_FLOAT_EQ(plan->step.x, c.stepX) << c.size.x;
    EXPECT_FLOAT_EQ(plan->step.y, c.stepY) << c.size.x;
    // The copies span the quad exactly, from its top-left corner.
    EXPECT_FLOAT_EQ(plan->origin.x, 50 - c.size.x * 5);
    EXPECT_FLOAT_EQ(plan->origin.y, 50 - c.size.y * 5);
  }
}

TEST(QuadTilesTest, OnlyTheCopiesOnTheOutputAreDrawn) {
  // 100 x 100 units of 2-unit copies from (-50, -50): pixels -500 ... 500 each way.
  const std::optional<TilePlan> plan = QuadTiles::Plan(Floor({0, 0}, {100, 100}, {2, 2}), kMapping, kOutput);
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->countX, 50);
  // x pixels 0 ... 200 are copies 25 ... 34; y pixels 0 ... 100 (world y 10 ... 0) are rows 20 ... 24.
  EXPECT_EQ(plan->firstX, 25);
  EXPECT_EQ(plan->endX, 35);
  EXPECT_EQ(plan->firstY, 20);
  EXPECT_EQ(plan->endY, 25);
  // A copy cut by the edge still counts.
  const std::optional<TilePlan> shifted = QuadTiles::Plan(Floor({0.5f, 0}, {100, 100}, {2, 2}), kMapping, kOutput);
  ASSERT_TRUE(shifted.has_value());
  EXPECT_EQ(shifted->firstX, 24);
  EXPECT_EQ(shifted->endX, 35);
}

TEST(QuadTilesTest, QuadsThatDoNotRepeatOrShowNothingHaveNoPlan) {
  DrawQuad turned = Floor({5, 5}, {4, 4}, {1, 1});
  turned.rotationDeg = 30;
  EXPECT_FALSE(QuadTiles::Repeats(turned));
  EXPECT_FALSE(QuadTiles::Plan(turned, kMapping, kOutput));
  EXPECT_FALSE(QuadTiles::Repeats(Floor({5, 5}, {4, 4}, {0, 0})));
  EXPECT_FALSE(QuadTiles::Repeats(Floor({5, 5}, {4, 4}, {1, 0})));
  EXPECT_TRUE(QuadTiles::Repeats(Floor({5, 5}, {4, 4}, {1, 1})));
  EXPECT_FALSE(QuadTiles::Plan(Floor({-30, 5}, {4, 4}, {1, 1}), kMapping, kOutput));  // left of the output
  EXPECT_FALSE(QuadTiles::Plan(Floor({5, 20}, {4, 4}, {1, 1}), kMapping, kOutput));   // above it
  EXPECT_FALSE(QuadTiles::Plan(Floor({5, 5}, {0, 4}, {1, 1}), kMapping, kOutput));    // no width
}

}  // namespace
