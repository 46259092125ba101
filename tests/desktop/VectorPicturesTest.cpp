// SVG pictures on the desktop: rasterised at the size they are drawn, with
// their aspect given up to fill it, mirrored ahead instead of flipped, a few
// sizes kept per sprite, decoded ahead on loader threads at the right size,
// and a file that cannot be drawn reported once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "DesktopTest.h"
#include "desktop/PictureLoader.h"
#include "desktop/Renderer.h"
#include "desktop/Window.h"
#include "prefs/PlayerPrefs.h"

using namespace engine;
using namespace engine::desktop;

namespace {

// Red on the left half, blue on the right, 10 x 10 units.
constexpr const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/><rect x='5' y='0' width='5' height='10' fill='#0000ff'/>"
    "</svg>";

class VectorPicturesTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    PlayerPrefs::OpenInMemory();
    file_ = std::filesystem::temp_directory_path() /
            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".svg");
    std::ofstream(file_) << kHalves;
    sprite_ = std::make_unique<Sprite>(Sprite{"halves", file_.string(), 10, 10, true, {}, {}});
    std::string error;
    ASSERT_TRUE(window_.Open(false, error)) << error;
    RendererOptions options;
    options.software = true;
    options.vsync = false;
    renderer_ = Renderer::Create(window_.sdl(), options, error);
    ASSERT_TRUE(renderer_) << error;
  }
  void TearDown() override {
    renderer_.reset();
    std::filesystem::remove(file_);
    DesktopTest::TearDown();
  }
  // One canvas quad of the sprite, pixels in size, at the middle of the 1280 x
  // 720 output (the 1920 x 1080 canvas shows two thirds of a pixel a unit).
  DrawList Quad(Vector2 pixels, bool flipX = false, float turn = 0) const {
    DrawList list;
    DrawQuad q;
    q.sprite = sprite_.get();
    q.center = {960, 540};
    q.size = pixels * 1.5f;
    q.flipX = flipX;
    q.rotationDeg = turn;
    list.Add(DrawList::Layer::Canvas, q);
    return list;
  }
  // Draws list; pixel (when given) reads the output at a point before it is presented.
  void Frame(const DrawList& list, std::optional<std::pair<int, int>> at = {}, Color* pixel = nullptr) {
    renderer_->BeginFrame();
    renderer_->Draw(list);
    if (at && pixel) *pixel = renderer_->PixelAt(at->first, at->second).value_or(Color{});
    renderer_->Present();
  }

  std::filesystem::path file_;
  std::unique_ptr<Sprite> sprite_;
  Window window_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(VectorPicturesTest, RasterFillsTheDrawnSizeAndIsMirroredAndTurnedAhead) {
  struct Case {
    const char* name;
    Vector2 size;
    bool flipX;
    float turn;  // degrees counter-clockwise
    Vector2 red, blue, outside;  // pixels from the output's centre (y down)
  };
  const Case cases[] = {
      // Stretched, not fitted into the left 20 pixels.
      {"wide", {80, 20}, false, 0, {-20, 0}, {20, 0}, {-42, 0}},
      {"mirrored", {80, 20}, true, 0, {20, 0}, {-20, 0}, {42, 0}},
      {"tall", {8, 300}, false, 0, {-2, 100}, {2, -100}, {-6, 0}},
      // A quarter turn to the left puts the right half on top.
      {"turned", {80, 20}, false, 90, {0, 20}, {0, -20}, {-20, 0}},
      {"turnedMirrored", {80, 20}, true, 90, {0, -20}, {0, 20}, {20, 0}},
      {"halfTurned", {80, 20}, false, 180, {20, 0}, {-20, 0}, {0, -14}},
  };
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, black{0, 0, 0, 1};
  for (const Case& c : cases) {
    const DrawList list = Quad(c.size, c.flipX, c.turn);
    for (const auto& [offset, colour] : {std::pair{c.red, red}, std::pair{c.blue, blue}, std::pair{c.outside, black}}) {
      Color seen;
      Frame(list, std::pair{640 + static_cast<int>(offset.x), 360 + static_cast<int>(offset.y)}, &seen);
      EXPECT_EQ(seen, colour) << c.name << " at " << offset.x << ", " << offset.y;
    }
  }
  EXPECT_TRUE(renderer_->sprites().Has(*sprite_, {80, 20, true}));
}

TEST_F(VectorPicturesTest, EachDrawnSizeIsRasterisedOnceAndTheOldestSizeGoes) {
  const DrawList first = Quad({100, 40});
  for (int i = 0; i < 4; ++i) Frame(first);
  EXPECT_EQ(renderer_->sprites().loads(), 1u);
  EXPECT_TRUE(renderer_->sprites().Has(*sprite_, {100, 40, false}));
  EXPECT_FALSE(renderer_->sprites().stoodIn());
  Frame(Quad({100, 40}, /*flipX=*/true));  // facing the other way is a raster of its own
  EXPECT_EQ(renderer_->sprites().loads(), 2u);
  // More sizes than are kept, one a frame: the first drawn goes.
  for (int i = 1; i <= static_cast<int>(SpriteTextures::kSizesPerSprite); ++i) Frame(Quad({100.0f + i, 40}));
  EXPECT_FALSE(renderer_->sprites().Has(*sprite_, {100, 40, false}));
  EXPECT_TRUE(renderer_->sprites().Has(*sprite_, {101, 40, false}));
  const size_t loads = renderer_->sprites().loads();
  Frame(Quad({100.0f + SpriteTextures::kSizesPerSprite, 40}));
  EXPECT_EQ(renderer_->sprites().loads(), loads);
}

TEST_F(VectorPicturesTest, SizesAllDrawnInOneFrameAreNotDroppedForANewOne) {
  renderer_->sprites().SetRasterBudgetMs(1e9);  // only the kept sizes may stop it here
  DrawList list;
  for (int i = 0; i <= static_cast<int>(SpriteTextures::kSizesPerSprite); ++i)
    list.Add(DrawList::Layer::Canvas, Quad({50.0f + i, 50}).quads[0]);
  Frame(list);
  // The last size had no room: the nearest kept one stands in for it.
  EXPECT_EQ(renderer_->sprites().loads(), SpriteTextures::kSizesPerSprite);
  EXPECT_TRUE(renderer_->sprites().Has(*sprite_, {50, 50, false}));
  EXPECT_FALSE(renderer_->sprites().Has(*sprite_, {56, 50, false}));
  EXPECT_TRUE(renderer_->sprites().stoodIn());
}

TEST_F(VectorPicturesTest, LoaderRasterisesAtTheSizeTheFirstFrameDrawsAt) {
  DrawList list = Quad({300, 90});
  list.Add(DrawList::Layer::Canvas, Quad({300, 90}, false, 90).quads[0]);  // the same, turned: a raster of its own
  list.Add(DrawList::Layer::Canvas, Quad({300, 90}).quads[0]);             // the same again: decoded once
  PictureLoader loader;
  loader.Decode({&list}, 1280, 720, nullptr, 2);
  ASSERT_EQ(loader.pictures.size(), 2u);
  EXPECT_EQ(loader.pictures[0].key, (RasterKey{300, 90, false}));
  EXPECT_EQ(loader.pictures[1].key.turn, RasterKey::kTurnSteps * 3 / 4);  // a quarter turn left: three quarters right
  EXPECT_NE(loader.pictures[0].surface, nullptr);
  EXPECT_NE(loader.pictures[1].surface, nullptr);
  renderer_->Adopt(loader);
  Frame(list);
  EXPECT_EQ(renderer_->sprites().loads(), 2u);
}

TEST_F(VectorPicturesTest, AFileThatCannotBeDrawnIsReportedOnce) {
  std::filesystem::remove(file_);  // gone after its size was read
  for (int i = 0; i < 3; ++i) Frame(Quad({100, 40}));
  EXPECT_EQ(Log::Count(file_.filename().string()), 1u);
  EXPECT_TRUE(renderer_->sprites().Has(*sprite_, {100, 40, false}));
}

}  // namespace
