// Quads drawn as picture copies: the fill picks whole texels of the picture
// and the matching part of the rectangle, mirroring takes that part to the
// other side, and the turn keeps the quad's centre as its pivot.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/QuadCopy.h"

using namespace engine;
using engine::desktop::CopyPlan;
using engine::desktop::PixelMapping;
using engine::desktop::QuadCopy;

namespace {

// Canvas units doubled into pixels of an output 1080 x 2 high (y turned down).
const PixelMapping kMapping{{0, 2160}, {2, -2}};

DrawQuad Quad(FillMethod fill = FillMethod::None, float amount = 1, int origin = 0) {
  DrawQuad q;
  q.center = {100, 100};
  q.size = {64, 32};
  q.fill = fill;
  q.fillAmount = amount;
  q.fillOrigin = origin;
  return q;
}

struct Expected {
  int srcX, srcY, srcW, srcH;
  float dstX, dstY, dstW, dstH;
};

void ExpectPlan(const std::optional<CopyPlan>& plan, const Expected& e) {
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->srcX, e.srcX);
  EXPECT_EQ(plan->srcY, e.srcY);
  EXPECT_EQ(plan->srcW, e.srcW);
  EXPECT_EQ(plan->srcH, e.srcH);
  EXPECT_FLOAT_EQ(plan->dstPos.x, e.dstX);
  EXPECT_FLOAT_EQ(plan->dstPos.y, e.dstY);
  EXPECT_FLOAT_EQ(plan->dstSize.x, e.dstW);
  EXPECT_FLOAT_EQ(plan->dstSize.y, e.dstH);
}

struct FillCase {
  DrawQuad quad;
  Expected expected;
};

class CopyFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(CopyFills, ShowTheFilledPartOfThePicture) {
  const FillCase c = GetParam();
  ExpectPlan(QuadCopy::Plan(c.quad, kMapping, 128, 64), c.expected);
}

DrawQuad Flipped(DrawQuad q) {
  q.flipX = true;
  return q;
}

// The whole quad covers pixels x 136 ... 264 and y 1928 ... 1992.
INSTANTIATE_TEST_SUITE_P(
    Fills, CopyFills,
    ::testing::Values(FillCase{Quad(), {0, 0, 128, 64, 136, 1928, 128, 64}},
                      FillCase{Quad(FillMethod::Horizontal, 0.25f), {0, 0, 32, 64, 136, 1928, 32, 64}},
                      FillCase{Quad(FillMethod::Horizontal, 0.25f, 1), {96, 0, 32, 64, 232, 1928, 32, 64}},
                      // mirrored: the left quarter of the picture shows on the right
                      FillCase{Flipped(Quad(FillMethod::Horizontal, 0.25f)), {0, 0, 32, 64, 232, 1928, 32, 64}},
                      // from the bottom: the picture's lower rows, at the bottom of the rectangle
                      FillCase{Quad(FillMethod::Vertical, 0.25f), {0, 48, 128, 16, 136, 1976, 128, 16}},
                      FillCase{Quad(FillMethod::Vertical, 0.25f, 1), {0, 0, 128, 16, 136, 1928, 128, 16}},
                      // a third of 128 texels is cut at 43 whole ones, and the rectangle with them
                      FillCase{Quad(FillMethod::Horizontal, 1.0f / 3), {0, 0, 43, 64, 136, 1928, 43, 64}},
                      // radial fills are not copies; a full one is the whole picture
                      FillCase{Quad(FillMethod::Radial360, 1), {0, 0, 128, 64, 136, 1928, 128, 64}}));

TEST(QuadCopy, NothingShowsOfAnEmptyFill) {
  for (float amount : {0.0f, -0.5f, std::nanf(""), 0.003f})  // 0.003 of 128 texels is less than half of one
    EXPECT_FALSE(QuadCopy::Plan(Quad(FillMethod::Horizontal, amount), kMapping, 128, 64)) << amount;
  DrawQuad flat = Quad();
  flat.size = {0, 32};
  EXPECT_FALSE(QuadCopy::Plan(flat, kMapping, 128, 64));
}

TEST(QuadCopy, APlainColourIsCutWhereTheFillSays) {
  ExpectPlan(QuadCopy::Plan(Quad(FillMethod::Horizontal, 1.0f / 3), kMapping, 0, 0),
             {0, 0, 0, 0, 136, 1928, 128.0f / 3, 64});
}

TEST(QuadCopy, TurnsAboutTheQuadsCentreTheWayTheGameCounts) {
  DrawQuad q = Quad(FillMethod::Horizontal, 0.25f);
  q.rotationDeg = 30;  // counter-clockwise in the game; SDL counts clockwise
  const auto plan = QuadCopy::Plan(q, kMapping, 128, 64);
  ASSERT_TRUE(plan);
  EXPECT_FLOAT_EQ(plan->angle, -30);
  EXPECT_FLOAT_EQ(plan->dstPos.x + plan->pivot.x, 200);
  EXPECT_FLOAT_EQ(plan->dstPos.y + plan->pivot.y, 1960);
}

}  // namespace
