// Rectangles: anchors and pivot, scale, moves through the transform, sizes;
// the canvas in windows of every shape; grid, row and column layouts.
#include <gtest/gtest.h>

#include <memory>

#include "UiTest.h"
#include "ui/Canvas.h"
#include "ui/GridLayoutGroup.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Each row gives the inputs and the hand-worked result. The anchors pick points in the parent, the
// size is the span between them plus sizeDelta, and the pivot lands on the anchor point moved by
// anchoredPosition. For the inset top-right corner the anchor point is (500, 300), moved by (-10,
// -20) to (490, 280). With pivot (1, 1) that is the maximum, and 60 x 40 reaches back to (430,
// 240).
struct AnchorCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 min, max;  // expected canvas rectangle under a parent at (100,100)-(500,300)
};

// UiTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class AnchorTest : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, PlacesTheRectangleInItsParent) {
  const AnchorCase& c = GetParam();
  GameObject& parent = Box("parent", canvas(), {100, 100}, {400, 200});
  RectTransform& rt = *CreateUiObject("child", &parent)->GetComponent<RectTransform>();
  rt.SetAnchors(c.anchorMin, c.anchorMax);
  rt.SetPivot(c.pivot);
  rt.SetSizeDelta(c.sizeDelta);
  rt.SetAnchoredPosition(c.anchoredPosition);
  ExpectRect(rt.worldRect(), c.min, c.max);
}

// The stretched rows have anchors apart, so a negative sizeDelta becomes a margin: 400 - 20 = 380
// wide and 200 - 40 = 160 high, centred on (300, 200). The middle band spans a quarter to three
// quarters of the width, 200 to 400, and its pivot on the bottom edge makes it grow up from y =
// 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {250, 175}, {350, 225}},
        AnchorCase{"top-right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {60, 40}, {430, 240}, {490, 280}},
        AnchorCase{"stretch with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {110, 120}, {490, 280}},
        AnchorCase{"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 50}, {100, 250}, {500, 300}},
        AnchorCase{"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {105, 105}, {115, 115}},
        AnchorCase{"stretch shifted", {0, 0}, {1, 1}, {0, 0}, {30, -10}, {0, 0}, {130, 90}, {530, 290}},
        AnchorCase{"middle band, bottom pivot", {.25f, .5f}, {.75f, .5f}, {.5f, 0}, {0, 0}, {0, 20}, {200, 200},
                   {400, 220}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, and names in
      // a suite must differ. "top-right corner, inset" becomes "top_right_corner__inset", so two
      // rows must not differ in punctuation alone. The cast is needed because isalnum is undefined
      // for negative char values.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

using RectTest = UiTest;

TEST_F(RectTest, TheCanvasIsTheReferenceRectangle) {
  ExpectRect(RectOf(canvas()).worldRect(), {0, 0}, {1920, 1080});
  // Its own transform does not move the screen.
  canvas().transform().SetLocalPosition({300, 300, 0});
  ExpectRect(RectOf(canvas()).worldRect(), {0, 0}, {1920, 1080});
}

// The parent's pivot is its lower-left corner (100, 100), which stays put. Its centre was (200,
// 100) away and is now (400, 200) away, at (500, 300). The child sits on that centre, and its 100
// x 50 doubles to 200 x 100.
TEST_F(RectTest, ParentScaleScalesAboutThePivot) {
  GameObject& parent = Box("parent", canvas(), {100, 100}, {400, 200});
  parent.transform().SetLocalScale({2, 2, 1});
  RectTransform& child = RectOf(*CreateUiObject("child", &parent));
  child.SetSizeDelta({100, 50});
  ExpectRect(child.worldRect(), {400, 250}, {600, 350});
  // A mirrored child still covers a proper rectangle.
  child.transform().SetLocalScale({-1, 1, 1});
  // A negative scale swaps the left and right edges about the child's centre, so worldRect has to
  // sort them again for min to stay below max.
  ExpectRect(child.worldRect(), {400, 250}, {600, 350});
}

// The transform and the anchored position describe one place, so a write to either must show in
// the other. The child starts centred on (300, 200) with anchored position (0, 0), and 50 up on
// the local y must read back as (0, 50).
TEST_F(RectTest, MovingTheTransformMovesTheAnchoredPosition) {
  GameObject& parent = Box("parent", canvas(), {100, 100}, {400, 200});
  RectTransform& child = RectOf(*CreateUiObject("child", &parent));
  child.SetSizeDelta({100, 50});
  Vector3 p = child.transform().localPosition();
  child.transform().SetLocalPosition({p.x, p.y + 50, 0});  // as a tween of the local y would
  EXPECT_EQ(child.anchoredPosition(), Vector2(0, 50));
  ExpectRect(child.worldRect(), {250, 225}, {350, 275});
  // The parent grows: the child keeps its offset from the parent's centre.
  RectOf(parent).SetSizeDelta({600, 200});
  // The parent widens to the right from its fixed left edge, so its centre moves from x = 300 to
  // 400 and the child goes with it. The 50 units of offset in y survive, which shows that the move
  // was stored as an anchored offset.
  ExpectRect(child.worldRect(), {350, 225}, {450, 275});
}

// With both anchors on the corner the span between them is zero, so the badge stays 20 x 20 while
// its corner moves from (400, 200) to (500, 300).
TEST_F(RectTest, AChildAnchoredToACornerFollowsItWhenTheParentResizes) {
  GameObject& parent = Box("parent", canvas(), {0, 0}, {400, 200});
  RectTransform& badge = RectOf(*CreateUiObject("badge", &parent));
  badge.SetAnchors({1, 1});
  badge.SetPivot({1, 1});
  badge.SetSizeDelta({20, 20});
  ExpectRect(badge.worldRect(), {380, 180}, {400, 200});
  RectOf(parent).SetSizeDelta({500, 300});
  ExpectRect(badge.worldRect(), {480, 280}, {500, 300});
}

TEST_F(RectTest, ReparentingKeepsTheWidgetWhereItWas) {
  GameObject& a = Box("a", canvas(), {100, 100}, {400, 200});
  GameObject& b = Box("b", canvas(), {900, 500}, {300, 300});
  GameObject& w = Box("w", a, {10, 10}, {50, 50});
  // The true asks for the place on the canvas to be kept, so the anchored position is what has to
  // change. The widget's corner is at (110, 110) and the new parent's at (900, 500), which leaves
  // (-790, -390).
  w.SetParent(&b, true);
  ExpectRect(RectOf(w).worldRect(), {110, 110}, {160, 160});
  EXPECT_EQ(RectOf(w).anchoredPosition(), Vector2(-790, -390));
}

TEST_F(RectTest, SizeIsTheSpanOfTheAnchorsPlusTheDelta) {
  GameObject& parent = Box("parent", canvas(), {0, 0}, {400, 200});
  RectTransform& rt = RectOf(*CreateUiObject("fill", &parent));
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  EXPECT_EQ(rt.size(), Vector2(400, 200));
  // SetSize takes the final size and works back to the delta through the anchor span: 100 - 400 =
  // -300 and 100 - 200 = -100. With stretched anchors the two setters therefore mean different
  // things.
  rt.SetSize({100, 100});
  EXPECT_EQ(rt.sizeDelta(), Vector2(-300, -100));
  EXPECT_EQ(rt.size(), Vector2(100, 100));
}

TEST_F(RectTest, NativeSizeIsTheSpritesPixelSize) {
  GameObject& g = Box("img", canvas(), {0, 0}, {10, 10});
  auto* image = g.AddComponent<Image>();
  image->SetNativeSize();  // no sprite: unchanged
  // The 10 x 10 was given to the rectangle before the image was added, so the image's size reads
  // the rectangle of its object.
  EXPECT_EQ(image->size, Vector2(10, 10));
  image->sprite = std::make_shared<const Sprite>(Sprite{"p", "p.png", 64, 32, false, {}, {}});
  image->SetNativeSize();
  EXPECT_EQ(image->size, Vector2(64, 32));
}

TEST_F(RectTest, AnImageOnAPlainObjectGetsARectangle) {
  auto* image = GameObject::Create("plain")->AddComponent<Image>();
  image->size = {30, 40};
  // An ASSERT, so that the test ends here if no rectangle was added, before the next line uses it.
  ASSERT_NE(image->gameObject().GetComponent<RectTransform>(), nullptr);
  EXPECT_EQ(RectOf(image->gameObject()).size(), Vector2(30, 40));
}

// ---- the canvas in a window ----

struct WindowCase {
  int width, height;
  // Window pixels per canvas unit, the smaller of width / 1920 and height / 1080, so that the
  // whole canvas fits. For 1024 x 768 these are 0.533 and 0.711; the first wins, the canvas is 576
  // pixels high, and the 192 left over make two bars of 96.
  float scale;
  Vector2 offset;  // left bar, top bar
};

// ScaleToWindow is static and needs only the window's size, so these tests do without a world or a
// canvas object.
class LetterboxTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxTest, FitsTheCanvasWithItsAspectKept) {
  const WindowCase& c = GetParam();
  const Letterbox box = Canvas::ScaleToWindow(c.width, c.height);
  EXPECT_NEAR(box.scale, c.scale, 1e-5f);
  EXPECT_NEAR(box.offset.x, c.offset.x, 1e-3f);
  EXPECT_NEAR(box.offset.y, c.offset.y, 1e-3f);
  // The canvas's top-left corner is the window pixel just past both bars.
  const Vector2 topLeft = box.CanvasToWindow({0, 1080});
  EXPECT_NEAR(topLeft.x, c.offset.x, 1e-3f);
  EXPECT_NEAR(topLeft.y, c.offset.y, 1e-3f);
  // Two opposite corners and a point off the whole units go to the window and back, which catches
  // an offset or a flip applied in only one direction.
  for (Vector2 p : {Vector2{0, 0}, Vector2{1920, 1080}, Vector2{123.5f, 987.25f}}) {
    const Vector2 back = box.WindowToCanvas(box.CanvasToWindow(p));
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
  }
  EXPECT_TRUE(box.OnCanvas(box.CanvasToWindow({960, 540})));
  // The probe is the middle of the left bar, halfway up the window. It makes sense only where a
  // bar exists: with an offset of 0 it would fall on the canvas's own edge.
  if (c.offset.x > 1) {
    EXPECT_FALSE(box.OnCanvas({c.offset.x / 2, c.height / 2.0f}));
  }
  if (c.offset.y > 1) {
    EXPECT_FALSE(box.OnCanvas({c.width / 2.0f, c.offset.y / 2}));
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(WindowCase{1920, 1080, 1, {0, 0}}, WindowCase{3840, 2160, 2, {0, 0}},
                                           WindowCase{1280, 720, 2.0f / 3, {0, 0}},
                                           WindowCase{2560, 1080, 1, {320, 0}},      // ultrawide: side bars
                                           WindowCase{1024, 768, 1024.0f / 1920, {0, 96}},  // 4:3: top and bottom
                                           WindowCase{1080, 1920, 0.5625f, {0, 656.25f}}));  // a phone held upright

// A scale of 0 cannot be divided by, so the way back to the canvas has to answer (0, 0) instead of
// infinity, and no pixel counts as on the canvas, not even (0, 0).
TEST(LetterboxEdgeTest, AnEmptyWindowMapsNothing) {
  const Letterbox box = Canvas::ScaleToWindow(0, 0);
  EXPECT_EQ(box.scale, 0);
  EXPECT_EQ(box.WindowToCanvas({10, 10}), Vector2(0, 0));
  EXPECT_FALSE(box.OnCanvas({0, 0}));
}

TEST(LetterboxEdgeTest, WindowPixelsCountDownCanvasPointsUp) {
  const Letterbox box = Canvas::ScaleToWindow(1920, 1080);
  EXPECT_EQ(box.WindowToCanvas({0, 0}), Vector2(0, 1080));
  EXPECT_EQ(box.WindowToCanvas({1920, 1080}), Vector2(1920, 0));
}

// ---- layout groups ----

class LayoutTest : public UiTest {
 protected:
  GameObject& Group(Vector2 size) { return Box("group", canvas(), {100, 100}, size); }
  // Children are laid out in the order they are created here. Names start again at c0 on every
  // call, so tests tell children apart by pointer.
  std::vector<GameObject*> Children(GameObject& group, int n, Vector2 size = {10, 10}) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) {
      GameObject* c = CreateUiObject("c" + std::to_string(i), &group);
      RectOf(*c).SetSizeDelta(size);
      out.push_back(c);
    }
    return out;
  }
  // Top-left corner of a child, relative to the group's top-left corner (y down).
  Vector2 Corner(GameObject& group, GameObject& child) {
    // Canvas y grows upwards, so the distance down is the group's top minus the child's top.
    // Subtracting the group's own corner keeps its place at (100, 100) out of the expected
    // numbers.
    const Rect g = RectOf(group).worldRect(), c = RectOf(child).worldRect();
    return {c.min.x - g.min.x, g.max.y - c.max.y};
  }
};

struct GridCase {
  int index;
  Vector2 corner;
};

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  GameObject& group = Group({400, 300});
  auto* grid = group.AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  // The first number is the left inset, the second the right and the third the top, so the first
  // cell starts at (20, 10).
  grid->padding = {20, 0, 10, 0};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto kids = Children(group, 7);
  Frames(1);
  // A column step is 100 + 10 and a row step 50 + 5. Child 5 is in column 2 of row 1, at 20 + 220
  // and 10 + 55, which is (240, 65). Child 6 starts the third row.
  const GridCase cases[] = {{0, {20, 10}},  {1, {130, 10}}, {2, {240, 10}}, {3, {20, 65}},
                            {5, {240, 65}}, {6, {20, 120}}};
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.index);
    const Vector2 at = Corner(group, *kids[c.index]);
    EXPECT_NEAR(at.x, c.corner.x, 1e-3f);
    EXPECT_NEAR(at.y, c.corner.y, 1e-3f);
    // The children were made 10 x 10, so this shows that the grid imposes its cell size.
    EXPECT_EQ(RectOf(*kids[c.index]).size(), Vector2(100, 50));
  }
}

// A place depends on the rank among the active children, not on the index in the parent. With two
// columns of 100, the third active child is at (0, 100) and moves to (100, 0) once one before it
// is hidden or destroyed.
TEST_F(LayoutTest, GridRelaysWhenChildrenComeGoOrHide) {
  GameObject& group = Group({400, 300});
  auto* grid = group.AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  auto kids = Children(group, 3);
  Frames(1);
  EXPECT_EQ(Corner(group, *kids[2]), Vector2(0, 100));
  kids[0]->SetActive(false);  // the others move up one place
  Frames(1);
  EXPECT_EQ(Corner(group, *kids[1]), Vector2(0, 0));
  EXPECT_EQ(Corner(group, *kids[2]), Vector2(100, 0));
  GameObject* late = CreateUiObject("late", &group);
  Frames(1);
  EXPECT_EQ(Corner(group, *late), Vector2(0, 100));
  DestroyImmediate(kids[1]);
  grid->ApplyLayout();  // at once, without waiting for the frame
  EXPECT_EQ(Corner(group, *late), Vector2(100, 0));
}

TEST_F(LayoutTest, FlexibleGridFitsTheColumnsTheWidthAllows) {
  GameObject& group = Group({350, 300});
  auto* grid = group.AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->spacing = {10, 10};
  EXPECT_EQ(grid->ColumnCount(350), 3);  // 3 x 100 + 2 x 10 = 320 fits, a fourth does not
  // A width too small for even one cell still gives one column, so the layout never has to work
  // with zero columns.
  EXPECT_EQ(grid->ColumnCount(50), 1);
  grid->padding = {20, 20, 0, 0};
  // ColumnCount takes the full width and removes the padding itself: 350 - 40 = 310, ten short of
  // the 320 that three columns need.
  EXPECT_EQ(grid->ColumnCount(350), 2);
}

TEST_F(LayoutTest, GridBlockFollowsTheChildAlignment) {
  GameObject& group = Group({400, 300});
  auto* grid = group.AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->childAlignment = TextAlign::MiddleCenter;
  auto kids = Children(group, 2);
  Frames(1);
  // The alignment moves the block of cells as a whole. Two cells make 200 x 100 in 400 x 300,
  // which leaves 100 on each side both ways.
  EXPECT_EQ(Corner(group, *kids[0]), Vector2(100, 100));
  EXPECT_EQ(Corner(group, *kids[1]), Vector2(200, 100));
}

struct LineCase {
  const char* what;
  bool vertical;
  TextAlign align;
  Vector2 first, second;  // top-left corners of a 40x20 and a 60x30 child
};

class LineLayoutTest : public LayoutTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineLayoutTest, PlacesChildrenInALineAtTheirOwnSize) {
  const LineCase& c = GetParam();
  GameObject& group = Group({300, 200});
  // Padding and alignment are set once through the common base, while spacing is set on the
  // concrete type: a single number for a line, a pair for the grid.
  LayoutGroup* layout = nullptr;
  if (c.vertical) {
    auto* v = group.AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    layout = v;
  } else {
    auto* h = group.AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    layout = h;
  }
  layout->padding = {5, 5, 5, 5};
  layout->childAlignment = c.align;
  // The first child is made first and so leads the line. The sizes differ on both axes, so that an
  // error in advancing along the line or in aligning across it shows.
  GameObject& a = *Children(group, 1, {40, 20})[0];
  GameObject& b = *Children(group, 1, {60, 30})[0];
  Frames(1);
  EXPECT_EQ(Corner(group, a), c.first);
  EXPECT_EQ(Corner(group, b), c.second);
  EXPECT_EQ(RectOf(b).size(), Vector2(60, 30));
}

// Across the line each child is aligned by its own size. In the centred row the heights 20 and 30
// in 190 give 5 + 85 = 90 and 5 + 80 = 85. In the right-aligned column the widths 40 and 60 end at
// 295, so they start at 255 and 235.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineLayoutTest,
    ::testing::Values(LineCase{"row_upper_left", false, TextAlign::UpperLeft, {5, 5}, {55, 5}},
                      // row of 110 in an inner 290 x 190: starts at 5 + 90; each child centred across
                      LineCase{"row_centred", false, TextAlign::MiddleCenter, {95, 90}, {145, 85}},
                      LineCase{"column_upper_left", true, TextAlign::UpperLeft, {5, 5}, {5, 35}},
                      // column of 60 in 190: starts at 5 + 130; right-aligned across
                      LineCase{"column_lower_right", true, TextAlign::LowerRight, {255, 135}, {235, 165}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
