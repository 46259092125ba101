// The scratch cover: what a stroke erases (the whole segment, nothing beyond
// the brush), the erased share kept as cells flip, the changed rectangle the
// renderer uploads, and the surface's pointer strokes, input switch and fill.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "UiTest.h"
#include "ui/PointerActions.h"
#include "ui/ScratchMask.h"
#include "ui/ScratchSurface.h"

using namespace engine;
using namespace engine::ui;

namespace {

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 d = b - a;
  const float len2 = d.SqrMagnitude();
  const float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, d) / len2, 0.0f, 1.0f) : 0;
  return Vector2::Distance(p, a + d * t);
}

int CountErased(const ScratchMask& m) {
  int n = 0;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) n += m.covered(x, y) ? 0 : 1;
  return n;
}

struct StrokeCase {
  const char* name;
  Vector2 a, b;
  float radius;
};

// Cells whose centre is a hair from the brush's edge may go either way in float.
constexpr float kEdge = 1e-3f;

const StrokeCase kStrokes[] = {
    {"across", {-20, 30}, {220, 30}, 6},        {"down", {50, -10}, {50, 130}, 4.5f},
    {"diagonal swipe", {3, 2}, {190, 117}, 7},  {"steep", {100, 5}, {104, 110}, 3},
    {"dab", {60.3f, 40.7f}, {60.3f, 40.7f}, 9}, {"off the edge", {-30, -30}, {8, 8}, 10},
    {"thin", {10, 10}, {150, 60}, 0.6f},
};

TEST(ScratchMask, ErasesExactlyTheCellsUnderTheBrush) {
  for (const StrokeCase& c : kStrokes) {
    ScratchMask m;
    m.Reset(200, 120);
    m.EraseSegment(c.a, c.b, c.radius);
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x) {
        const float d = DistanceToSegment({x + 0.5f, y + 0.5f}, c.a, c.b);
        if (d < c.radius - kEdge) {
          EXPECT_FALSE(m.covered(x, y)) << c.name << " left a gap at " << x << "," << y;
        } else if (d > c.radius + kEdge) {
          EXPECT_TRUE(m.covered(x, y)) << c.name << " erased " << x << "," << y;
        }
      }
    EXPECT_EQ(m.erasedCells(), CountErased(m)) << c.name;
  }
}

TEST(ScratchMask, ProgressCountsEachCellOnceAndFillEndsAtOne) {
  ScratchMask m;
  m.Reset(90, 40);
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> x(-10, 100), y(-10, 50);
  for (int i = 0; i < 200; ++i) m.EraseSegment({x(gen), y(gen)}, {x(gen), y(gen)}, 2.5f);
  EXPECT_EQ(m.erasedCells(), CountErased(m));
  EXPECT_FLOAT_EQ(m.progress(), static_cast<float>(CountErased(m)) / (90 * 40));
  const float before = m.progress();
  m.TakeChanged();
  m.EraseSegment({0, 0}, {0, 0}, 0);  // no brush: nothing
  EXPECT_FLOAT_EQ(m.progress(), before);
  m.Fill();
  EXPECT_FLOAT_EQ(m.progress(), 1);
  EXPECT_EQ(CountErased(m), 90 * 40);
}

TEST(ScratchMask, ChangedRegionBoundsTheFlippedCellsOnly) {
  ScratchMask m;
  m.Reset(100, 50);
  const ScratchMask::Region all = m.TakeChanged();
  EXPECT_EQ(all.x1 - all.x0, 100);  // a new mask is changed everywhere
  EXPECT_EQ(all.y1 - all.y0, 50);
  EXPECT_TRUE(m.TakeChanged().empty());
  m.EraseSegment({20, 10}, {40, 10}, 3);
  const ScratchMask::Region r = m.TakeChanged();
  EXPECT_EQ(r.x0, 17);
  EXPECT_EQ(r.x1, 43);
  EXPECT_EQ(r.y0, 7);
  EXPECT_EQ(r.y1, 13);
  m.EraseSegment({25, 10}, {35, 10}, 2);  // all of it already erased
  EXPECT_TRUE(m.TakeChanged().empty());
}

class ScratchSurfaceTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A 400 x 200 cover at (100, 100): 200 x 100 cells, a brush of 20 units is 10 cells.
    cover = &Panel("cover", canvas(), {100, 100}, {400, 200});
    surface = cover->AddComponent<ScratchSurface>();
    surface->brushRadius = 20;
    Frames(1);
  }
  void Swipe(Vector2 from, Vector2 to) {
    PressAt(from);
    Frames(1);
    DragTo(to);
    Frames(1);
    ReleaseAt(to);
    Frames(1);
  }
  GameObject* cover = nullptr;
  ScratchSurface* surface = nullptr;
};

TEST_F(ScratchSurfaceTest, StrokesEraseOnlyWhileInputIsOn) {
  EXPECT_EQ(surface->mask().width(), 200);
  EXPECT_EQ(surface->mask().height(), 100);
  Swipe({120, 200}, {480, 200});
  EXPECT_EQ(surface->progress(), 0);
  surface->SetInputEnabled(true);
  Swipe({120, 200}, {480, 200});  // one move event: the segment between the samples is erased
  const ScratchMask& m = surface->mask();
  for (int x = 10; x <= 190; ++x) EXPECT_FALSE(m.covered(x, 50)) << x;  // canvas y 200 is cell row 50
  EXPECT_TRUE(m.covered(100, 35));
  EXPECT_TRUE(m.covered(100, 65));
  surface->SetInputEnabled(false);
  const float scratched = surface->progress();
  Swipe({120, 150}, {480, 150});
  EXPECT_EQ(surface->progress(), scratched);
}

TEST_F(ScratchSurfaceTest, FollowsTheCoverAsDrawnWhenScaled) {
  // Shown at half size around its centre, (300, 200), the cover spans 200..400 x 150..250.
  RectOf(*cover).SetPivot({0.5f, 0.5f});
  RectOf(*cover).SetAnchoredPosition({300, 200});
  cover->transform().SetLocalScale({0.5f, 0.5f, 1});
  surface->SetInputEnabled(true);
  Swipe({200, 250}, {200, 250});  // a dab at the top-left corner
  const ScratchMask& m = surface->mask();
  EXPECT_FALSE(m.covered(0, 0));
  EXPECT_TRUE(m.covered(199, 99));
  // The finger is 20 units on the canvas: 20 cells on a cover drawn at half size.
  EXPECT_FALSE(m.covered(18, 0));
  EXPECT_TRUE(m.covered(22, 0));
}

TEST_F(ScratchSurfaceTest, FillShowsTheWholeFace) {
  surface->Fill();
  EXPECT_EQ(surface->progress(), 1);
  EXPECT_EQ(surface->mask().erasedCells(), 200 * 100);
}

}  // namespace
