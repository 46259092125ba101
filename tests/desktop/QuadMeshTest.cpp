// The triangles of a quad: fills crop the picture (texture coordinates follow
// the corners), radial fills fan from the centre with a point at each corner
// they pass, and mirroring and rotation move the corners, not the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "desktop/QuadMesh.h"

using namespace engine;
using engine::desktop::MeshVertex;
using engine::desktop::PixelMapping;
using engine::desktop::QuadMesh;

namespace {

// Canvas units straight to "pixels" with y kept up, so expectations read plainly.
const PixelMapping kIdentity{{0, 0}, {1, 1}};

DrawQuad Square(FillMethod fill = FillMethod::None, float amount = 1, int origin = 0, bool clockwise = true) {
  DrawQuad q;
  q.center = {100, 100};
  q.size = {20, 20};
  q.fill = fill;
  q.fillAmount = amount;
  q.fillOrigin = origin;
  q.clockwise = clockwise;
  return q;
}

struct Bounds {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
};

Bounds BoundsOf(const QuadMesh& mesh) {
  Bounds b;
  for (const MeshVertex& v : mesh.vertices()) {
    b.minX = std::min(b.minX, v.position.x), b.maxX = std::max(b.maxX, v.position.x);
    b.minY = std::min(b.minY, v.position.y), b.maxY = std::max(b.maxY, v.position.y);
    b.minU = std::min(b.minU, v.uv.x), b.maxU = std::max(b.maxU, v.uv.x);
    b.minV = std::min(b.minV, v.uv.y), b.maxV = std::max(b.maxV, v.uv.y);
  }
  return b;
}

float Area(const QuadMesh& mesh) {
  float area = 0;
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vector2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

struct StraightFill {
  FillMethod fill;
  int origin;
  Bounds expected;  // positions and texture coordinates (v down)
};

class StraightFills : public ::testing::TestWithParam<StraightFill> {};

TEST_P(StraightFills, CropThePictureFromTheOrigin) {
  const StraightFill c = GetParam();
  QuadMesh mesh;
  mesh.Build(Square(c.fill, 0.25f, c.origin), kIdentity);
  ASSERT_EQ(mesh.indices().size(), 6u);
  const Bounds b = BoundsOf(mesh);
  EXPECT_FLOAT_EQ(b.minX, c.expected.minX);
  EXPECT_FLOAT_EQ(b.maxX, c.expected.maxX);
  EXPECT_FLOAT_EQ(b.minY, c.expected.minY);
  EXPECT_FLOAT_EQ(b.maxY, c.expected.maxY);
  EXPECT_FLOAT_EQ(b.minU, c.expected.minU);
  EXPECT_FLOAT_EQ(b.maxU, c.expected.maxU);
  EXPECT_FLOAT_EQ(b.minV, c.expected.minV);
  EXPECT_FLOAT_EQ(b.maxV, c.expected.maxV);
}

INSTANTIATE_TEST_SUITE_P(
    Quarter, StraightFills,
    ::testing::Values(StraightFill{FillMethod::Horizontal, 0, {90, 95, 90, 110, 0, 0.25f, 0, 1}},     // from the left
                      StraightFill{FillMethod::Horizontal, 1, {105, 110, 90, 110, 0.75f, 1, 0, 1}},   // from the right
                      StraightFill{FillMethod::Vertical, 0, {90, 110, 90, 95, 0, 1, 0.75f, 1}},       // from the bottom
                      StraightFill{FillMethod::Vertical, 1, {90, 110, 105, 110, 0, 1, 0, 0.25f}}));  // from the top

TEST(QuadMesh, NothingShowsOfAnEmptyFillOrAZeroSize) {
  QuadMesh mesh;
  for (float amount : {0.0f, -1.0f, std::nanf("")}) {
    for (FillMethod fill : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
      mesh.Build(Square(fill, amount), kIdentity);
      EXPECT_TRUE(mesh.indices().empty()) << "fill amount " << amount;
    }
  }
  DrawQuad flat = Square();
  flat.size = {0, 20};
  mesh.Build(flat, kIdentity);
  EXPECT_TRUE(mesh.vertices().empty());
}

TEST(QuadMesh, AFullOrUnfilledQuadIsTwoTrianglesOverTheWholePicture) {
  QuadMesh mesh;
  for (DrawQuad q : {Square(), Square(FillMethod::Radial360, 1), Square(FillMethod::Horizontal, 1.5f)}) {
    mesh.Build(q, kIdentity);
    ASSERT_EQ(mesh.indices().size(), 6u);
    EXPECT_FLOAT_EQ(Area(mesh), 400);
    const Bounds b = BoundsOf(mesh);
    EXPECT_FLOAT_EQ(b.minU, 0);
    EXPECT_FLOAT_EQ(b.maxV, 1);
  }
}

struct RadialCase {
  int origin;
  bool clockwise;
  float amount;
  size_t vertices;  // centre, start, corners passed, end
  Vector2 end;      // where the sweep stops
};

class RadialFills : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFills, SweepTheRightShareFromTheOrigin) {
  const RadialCase c = GetParam();
  QuadMesh mesh;
  mesh.Build(Square(FillMethod::Radial360, c.amount, c.origin, c.clockwise), kIdentity);
  ASSERT_EQ(mesh.vertices().size(), c.vertices);
  EXPECT_EQ(mesh.indices().size(), 3 * (c.vertices - 2));
  EXPECT_FLOAT_EQ(mesh.vertices().front().position.x, 100);  // the fan's centre
  EXPECT_NEAR(Area(mesh), 400 * c.amount, 1e-2);
  const Vector2 end = mesh.vertices().back().position;
  EXPECT_NEAR(end.x, c.end.x, 1e-3);
  EXPECT_NEAR(end.y, c.end.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, RadialFills,
    ::testing::Values(RadialCase{2, true, 0.25f, 4, {110, 100}},    // from the top, clockwise to the right
                      RadialCase{2, false, 0.25f, 4, {90, 100}},    // from the top, the other way to the left
                      RadialCase{0, true, 0.5f, 5, {100, 110}},     // from the bottom, half way round by the left
                      RadialCase{1, false, 0.125f, 3, {110, 110}},  // from the right to the top-right corner
                      RadialCase{3, true, 0.75f, 6, {100, 90}}));   // from the left, three quarters

TEST(QuadMesh, MirroringAndRotationMoveTheCornersWithTheirPicture) {
  QuadMesh mesh;
  DrawQuad q = Square(FillMethod::Horizontal, 0.25f);
  q.flipX = true;
  mesh.Build(q, kIdentity);
  Bounds b = BoundsOf(mesh);
  // The left quarter of the picture now shows on the right.
  EXPECT_FLOAT_EQ(b.minX, 105);
  EXPECT_FLOAT_EQ(b.maxX, 110);
  EXPECT_FLOAT_EQ(b.maxU, 0.25f);

  q = Square();
  q.size = {40, 20};
  q.rotationDeg = 90;  // counter-clockwise: the long side stands up
  mesh.Build(q, kIdentity);
  b = BoundsOf(mesh);
  EXPECT_NEAR(b.maxX - b.minX, 20, 1e-3);
  EXPECT_NEAR(b.maxY - b.minY, 40, 1e-3);
  // The picture's bottom-left corner (u 0, v 1) turned to the bottom-right.
  for (const MeshVertex& v : mesh.vertices()) {
    if (v.uv.x == 0 && v.uv.y == 1) {
      EXPECT_NEAR(v.position.x, 110, 1e-3);
      EXPECT_NEAR(v.position.y, 80, 1e-3);
    }
  }
}

TEST(QuadMesh, GoesThroughTheMappingToPixels) {
  QuadMesh mesh;
  mesh.Build(Square(), PixelMapping{{0, 1080}, {2, -2}});
  const Bounds b = BoundsOf(mesh);
  EXPECT_FLOAT_EQ(b.minX, 180);
  EXPECT_FLOAT_EQ(b.maxX, 220);
  EXPECT_FLOAT_EQ(b.minY, 1080 - 220);
  EXPECT_FLOAT_EQ(b.maxY, 1080 - 180);
}

}  // namespace
