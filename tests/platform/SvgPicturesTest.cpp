// Vector pictures: which file a picture path reads (SVG or PNG, the artist's
// folder before the placeholders), and the natural size and nine-slice
// border read from an SVG's root element.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "resources/Resources.h"
#include "resources/SvgInfo.h"
#include "support/TempAssets.h"
#include "support/WorldTest.h"

using namespace engine;
using test_support::PngHead;
using test_support::SvgPicture;
using test_support::TempAssets;
namespace fs = std::filesystem;

namespace {

// An assets folder and, beside it, the placeholder folder the build draws.
class SvgPicturesTest : public WorldTest {
 protected:
  // The base fixture sets up its world first, since the asset folder and the variable are added on
  // top of it and TearDown undoes them in reverse.
  void SetUp() override {
    WorldTest::SetUp();
    assets_ = std::make_unique<TempAssets>("svg");
    const char* saved = std::getenv("PAWSTRIKE_ART");
    // The value is copied into a string before setenv runs, because the pointer from getenv may no
    // longer be valid once the environment changes.
    savedArt_ = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("PAWSTRIKE_ART", (assets_->top() / "generated").string().c_str(), 1);
  }
  // Puts the variable back as it was, so that later tests in the same process read the placeholder
  // folder they would have read without this one.
  void TearDown() override {
    if (savedArt_) ::setenv("PAWSTRIKE_ART", savedArt_->c_str(), 1);
    else ::unsetenv("PAWSTRIKE_ART");
    assets_.reset();
    WorldTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& bytes) { assets_->Write(rel, bytes); }
  // The outside flag makes the path start at the top folder instead of the assets folder, so the
  // file lands in the "generated" folder that PAWSTRIKE_ART names.
  void WriteGenerated(const std::string& rel, const std::string& bytes) {
    assets_->Write("generated/" + rel, bytes, /*outside=*/true);
  }
  std::unique_ptr<TempAssets> assets_;
  // Empty when the variable was not set at all, which differs from set to an empty text: the first
  // is restored with unsetenv, the second with setenv.
  std::optional<std::string> savedArt_;
};

// Walks down the order of preference by taking away the winner of the row before: artist's SVG,
// artist's PNG, placeholder SVG, placeholder PNG. The last row shows that an artist's file needs
// no placeholder beside it.
TEST_F(SvgPicturesTest, ArtistsFilesWinOverPlaceholdersAndSvgOverPng) {
  struct Case {
    const char* name;
    bool assetsSvg, assetsPng, generatedSvg, generatedPng;
    const char* wanted;  // the file read, below the test's top folder
  };
  const std::vector<Case> cases = {
      {"all", true, true, true, true, "assets/all.svg"},
      {"assetsPng", false, true, true, true, "assets/assetsPng.png"},
      {"generatedSvg", false, false, true, true, "generated/generatedSvg.svg"},
      {"generatedPng", false, false, false, true, "generated/generatedPng.png"},
      {"onlyAssetsSvg", true, false, false, false, "assets/onlyAssetsSvg.svg"},
  };
  // Each row has a base name of its own, so files written for one row cannot be found by the next.
  for (const Case& c : cases) {
    const std::string base = std::string("Pics/") + c.name;
    if (c.assetsSvg) Write(base + ".svg", SvgPicture(10, 10));
    if (c.assetsPng) Write(base + ".png", PngHead(20, 20));
    if (c.generatedSvg) WriteGenerated(base + ".svg", SvgPicture(30, 30));
    if (c.generatedPng) WriteGenerated(base + ".png", PngHead(40, 40));
    const auto sprite = Resources::LoadSprite(base);
    ASSERT_NE(sprite, nullptr) << c.name;
    // Puts the Pics folder back between the two halves of the wanted path: "assets/all.svg"
    // becomes top/assets/Pics/all.svg.
    const fs::path wanted = assets_->top() / fs::path(c.wanted).parent_path() / "Pics" / fs::path(c.wanted).filename();
    EXPECT_EQ(fs::path(sprite->file), wanted) << c.name;
    EXPECT_EQ(sprite->vector, fs::path(c.wanted).extension() == ".svg") << c.name;
  }
}

// Both files share a stem but differ in size, so the width tells which one was read: 3 for the
// PNG, 12 for the SVG. Without an extension the SVG would win, so the PNG load is the one that
// proves the point.
TEST_F(SvgPicturesTest, NamedExtensionReadsThatFileOnly) {
  Write("Pics/a.svg", SvgPicture(12, 8));
  Write("Pics/a.png", PngHead(3, 3));
  const auto png = Resources::LoadSprite("Pics/a.png");
  ASSERT_NE(png, nullptr);
  EXPECT_FALSE(png->vector);
  EXPECT_EQ(png->width, 3);
  const auto svg = Resources::LoadSprite("Pics/a.svg");
  ASSERT_NE(svg, nullptr);
  EXPECT_TRUE(svg->vector);
  EXPECT_EQ(svg->width, 12);
  EXPECT_EQ(svg->height, 8);
}

// The file name is not ASCII, so this also covers paths in UTF-8.
TEST_F(SvgPicturesTest, SizeAndBorderComeFromTheRootElement) {
  Write("UI/框.svg", SvgPicture(320, 96, "data-slice=\"24 16 24 16\""));
  const auto sprite = Resources::LoadSprite("UI/框");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, 320);
  EXPECT_EQ(sprite->height, 96);
  EXPECT_EQ(sprite->border, (SpriteBorder{24, 16, 24, 16}));
  EXPECT_TRUE(sprite->border.any());
  // Compares pointers: a second load of the same path hands back the same sprite object, not an
  // equal copy.
  EXPECT_EQ(Resources::LoadSprite("UI/框"), sprite);
}

// Parses text directly, with no files involved. Several roots are never closed and still pass,
// because only the opening tag has to be complete.
TEST(SvgInfoTest, ReadsTheHeaderOfWellFormedRoots) {
  struct Case {
    const char* text;
    float width, height;
    SpriteBorder border;
  };
  // The floats are compared exactly further down, which works because sizes such as 10.5 have an
  // exact binary form. An empty border stands for a root without data-slice, and the four numbers
  // are kept in the order they are written.
  const std::vector<Case> cases = {
      {"<svg width=\"64\" height=\"32\" viewBox=\"0 0 64 32\"/>", 64, 32, {}},
      // A prolog, single quotes, px and attributes across lines.
      {"\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- drawn by hand -->\n<!DOCTYPE svg>\n"
       "<svg\n  xmlns='http://www.w3.org/2000/svg'\n  width='10.5px' height = '7'>",
       10.5f, 7, {}},
      // Only the view box: it is the natural size.
      {"<svg viewBox=\"0,0,48,24\"><rect/></svg>", 48, 24, {}},
      {"<svg width=\"100\" height=\"50\" data-slice=\"10 5 20 0\">", 100, 50, {10, 5, 20, 0}},
      // Borders may meet but not cross.
      {"<svg width=\"40\" height=\"40\" data-slice=\"20 20 20 20\">", 40, 40, {20, 20, 20, 20}},
  };
  for (const Case& c : cases) {
    std::string fault;
    const auto header = SvgInfo::Parse(c.text, fault);
    ASSERT_TRUE(header.has_value()) << c.text << ": " << fault;
    EXPECT_EQ(header->width, c.width) << c.text;
    EXPECT_EQ(header->height, c.height) << c.text;
    EXPECT_EQ(header->border, c.border) << c.text;
  }
}

// A file that fails to parse must behave like one that is not there, a null sprite, and must say
// why in the log once, however often it is asked for.
TEST_F(SvgPicturesTest, BrokenSvgIsOneErrorNamingTheFileAndIsTreatedAsMissing) {
  struct Case {
    const char* name;
    // A std::string and not a char pointer, because the bytes of a PNG header include zeros, at
    // which a C string would end.
    std::string text;
    const char* fault;
  };
  // The slice rows fail on an 8 by 8 picture: in "5 1 5 1" the opposite borders take 5 + 5 = 10 of
  // 8 units, and a negative border is refused even though the sums would fit.
  const std::vector<Case> cases = {
      {"empty", "", "no <svg> root"},
      {"png", PngHead(4, 4), "no <svg> root"},
      {"html", "<html><svg width=\"4\" height=\"4\"/></html>", "no <svg> root"},
      {"svgz", "<svgz width=\"4\" height=\"4\">", "no <svg> root"},
      {"comment", "<!-- never closed <svg width=\"4\" height=\"4\">", "never ends"},
      {"cut", "<svg width=\"4\" height=\"4", "never ends"},
      {"unquoted", "<svg width=4 height=4>", "not quoted"},
      {"bare", "<svg width height=\"4\">", "without a value"},
      {"percent", "<svg width=\"100%\" height=\"4\">", "not a size in pixels"},
      {"zero", "<svg width=\"0\" height=\"4\">", "impossible width"},
      {"negative", "<svg width=\"4\" height=\"-4\">", "impossible height"},
      {"huge", "<svg width=\"1e9\" height=\"4\">", "impossible width"},
      {"nan", "<svg width=\"nan\" height=\"4\">", "not a size in pixels"},
      {"nosize", "<svg xmlns=\"http://www.w3.org/2000/svg\">", "no width"},
      {"badbox", "<svg viewBox=\"0 0 4\">", "viewBox"},
      {"threeslice", "<svg width=\"8\" height=\"8\" data-slice=\"1 1 1\">", "not four numbers"},
      {"wideslice", "<svg width=\"8\" height=\"8\" data-slice=\"5 1 5 1\">", "does not fit"},
      {"negslice", "<svg width=\"8\" height=\"8\" data-slice=\"-1 1 1 1\">", "does not fit"},
  };
  for (const Case& c : cases) {
    const std::string path = std::string("bad/") + c.name;
    Write(path + ".svg", c.text);
    // Several rows expect the same fault text, so without clearing the log a message from an
    // earlier row could satisfy a later one.
    Log::ClearCaptured();
    EXPECT_EQ(Resources::LoadSprite(path), nullptr) << c.name;
    EXPECT_EQ(Resources::LoadSprite(path), nullptr) << c.name;
    // Two loads but one message: the second failure is quiet, so a picture asked for each frame
    // does not flood the log.
    EXPECT_EQ(Log::Count(std::string(c.name) + ".svg"), 1u) << c.name;
    EXPECT_TRUE(Log::Contains(c.fault)) << c.name;
  }
}

TEST_F(SvgPicturesTest, RootFarIntoTheFileIsNotSearchedFor) {
  // Only the start of a file is read: a root behind a megabyte of comment is refused.
  Write("bad/late.svg", "<!--" + std::string(1 << 20, ' ') + "--><svg width=\"4\" height=\"4\">");
  EXPECT_EQ(Resources::LoadSprite("bad/late"), nullptr);
  // The root behind the comment is well formed, so the refusal comes from its distance alone, and
  // the log still names the file.
  EXPECT_TRUE(Log::Contains("late.svg"));
}

}  // namespace
