// The renderer under SDL's dummy video driver with the software renderer:
// rendered texts are cached (an unchanged text makes no texture per frame,
// the least recently used goes first), sprite textures load once, a missing
// font is a clear error, and screenshots come out at the output size.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/PictureLoader.h"
#include "desktop/Renderer.h"
#include "desktop/Window.h"
#include "DesktopTest.h"
#include "prefs/PlayerPrefs.h"
#include "resources/PngInfo.h"

using namespace engine;
using namespace engine::desktop;

namespace {

class RendererTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    PlayerPrefs::OpenInMemory();
    std::string error;
    window = std::make_unique<Window>();
    ASSERT_TRUE(window->Open(false, error)) << error;
  }
  void TearDown() override {
    renderer.reset();
    window.reset();
    DesktopTest::TearDown();
  }
  void Make(size_t textCapacity = TextCache::kDefaultCapacity) {
    renderer.reset();  // a window holds one renderer at a time
    RendererOptions options;
    options.software = true;
    options.vsync = false;
    options.textCacheCapacity = textCapacity;
    std::string error;
    renderer = Renderer::Create(window->sdl(), options, error);
    ASSERT_TRUE(renderer) << error;
  }
  void DrawFrame(const DrawList& list) {
    renderer->BeginFrame();
    renderer->Draw(list);
    renderer->Present();
  }
  static DrawList OneText(const std::string& text, Rect rect, int fontSize) {
    DrawList list;
    DrawText t;
    t.text = &text;
    t.rect = rect;
    t.fontSize = fontSize;
    list.Add(t);
    return list;
  }
  static DrawList OneSprite(const Sprite& sprite) {
    DrawList list;
    DrawQuad q;
    q.sprite = &sprite;
    q.size = {2, 2};
    list.Add(DrawList::Layer::World, q);
    return list;
  }
  std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + name);
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, AnUnchangedTextIsRenderedOnceOverManyFrames) {
  Make();
  const std::string coins = "金币：10000";
  DrawList list = OneText(coins, {{100, 900}, {700, 1000}}, 48);
  for (int frame = 0; frame < 30; ++frame) {
    list.texts[0].color = {1, 1, 1, frame / 30.0f};  // a fade changes no texture
    DrawFrame(list);
  }
  const TextCache& cache = renderer->texts();
  EXPECT_EQ(cache.misses(), 1u);
  EXPECT_EQ(cache.hits(), 28u);  // the first frame's text is fully transparent and not drawn
  EXPECT_EQ(cache.size(), 1u);
}

TEST_F(RendererTest, TextSizeFollowsTheWindowScale) {
  Make();
  const std::string hello = "你好";
  DrawFrame(OneText(hello, {{0, 0}, {960, 540}}, 60));
  // A 1280 x 720 output is two thirds of the canvas: 40 px glyphs, wrapped at
  // 640 px, rendered in the text's black.
  TextCache& cache = renderer->texts();
  ASSERT_EQ(cache.misses(), 1u);
  EXPECT_NE(cache.Get(hello, 40, 640, LineAlign::Center, 0x000000), nullptr);
  EXPECT_EQ(cache.hits(), 1u);
  EXPECT_EQ(cache.misses(), 1u);
}

TEST_F(RendererTest, AWorldTextIsSizedByTheCamerasZoom) {
  Make();
  const std::string hint = "   弹药不足！";
  DrawList list;
  DrawText t;
  t.text = &hint;
  t.rect = {{3, 3}, {3, 3}};
  t.fontSize = 0.5f;  // units
  list.Add(DrawList::Layer::World, t);
  list.camera = {{3, 3}, 5};  // 10 units over 720 px: 72 px a unit
  DrawFrame(list);
  list.camera.orthographicSize = 10;  // zoomed out: half the size
  DrawFrame(list);
  TextCache& cache = renderer->texts();
  EXPECT_EQ(cache.misses(), 2u);
  EXPECT_NE(cache.Get(hint, 36, 0, LineAlign::Center, 0x000000), nullptr);
  EXPECT_NE(cache.Get(hint, 18, 0, LineAlign::Center, 0x000000), nullptr);
  EXPECT_EQ(cache.misses(), 2u);
}

TEST_F(RendererTest, TextCacheKeysOnTextSizeWrapAlignmentAndColour) {
  Make();
  TextCache& cache = renderer->texts();
  const TextCache::Entry* first = cache.Get("设置", 32, 0, LineAlign::Left);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->texture, nullptr);
  EXPECT_GT(first->width, 0);
  EXPECT_EQ(cache.Get("设置", 32, 0, LineAlign::Left), first);
  cache.Get("设置", 33, 0, LineAlign::Left);
  cache.Get("设置", 32, 200, LineAlign::Left);
  cache.Get("设置", 32, 0, LineAlign::Right);
  cache.Get("设置 ", 32, 0, LineAlign::Left);
  cache.Get("设置", 32, 0, LineAlign::Left, 0xff0000);
  EXPECT_EQ(cache.hits(), 1u);
  EXPECT_EQ(cache.misses(), 6u);
  EXPECT_EQ(cache.Get("", 32, 0, LineAlign::Left), nullptr);
}

TEST_F(RendererTest, WrappingBreaksALongTextIntoLinesWithinTheWidth) {
  Make();
  TextCache& cache = renderer->texts();
  const char* text = "看完广告即可获得奖励，提前关闭则没有奖励";
  const TextCache::Entry* line = cache.Get(text, 30, 0, LineAlign::Left);
  const TextCache::Entry* wrapped = cache.Get(text, 30, 200, LineAlign::Left);
  ASSERT_TRUE(line && wrapped);
  EXPECT_GT(line->width, 200);
  EXPECT_LE(wrapped->width, 200);
  EXPECT_GE(wrapped->height, 3 * line->height);
}

TEST_F(RendererTest, TheLeastRecentlyUsedTextGoesWhenTheCacheIsFull) {
  Make(3);
  TextCache& cache = renderer->texts();
  cache.Get("一", 32, 0, LineAlign::Left);
  cache.Get("二", 32, 0, LineAlign::Left);
  cache.Get("三", 32, 0, LineAlign::Left);
  cache.Get("一", 32, 0, LineAlign::Left);  // used again: "二" is now the oldest
  cache.Get("四", 32, 0, LineAlign::Left);
  EXPECT_EQ(cache.evictions(), 1u);
  EXPECT_EQ(cache.size(), 3u);
  const size_t misses = cache.misses();
  cache.Get("一", 32, 0, LineAlign::Left);
  cache.Get("三", 32, 0, LineAlign::Left);
  EXPECT_EQ(cache.misses(), misses);
  cache.Get("二", 32, 0, LineAlign::Left);
  EXPECT_EQ(cache.misses(), misses + 1);
}

TEST_F(RendererTest, AMissingFontIsAnErrorNamingEveryPathTried) {
  RendererOptions options;
  options.software = true;
  options.fonts = {"/nonexistent/fonts/first.ttc", "/nonexistent/fonts/second.otf"};
  std::string error;
  EXPECT_EQ(Renderer::Create(window->sdl(), options, error), nullptr);
  EXPECT_NE(error.find("/nonexistent/fonts/first.ttc"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/fonts/second.otf"), std::string::npos) << error;
}

TEST_F(RendererTest, ScreenshotsAreTheOutputSizeAndSpritesLoadOnce) {
  Make();
  DrawList list;
  DrawQuad red;
  red.center = {480, 540};
  red.size = {960, 1080};
  red.color = {1, 0, 0, 1};
  list.Add(DrawList::Layer::Canvas, red);
  renderer->BeginFrame();
  renderer->Draw(list);
  const std::filesystem::path shot = TempFile("shot.png");
  std::string error;
  ASSERT_TRUE(renderer->SaveScreenshot(shot.string(), error)) << error;
  renderer->Present();
  std::string fault;
  const auto size = PngInfo::ReadSize(shot, fault);
  ASSERT_TRUE(size) << fault;
  EXPECT_EQ(size->width, 1280);
  EXPECT_EQ(size->height, 720);

  // The screenshot, drawn as a sprite in the world, is loaded on its first frame only.
  const Sprite picture{"shot", shot.string(), size->width, size->height, false, {}, {}};
  const Sprite missing{"missing", TempFile("none.png").string(), 4, 4, false, {}, {}};
  DrawList world = OneSprite(picture);
  world.Add(DrawList::Layer::World, OneSprite(missing).quads[0]);
  for (int frame = 0; frame < 5; ++frame) DrawFrame(world);
  EXPECT_EQ(renderer->sprites().loads(), 2u);
  EXPECT_NE(picture.texture, nullptr);
  EXPECT_EQ(Log::Count("none.png"), 1u);  // a picture that cannot load is reported once
  std::filesystem::remove(shot);
}

TEST_F(RendererTest, ASpriteDrawnByAnEarlierRendererIsLoadedAgain) {
  Make();
  renderer->BeginFrame();
  const std::filesystem::path shot = TempFile("shot.png");
  std::string error;
  ASSERT_TRUE(renderer->SaveScreenshot(shot.string(), error)) << error;
  const Sprite picture{"shot", shot.string(), 1280, 720, false, {}, {}};
  const DrawList world = OneSprite(picture);
  DrawFrame(world);
  Make();  // the old renderer and its textures are gone
  DrawFrame(world);
  EXPECT_EQ(renderer->sprites().loads(), 1u);
  std::filesystem::remove(shot);
}

TEST_F(RendererTest, PicturesAndTextsDecodedAheadAreDrawnWithoutRenderingAgain) {
  Make();
  renderer->BeginFrame();
  const std::filesystem::path shot = TempFile("shot.png");
  std::string error;
  ASSERT_TRUE(renderer->SaveScreenshot(shot.string(), error)) << error;
  Make();  // a new renderer: nothing of it is loaded
  const Sprite picture{"shot", shot.string(), 1280, 720, false, {}, {}};
  const std::string caption = "进入狗区";
  DrawList list = OneSprite(picture);
  list.Add(OneText(caption, {{100, 100}, {600, 200}}, 48).texts[0]);
  list.Add(OneText(caption, {{100, 300}, {600, 400}}, 48).texts[0]);  // the same text at the same size: once

  // Away from the renderer (the desktop app does this on its start-up thread).
  PictureLoader loader;
  FontSet fonts;
  ASSERT_TRUE(fonts.Open(FontSet::DefaultCandidates(), error)) << error;
  loader.Decode({&list}, 1280, 720, &fonts, 4);
  ASSERT_EQ(loader.pictures.size(), 1u);
  ASSERT_EQ(loader.texts.size(), 1u);
  EXPECT_NE(loader.pictures[0].surface, nullptr);
  EXPECT_NE(loader.texts[0].surface, nullptr);

  renderer->Adopt(loader);
  EXPECT_TRUE(loader.pictures.empty());
  EXPECT_EQ(renderer->sprites().loads(), 1u);
  DrawFrame(list);
  EXPECT_EQ(renderer->sprites().loads(), 1u);
  EXPECT_EQ(renderer->texts().misses(), 0u);
  EXPECT_EQ(renderer->texts().hits(), 2u);
  std::filesystem::remove(shot);
}

}  // namespace
