// The scratch cover's texture: written whole when first drawn (and again by a
// new renderer), then only in the rectangle a stroke changed; nothing at all
// on a frame without strokes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DesktopTest.h"
#include "desktop/Renderer.h"
#include "desktop/Window.h"
#include "prefs/PlayerPrefs.h"
#include "ui/ScratchMask.h"

using namespace engine;
using namespace engine::desktop;

namespace {

class ScratchTexturesTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    PlayerPrefs::OpenInMemory();
    std::string error;
    window = std::make_unique<Window>();
    ASSERT_TRUE(window->Open(false, error)) << error;
    mask.Reset(300, 150);
    DrawQuad cover;
    cover.center = {960, 540};
    cover.size = {1200, 600};
    cover.mask = &mask;
    list.Add(DrawList::Layer::Canvas, cover);
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    DesktopTest::TearDown();
  }
  void Make() {
    renderer.reset();
    RendererOptions options;
    options.software = true;
    options.vsync = false;
    std::string error;
    renderer = Renderer::Create(window->sdl(), options, error);
    ASSERT_TRUE(renderer) << error;
  }
  // The cells written by one frame.
  uint64_t Frame() {
    const uint64_t before = renderer->scratchCovers().cellsWritten();
    renderer->BeginFrame();
    renderer->Draw(list);
    renderer->Present();
    return renderer->scratchCovers().cellsWritten() - before;
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  ui::ScratchMask mask;
  DrawList list;
};

TEST_F(ScratchTexturesTest, OnlyTheChangedCellsAreWrittenAfterTheFirstFrame) {
  Make();
  EXPECT_EQ(Frame(), 300u * 150u);
  EXPECT_EQ(Frame(), 0u);
  mask.EraseSegment({10, 20}, {110, 20}, 5);  // cells 5..114 x 15..24
  EXPECT_EQ(Frame(), 110u * 10u);
  EXPECT_EQ(Frame(), 0u);
  mask.EraseSegment({50, 20}, {60, 20}, 3);  // already erased: nothing changes
  EXPECT_EQ(Frame(), 0u);
  mask.Fill();
  EXPECT_EQ(Frame(), 300u * 150u);
  Make();  // the old texture went with its renderer
  EXPECT_EQ(Frame(), 300u * 150u);
}

}  // namespace
