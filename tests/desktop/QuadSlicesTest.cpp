// Nine-slice quads: corners copied at their texture size, edges and middle
// stretched, corners shrunk alike when the quad is too small for them, and
// only plain sliced quads drawn this way.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/QuadSlices.h"
#include "desktop/RasterKey.h"

using namespace engine;
using engine::desktop::PixelMapping;
using engine::desktop::QuadSlices;
using engine::desktop::RasterKey;
using engine::desktop::SlicePiece;

namespace {

// Two pixels a canvas unit, y turned down, on an output 400 pixels high.
const PixelMapping kCanvas{{0, 400}, {2, -2}};

// A 40 x 20 picture whose border is 10 left, 4 top, 6 right and 2 bottom.
const Sprite kFrame{"frame", "frame.svg", 40, 20, true, {10, 4, 6, 2}, {}};

DrawQuad Framed(Vector2 center, Vector2 size) {
  DrawQuad q;
  q.sprite = &kFrame;
  q.center = center;
  q.size = size;
  q.sliced = true;
  return q;
}

TEST(QuadSlicesTest, CornersCopyOneToOneAndTheRestStretches) {
  // A 100 x 30 unit frame at (60, 50): pixels 20..220 across, 270..330 down.
  const DrawQuad q = Framed({60, 50}, {100, 30});
  const RasterKey key = RasterKey::For(q, kCanvas);
  EXPECT_EQ(key, (RasterKey{80, 40, false}));  // the picture at the canvas scale, not the quad's size
  const auto plan = QuadSlices::Plan(q, kCanvas, key.width, key.height);
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->count, 9);
  const SlicePiece& topLeft = plan->pieces[0];
  EXPECT_EQ((std::vector<int>{topLeft.srcX, topLeft.srcY, topLeft.srcW, topLeft.srcH}), (std::vector<int>{0, 0, 20, 8}));
  EXPECT_EQ((std::vector<int>{topLeft.dstX, topLeft.dstY, topLeft.dstW, topLeft.dstH}), (std::vector<int>{20, 270, 20, 8}));
  const SlicePiece& bottomRight = plan->pieces[8];
  EXPECT_EQ((std::vector<int>{bottomRight.srcX, bottomRight.srcY, bottomRight.srcW, bottomRight.srcH}),
            (std::vector<int>{68, 36, 12, 4}));
  EXPECT_EQ((std::vector<int>{bottomRight.dstX, bottomRight.dstY, bottomRight.dstW, bottomRight.dstH}),
            (std::vector<int>{208, 326, 12, 4}));
  const SlicePiece& middle = plan->pieces[4];
  EXPECT_EQ((std::vector<int>{middle.srcW, middle.srcH, middle.dstX, middle.dstY, middle.dstW, middle.dstH}),
            (std::vector<int>{48, 28, 40, 278, 168, 48}));
  // The pieces tile the quad: their areas add up to it, with no overlap.
  int area = 0;
  for (int i = 0; i < plan->count; ++i) area += plan->pieces[i].dstW * plan->pieces[i].dstH;
  EXPECT_EQ(area, 200 * 60);
}

TEST(QuadSlicesTest, AQuadSmallerThanItsCornersSharesThemOut) {
  // 8 units wide (16 px) for corners of 20 + 12 px: they shrink to 10 + 6; no middle column.
  const auto plan = QuadSlices::Plan(Framed({50, 50}, {8, 30}), kCanvas, 80, 40);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->count, 6);
  EXPECT_EQ(plan->pieces[0].dstW, 10);
  EXPECT_EQ(plan->pieces[1].dstW, 6);
  EXPECT_EQ(plan->pieces[0].dstW + plan->pieces[1].dstW, 16);
}

TEST(QuadSlicesTest, OnlyPlainSlicedQuadsAreSliced) {
  struct Case {
    const char* name;
    void (*change)(DrawQuad&);
    bool slices;
  };
  const std::vector<Case> cases = {
      {"plain", [](DrawQuad&) {}, true},
      {"notSliced", [](DrawQuad& q) { q.sliced = false; }, false},
      {"turned", [](DrawQuad& q) { q.rotationDeg = 10; }, false},
      {"mirrored", [](DrawQuad& q) { q.flipX = true; }, false},
      {"filled", [](DrawQuad& q) { q.fill = FillMethod::Vertical; }, false},
      {"repeating", [](DrawQuad& q) { q.tile = {5, 5}; }, false},
      {"colour", [](DrawQuad& q) { q.sprite = nullptr; }, false},
  };
  for (const Case& c : cases) {
    DrawQuad q = Framed({50, 50}, {100, 30});
    c.change(q);
    EXPECT_EQ(QuadSlices::Slices(q), c.slices) << c.name;
  }
  EXPECT_FALSE(QuadSlices::Plan(Framed({50, 50}, {0, 30}), kCanvas, 80, 40));
}

TEST(RasterKeyTest, VectorPicturesAreMadeAtTheirDrawnPixels) {
  static const Sprite dog{"dog", "dog.svg", 96, 96, true, {}, {}};
  static const Sprite png{"dog", "dog.png", 96, 96, false, {}, {}};
  struct Case {
    const char* name;
    const Sprite* sprite;
    Vector2 size, tile;
    bool flipX;
    FillMethod fill;
    RasterKey key;
  };
  const std::vector<Case> cases = {
      {"plain", &dog, {45.2f, 30.6f}, {}, false, FillMethod::None, {90, 61, false}},
      {"mirrored", &dog, {45, 30}, {}, true, FillMethod::None, {90, 60, true}},
      // A mirrored fill is cut from the unmirrored picture.
      {"mirroredFill", &dog, {45, 30}, {}, true, FillMethod::Horizontal, {90, 60, false}},
      // Four copies of 25.5 px each way: rounded up, so the copies cover the quad.
      {"tiles", &dog, {51, 51}, {12, 12}, false, FillMethod::None, {26, 26, false}},
      {"tiny", &dog, {0.1f, 0.1f}, {}, false, FillMethod::None, {1, 1, false}},
      {"png", &png, {45, 30}, {}, true, FillMethod::None, {0, 0, false}},
  };
  for (const Case& c : cases) {
    DrawQuad q;
    q.sprite = c.sprite;
    q.size = c.size;
    q.tile = c.tile;
    q.flipX = c.flipX;
    q.fill = c.fill;
    EXPECT_EQ(RasterKey::For(q, kCanvas), c.key) << c.name;
  }
}

}  // namespace
