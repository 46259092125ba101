// The pictures the build makes from the shipped list, as the game will load
// them: every one a clean SVG of its natural size that SDL_image draws; the
// stretched ones nine-slice pictures; characters with walk frames; tiles
// without seams; icons of different families unlike; selected unlike default.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "ArtGenerator.h"
#include "ArtList.h"
#include "ArtPath.h"
#include "PictureKind.h"
#include "Raster.h"
#include "SvgArt.h"
#include "SvgCheck.h"
#include "resources/Resources.h"

namespace art {
namespace {

// A non-sound list entry with its size already settled, so a test need not look at the kind again.
// A walk frame is held as a copy with only file replaced.
struct Picture {
  ArtEntry entry;
  int width, height;
  std::filesystem::path file;
};

// The shipped list written once for the whole suite.
class ShippedArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps two runs at the same time from writing into, or deleting, one another's
    // folder.
    folder_ = std::filesystem::temp_directory_path() / ("pawstrike-art-shipped-" + std::to_string(getpid()));
    // Files left by an earlier process with the same id must go first, or a picture no longer
    // written would still be found. A folder that does not exist is no error here.
    std::filesystem::remove_all(folder_);
    const auto root = engine::Resources::Root();
    entries_ = ArtGenerator::Expand(ArtList::Read(root / "art" / "placeholders.txt"), root / "data" / "ItemDataDic.json");
    ArtGenerator::Write(entries_, folder_);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

  static std::filesystem::path File(const std::string& path) { return ArtPath::File(folder_, path, ".svg"); }

  // Builds a new list from entries_ on every call, so a test may copy and change what it gets
  // without touching the next test.
  static std::vector<Picture> Pictures() {
    std::vector<Picture> out;
    for (const ArtEntry& e : entries_) {
      if (e.IsSound()) continue;
      const PictureKind* kind = PictureKind::Find(e.kind);
      // A width or height of 0 in the entry means none was given, and each falls back on its own:
      // 200 by 0 becomes 200 by the kind's height.
      out.push_back({e, e.width ? e.width : kind->width, e.height ? e.height : kind->height, File(e.path)});
    }
    return out;
  }

  // Draws p at a whole multiple of its natural size. When loading fails, the failure is recorded
  // and an empty 0 by 0 picture comes back, since a function that returns a value cannot use a
  // fatal assertion.
  static Pixels Drawn(const Picture& p, int scale = 1) {
    auto pixels = Rasterise(p.file, p.width * scale, p.height * scale);
    EXPECT_TRUE(pixels) << p.entry.path << ": " << IMG_GetError();
    return pixels ? *pixels : Pixels{};
  }

  // Searches by the exact path in the list. An unknown path records a failure and gives an empty
  // Picture, so the test goes on and its later checks work on size 0.
  static Picture At(const std::string& path) {
    for (const Picture& p : Pictures())
      if (p.entry.path == path) return p;
    ADD_FAILURE() << path << " is not in the list";
    return {};
  }

  // Static because SetUpTestSuite fills them before a fixture object exists, and GoogleTest makes
  // a new fixture for each test.
  static std::filesystem::path folder_;
  static std::vector<ArtEntry> entries_;
};

std::filesystem::path ShippedArt::folder_;
std::vector<ArtEntry> ShippedArt::entries_;

// Two school pictures are known by path, whatever their kind says. The seam test relies on this,
// and IsStretched leaves them out for the same reason.
bool IsTexture(const ArtEntry& e) {
  return e.kind == "wall" || e.kind == "floor" || e.path == "学校/墙壁" || e.path == "学校/教室地板";
}

bool IsStretched(const ArtEntry& e) {
  static const std::set<std::string> kStretched = {"button", "tab", "panel", "frame", "bar"};
  return kStretched.contains(e.kind) && !IsTexture(e);
}

// How many distinct colours a picture shows, up to a small cap.
int Colours(const Pixels& p) {
  // Counting stops at eight, so the result is 0 to 8. Alpha is part of the key: one colour at two
  // opacities counts as two. It is made unsigned before the shift because 255 << 24 does not fit a
  // signed int.
  std::set<std::uint32_t> seen;
  for (std::size_t i = 0; i < p.rgba.size() && seen.size() < 8; i += 4)
    seen.insert(p.rgba[i] | p.rgba[i + 1] << 8 | p.rgba[i + 2] << 16 | static_cast<std::uint32_t>(p.rgba[i + 3]) << 24);
  return static_cast<int>(seen.size());
}

// Average of Pixels::Distance over the picture, 0 to 1020. The size comes from a, and b is read at
// the same places, so both must be equally large. Two empty pictures give 0/0, which is not a
// number and fails a greater-than check.
double MeanDistance(const Pixels& a, const Pixels& b) {
  double sum = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) sum += Pixels::Distance(a.At(x, y), b.At(x, y));
  return sum / (static_cast<double>(a.width) * a.height);
}

TEST_F(ShippedArt, EveryPictureIsCleanSvgThatDrawsAtItsSizeAndTwice) {
  for (const Picture& p : Pictures()) {
    SCOPED_TRACE(p.entry.Where() + " " + p.entry.path);
    const std::string svg = ReadText(p.file);
    const std::string w = std::to_string(p.width), h = std::to_string(p.height);
    // Compared as text, so the order and spacing of the attributes count. The closing bracket is
    // left out because data-slice may follow on stretched pictures.
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                                "\" viewBox=\"0 0 " + w + " " + h + "\""))
        << svg.substr(0, 120);
    for (const std::string& fault : SvgFaults(svg)) ADD_FAILURE() << fault;
    for (int scale : {1, 2}) {
      const Pixels pixels = Drawn(p, scale);
      EXPECT_EQ(pixels.width, p.width * scale);
      EXPECT_EQ(pixels.height, p.height * scale);
      // Catches a picture that loads but draws blank or as one flat shape. The transparent
      // background counts as one of the three.
      EXPECT_GE(Colours(pixels), 3) << "drawn at " << scale << "x";
    }
  }
}

TEST_F(ShippedArt, StretchedPicturesSliceWithinBoundsAndTheirMiddleStretchesCleanly) {
  int checked = 0;
  for (const Picture& p : Pictures()) {
    if (!IsStretched(p.entry)) {
      // The rule holds both ways: a picture outside the stretched kinds must carry no slice.
      EXPECT_FALSE(RootAttribute(ReadText(p.file), "data-slice")) << p.entry.path;
      continue;
    }
    SCOPED_TRACE(p.entry.path);
    const auto slice = RootAttribute(ReadText(p.file), "data-slice");
    ASSERT_TRUE(slice);
    std::istringstream in(*slice);
    int left = -1, top = -1, right = -1, bottom = -1;
    in >> left >> top >> right >> bottom;
    // Exactly four whole numbers must use up the text. "8 8 8" fails the read, while "8 8 8 8 8"
    // or a trailing space leaves the stream short of its end.
    ASSERT_TRUE(in && in.eof()) << *slice;
    EXPECT_TRUE(left >= 0 && top >= 0 && right >= 0 && bottom >= 0) << *slice;
    // Strictly less leaves a middle at least one pixel wide, which the loop below needs because it
    // reads column left. At width 32, borders of 16 and 16 would leave none.
    ASSERT_LT(left + right, p.width) << *slice;
    ASSERT_LT(top + bottom, p.height) << *slice;
    // Flat or a vertical gradient: each row of the middle is one colour.
    const Pixels pixels = Drawn(p);
    // Each pixel is held against the first middle column, not its neighbour, so a slow drift shows
    // too: 1 per pixel would pass between neighbours but breaks the limit of 12 after 13 pixels.
    for (int y = top; y < p.height - bottom; ++y)
      for (int x = left + 1; x < p.width - right; ++x)
        ASSERT_LE(Pixels::Distance(pixels.At(x, y), pixels.At(left, y)), 12) << "middle row " << y << " at x " << x;
    ++checked;
  }
  // Without a count the test would pass when nothing matched IsStretched.
  EXPECT_GT(checked, 20) << "the buttons, tabs, panels, frames and bars of the list";
}

TEST_F(ShippedArt, EveryCharacterWalksInFourFramesUnlikeEachOtherAndItsStance) {
  for (const Picture& p : Pictures()) {
    if (p.entry.kind != "skin") continue;
    SCOPED_TRACE(p.entry.path);
    // Index 0 is the stance, 1 to 4 are the walk frames; the failure message uses these numbers.
    std::vector<Pixels> frames = {Drawn(p)};
    for (int step = 1; step <= 4; ++step) {
      Picture frame = p;
      // Only the file changes. The frame is drawn at the stance's size, as MeanDistance needs.
      frame.file = File(SvgArt::WalkFrame(p.entry.path, step));
      ASSERT_TRUE(std::filesystem::exists(frame.file)) << frame.file;
      frames.push_back(Drawn(frame));
    }
    // Five pictures make ten pairs, each compared once.
    for (std::size_t a = 0; a < frames.size(); ++a)
      for (std::size_t b = a + 1; b < frames.size(); ++b)
        EXPECT_GT(MeanDistance(frames[a], frames[b]), 4.0) << "frames " << a << " and " << b << " look alike";
  }
}

// A seam shows where the last column (row) differs from the first more than
// neighbouring columns (rows) inside the tile nearly always differ from each other.
TEST_F(ShippedArt, TilesRepeatWithoutSeams) {
  int tiles = 0;
  for (const Picture& p : Pictures()) {
    if (!IsTexture(p.entry)) continue;
    SCOPED_TRACE(p.entry.path);
    ++tiles;
    const Pixels px = Drawn(p);
    // Mean distance between columns a and b when across is true, or between rows a and b when it
    // is false.
    const auto step = [&](bool across, int a, int b) {
      double sum = 0;
      const int length = across ? px.height : px.width;
      for (int i = 0; i < length; ++i)
        sum += across ? Pixels::Distance(px.At(a, i), px.At(b, i)) : Pixels::Distance(px.At(i, a), px.At(i, b));
      return sum / length;
    };
    for (const bool across : {true, false}) {
      const int size = across ? px.width : px.height;
      std::vector<double> inside;
      for (int i = 0; i + 1 < size; ++i) inside.push_back(step(across, i, i + 1));
      std::sort(inside.begin(), inside.end());
      // The step that about 95 in 100 do not exceed. A 64 pixel tile has 63 steps and takes index
      // 63 * 19 / 20 = 59, so its three largest, such as hard lines in the pattern, do not raise
      // the limit.
      const double usual = inside[inside.size() * 19 / 20];
      // The step from the last line back to the first is what a repeat shows. A usual step of 10
      // allows 21; the added 6 keeps a flat tile, whose usual step is 0, from failing over a tiny
      // difference.
      EXPECT_LE(step(across, size - 1, 0), usual * 1.5 + 6) << (across ? "left and right edges" : "top and bottom edges");
    }
    for (int x = 0; x < px.width; x += 7)
      for (int y = 0; y < px.height; y += 7) ASSERT_EQ(px.At(x, y)[3], 255) << "a tile is opaque";
  }
  EXPECT_EQ(tiles, 10) << "eight tiles, the classroom floor and wall";
}

// Silhouettes: the share of the two icons' shapes that only one covers.
double ShapeDifference(const Pixels& a, const Pixels& b) {
  int both = 0, either = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      // More than half opaque counts as covered, so colour and faint edges play no part.
      const bool in = a.At(x, y)[3] > 127, other = b.At(x, y)[3] > 127;
      both += in && other;
      either += in || other;
    }
  // With 30 pixels in both and 50 in either the result is 1 - 0.6 = 0.4. Equal shapes give 0, and
  // so do two blank icons, which therefore count as alike.
  return either ? 1.0 - static_cast<double>(both) / either : 0.0;
}

TEST_F(ShippedArt, ItemIconsOfDifferentFamiliesHaveDifferentSilhouettes) {
  std::map<std::string, std::vector<std::pair<std::string, Pixels>>> families;
  for (const Picture& p : Pictures()) {
    if (!p.entry.path.starts_with("物品Icon/") || p.entry.kind != "icon") continue;
    // The family is what lies between the first and last slash. With a single slash the length
    // wraps round to the largest size, so the rest of the path becomes the family.
    const std::string folder = p.entry.path.substr(p.entry.path.find('/') + 1, p.entry.path.rfind('/') - p.entry.path.find('/') - 1);
    if (folder == "默认") continue;  // empty slots are ghosts of their family on purpose
    // One fixed size puts the icons on the same grid, whatever their natural sizes are.
    auto pixels = Rasterise(p.file, 64, 64);
    ASSERT_TRUE(pixels) << p.entry.path;
    families[folder].emplace_back(p.entry.path, std::move(*pixels));
  }
  EXPECT_EQ(families.size(), 14u) << "thirteen item kinds and the knife";
  // Starting b after a compares each pair of families once and leaves icons within one family free
  // to look alike.
  for (auto a = families.begin(); a != families.end(); ++a)
    for (auto b = std::next(a); b != families.end(); ++b)
      for (const auto& [pathA, pixelsA] : a->second)
        for (const auto& [pathB, pixelsB] : b->second)
          EXPECT_GT(ShapeDifference(pixelsA, pixelsB), 0.2) << pathA << " and " << pathB << " have one silhouette";
}

// Weighted sum of red, green and blue times alpha, averaged: 0 to 255. Transparent pixels count as
// black, so a fainter picture is a darker one.
double Brightness(const Pixels& p) {
  double sum = 0;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4)
    sum += (p.rgba[i] * 0.3 + p.rgba[i + 1] * 0.59 + p.rgba[i + 2] * 0.11) * p.rgba[i + 3] / 255;
  return sum / (p.rgba.size() / 4);
}

TEST_F(ShippedArt, SelectedPicturesStandOutFromTheirDefault) {
  struct Pair {
    const char* normal;
    const char* selected;
  };
  for (const Pair& pair : {Pair{"UI/标签/默认", "UI/标签/选中"},
                           Pair{"UI/关卡选择/关卡按钮默认", "UI/关卡选择/关卡按钮选中"},
                           Pair{"UI/关卡选择/难度按钮默认", "UI/关卡选择/难度按钮选中"},
                           Pair{"UI/商城/标签默认", "UI/商城/标签选中"},
                           Pair{"UI/皮肤/标签默认", "UI/皮肤/标签选中"},
                           Pair{"UI/皮肤/边框默认", "UI/皮肤/边框高亮"}}) {
    SCOPED_TRACE(pair.selected);
    const Pixels normal = Drawn(At(pair.normal)), selected = Drawn(At(pair.selected));
    // MeanDistance reads both pictures at the same places, so a mismatch has to stop the test
    // here.
    ASSERT_EQ(normal.rgba.size(), selected.rgba.size());
    EXPECT_GT(MeanDistance(normal, selected), 120.0) << "a glance must tell them apart";
    EXPECT_GT(Brightness(selected), Brightness(normal) + 20) << "the selected one is the bright one";
  }
}

}  // namespace
}  // namespace art
