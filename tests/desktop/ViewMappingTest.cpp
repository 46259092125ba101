// Canvas and world units as output pixels: the canvas mapping agrees with the
// UI's letterbox for every shape of window, and the world goes through the
// camera into the same frame, bars and HiDPI included.
#include <gtest/gtest.h>

#include "desktop/ViewMapping.h"
#include "ui/Canvas.h"

using namespace engine;
using engine::desktop::ViewMapping;

namespace {

struct Output {
  int width, height;
};

class CanvasMapping : public ::testing::TestWithParam<Output> {};

TEST_P(CanvasMapping, AgreesWithTheLetterbox) {
  const ui::Letterbox box = ui::Canvas::ScaleToWindow(GetParam().width, GetParam().height);
  const auto mapping = ViewMapping::Canvas(box);
  for (Vector2 p : {Vector2{0, 0}, Vector2{1920, 1080}, Vector2{0, 1080}, Vector2{960, 540}, Vector2{123.5f, 77}}) {
    const Vector2 expected = box.CanvasToWindow(p);
    EXPECT_NEAR(mapping.Map(p).x, expected.x, 1e-3);
    EXPECT_NEAR(mapping.Map(p).y, expected.y, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Outputs, CanvasMapping,
                         ::testing::Values(Output{1920, 1080}, Output{1280, 720}, Output{2560, 1440},  // HiDPI 2x
                                           Output{2560, 1080}, Output{1080, 1080}, Output{1000, 1700}));

struct WorldCase {
  Output output;
  Vector2 world;
  Vector2 pixel;
};

class WorldMapping : public ::testing::TestWithParam<WorldCase> {};

TEST_P(WorldMapping, GoesThroughTheCamera) {
  const WorldCase c = GetParam();
  // Half the visible height is 5 world units, centred on (3, 2).
  const DrawCamera camera{{3, 2}, 5};
  const auto mapping = ViewMapping::World(ui::Canvas::ScaleToWindow(c.output.width, c.output.height), camera);
  EXPECT_NEAR(mapping.Map(c.world).x, c.pixel.x, 1e-3);
  EXPECT_NEAR(mapping.Map(c.world).y, c.pixel.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Points, WorldMapping,
    ::testing::Values(WorldCase{{1920, 1080}, {3, 2}, {960, 540}},     // the camera at the centre
                      WorldCase{{1920, 1080}, {3, 7}, {960, 0}},       // five units up: the top edge
                      WorldCase{{1920, 1080}, {4, 2}, {1068, 540}},    // 108 pixels a unit
                      WorldCase{{2560, 1440}, {4, 2}, {1424, 720}},    // HiDPI: 144 a unit
                      WorldCase{{2560, 1080}, {3, 2}, {1280, 540}},    // side bars frame the world too
                      WorldCase{{2560, 1080}, {3, -3}, {1280, 1080}}));

// The game turns a mouse on the canvas into a world point the same way the
// world is drawn: the world point drawn at a canvas point maps back onto it.
TEST_P(WorldMapping, CanvasPointsTurnBackIntoTheWorldPointsDrawnThere) {
  const WorldCase c = GetParam();
  const DrawCamera camera{{3, 2}, 5};
  const ui::Letterbox box = ui::Canvas::ScaleToWindow(c.output.width, c.output.height);
  const Vector2 canvas = box.WindowToCanvas(c.pixel);
  const Vector2 world = camera.CanvasToWorld(canvas, ui::Canvas::kReferenceSize);
  EXPECT_NEAR(world.x, c.world.x, 1e-3);
  EXPECT_NEAR(world.y, c.world.y, 1e-3);
}

TEST(WorldMapping, ACameraWithNoSizeDoesNotCollapseTheWorld) {
  const auto mapping = ViewMapping::World(ui::Canvas::ScaleToWindow(1920, 1080), DrawCamera{{0, 0}, 0});
  EXPECT_GT(mapping.scale.x, 0);
  EXPECT_LT(mapping.scale.y, 0);
}

}  // namespace
