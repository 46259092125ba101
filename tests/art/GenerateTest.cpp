// Writing the files: every entry of a small list becomes a file of the right
// size and form (SVG, or labelled PNG for developers), the same bytes every
// run, and faults name the entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ArtError.h"
#include "ArtTestSupport.h"
#include "ArtGenerator.h"
#include "ArtList.h"
#include "ArtPath.h"
#include "LabelFont.h"
#include "MusicLoop.h"
#include "PictureMaker.h"
#include "Raster.h"
#include "SvgArt.h"
#include "resources/PngInfo.h"

namespace art {
namespace {

// One line for each of seven kinds. Only the button gives a size; kPictures holds the sizes the
// other pictures must get by default, so the two lists change together.
constexpr const char* kFixture =
    "icon     物品Icon/默认/无武器\n"
    "skin     DogSkin/修狗\n"
    "button   UI/按钮/关闭      size=96x64\n"
    "background UI/背景/主界面\n"
    "wall     Tiles/墙壁\n"
    "sound    Audio/SE/点击音效  recipe=click\n"
    "music    Audio/BGM/主界面背景音 recipe=menu\n";

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lowest byte first: the hex bytes 44 AC 00 00 read as 0xAC44, which is 44100. The top byte is
// widened to unsigned before its shift, since a shift by 24 could reach the sign bit of an int.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The samples of a WAV file after checking that its header describes exactly them.
std::vector<std::int16_t> CheckedWav(const std::filesystem::path& file) {
  const auto b = Bytes(file);
  EXPECT_GE(b.size(), 44u);
  // EXPECT only records the failure and goes on, so this return keeps the header reads below
  // inside the data.
  if (b.size() < 44) return {};
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size leaves out the tag and the size field itself, 8 bytes in all.
  EXPECT_EQ(Le32(b, 4), b.size() - 8);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le32(b, 16), 16u);
  EXPECT_EQ(Le16(b, 20), 1) << "PCM";
  EXPECT_EQ(Le16(b, 22), 1) << "mono";
  const std::uint32_t rate = Le32(b, 24);
  EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
  // One channel of 16 bits takes 2 bytes per sample, so 22050 samples a second make 44100 bytes.
  EXPECT_EQ(Le32(b, 28), rate * 2) << "bytes per second";
  EXPECT_EQ(Le16(b, 32), 2) << "block";
  EXPECT_EQ(Le16(b, 34), 16) << "bits";
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  // The data must fill everything after the 44 header bytes, so no further chunk may follow it.
  EXPECT_EQ(Le32(b, 40), b.size() - 44);
  std::vector<std::int16_t> samples((b.size() - 44) / 2);
  std::memcpy(samples.data(), b.data() + 44, samples.size() * 2);
  return samples;
}

struct Picture {
  const char* path;
  int width, height;
};
constexpr Picture kPictures[] = {{"物品Icon/默认/无武器", 128, 128}, {"DogSkin/修狗", 256, 256}, {"UI/按钮/关闭", 96, 64},
                                 {"UI/背景/主界面", 960, 540}, {"Tiles/墙壁", 128, 128}};

void ExpectSounds(const std::filesystem::path& root) {
  const auto click = CheckedWav(ArtPath::File(root, "Audio/SE/点击音效", ".wav"));
  EXPECT_GT(click.size(), 0u);
  // Below one second at 22050 Hz and below half a second at 44100 Hz.
  EXPECT_LT(click.size(), 22050u) << "an effect is short";
  const auto music = CheckedWav(ArtPath::File(root, "Audio/BGM/主界面背景音", ".wav"));
  // The range is 176400 to 441000 samples, which is 8 to 20 seconds at 22050 Hz.
  EXPECT_GE(music.size(), 8u * 22050u);
  EXPECT_LE(music.size(), 20u * 22050u);
}

TEST(ArtGenerator, WritesEverySvgPictureWalkFrameAndSound) {
  ArtFolder folder;
  const ArtCounts counts = ArtGenerator::Write(ParseText(kFixture), folder.root());
  EXPECT_EQ(counts.pictures, 9) << "five pictures and the dog's four walk frames";
  EXPECT_EQ(counts.sounds, 2);
  for (const Picture& p : kPictures) {
    const auto file = ArtPath::File(folder.root(), p.path, ".svg");
    const auto pixels = Rasterise(file, p.width, p.height);
    // Rasterise is told the size, so the width and height written in the file are checked
    // separately.
    ASSERT_TRUE(pixels) << p.path << ": " << IMG_GetError();
    EXPECT_EQ(RootAttribute(ReadText(file), "width"), std::to_string(p.width)) << p.path;
    EXPECT_EQ(RootAttribute(ReadText(file), "height"), std::to_string(p.height)) << p.path;
    EXPECT_FALSE(std::filesystem::exists(ArtPath::File(folder.root(), p.path, ".png"))) << p.path;
  }
  for (int step = 1; step <= 4; ++step)
    EXPECT_TRUE(std::filesystem::exists(ArtPath::File(folder.root(), SvgArt::WalkFrame("DogSkin/修狗", step), ".svg")));
  ExpectSounds(folder.root());
}

TEST(ArtGenerator, LabelsWritesLabelledPngsInstead) {
  ArtFolder folder;
  const ArtCounts counts = ArtGenerator::Write(ParseText(kFixture), folder.root(), ArtFormat::LabelledPng);
  // Walk frames are not counted in this format, so the same list gives 5 and not 9.
  EXPECT_EQ(counts.pictures, 5);
  for (const Picture& p : kPictures) {
    std::string fault;
    const auto size = engine::PngInfo::ReadSize(ArtPath::File(folder.root(), p.path, ".png"), fault);
    ASSERT_TRUE(size) << p.path << ": " << fault;
    EXPECT_EQ(size->width, p.width) << p.path;
    EXPECT_EQ(size->height, p.height) << p.path;
    EXPECT_FALSE(std::filesystem::exists(ArtPath::File(folder.root(), p.path, ".svg"))) << p.path;
  }
  ExpectSounds(folder.root());
}

TEST(ArtGenerator, SameListGivesTheSameBytes) {
  for (const ArtFormat format : {ArtFormat::Svg, ArtFormat::LabelledPng}) {
    ArtFolder first, second;
    const auto list = ParseText(kFixture);
    ArtGenerator::Write(list, first.root(), format);
    ArtGenerator::Write(list, second.root(), format);
    // Were both folders the same, each file would be compared with itself.
    ASSERT_NE(first.root(), second.root());
    int compared = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(first.root())) {
      if (!file.is_regular_file()) continue;
      // The path relative to the first root finds the matching file under the second, at whatever
      // depth it lies.
      const auto twin = second.root() / std::filesystem::relative(file.path(), first.root());
      EXPECT_EQ(Bytes(file.path()), Bytes(twin)) << file.path();
      ++compared;
    }
    // Guards against an empty walk, which would compare nothing and pass.
    EXPECT_GT(compared, 0);
  }
}

TEST(ArtGenerator, FirstFaultInListOrderIsReported) {
  ArtFolder folder;
  // U+E000 is a private-use character no CJK font draws: it would print as a box.
  std::string list;
  for (int i = 0; i < 12; ++i) list += "icon a/" + std::to_string(i) + (i == 3 || i == 9 ? " label=\xEE\x80\x80" : "") + "\n";
  const std::string fault =
      FaultOf([&] { ArtGenerator::Write(ParseText(list), folder.root(), ArtFormat::LabelledPng); });
  EXPECT_NE(fault.find("fixture.txt line 4"), std::string::npos) << fault;
  EXPECT_NE(fault.find("no glyph for U+E000"), std::string::npos) << fault;
}

TEST(ArtGenerator, ALineOnACharactersWalkFrameIsRefused) {
  ArtFolder folder;
  const std::string fault =
      FaultOf([&] { ArtGenerator::Write(ParseText("skin DogSkin/修狗\nicon DogSkin/修狗_走2\n"), folder.root()); });
  EXPECT_NE(fault.find("fixture.txt line 2"), std::string::npos) << fault;
  EXPECT_NE(fault.find("walk frame"), std::string::npos) << fault;
  EXPECT_NE(fault.find("fixture.txt line 1"), std::string::npos) << fault;
}

TEST(ArtGenerator, UnwritableFolderIsNamed) {
  ArtFolder folder;
  const auto blocker = folder.Write("blocker", "a file where a folder must go");
  // A folder cannot be made below a regular file, so creating blocker/out fails whatever rights
  // the user has.
  const std::string fault =
      FaultOf([&] { ArtGenerator::Write(ParseText("icon x/y\n"), blocker / "out"); });
  EXPECT_NE(fault.find("blocker"), std::string::npos) << fault;
}

// Boxes for missing glyphs look alike whatever the character; real glyphs differ.
TEST(PictureMaker, DifferentChineseLabelsDrawDifferentText) {
  LabelFont font;
  PictureMaker maker(font);
  // The paths differ at first because the parser refuses the same path twice.
  auto entries = ParseText("icon a/b label=无武器\nicon a/b2 label=有手枪\n");
  entries[1].path = entries[0].path;  // the same colours, so only the text differs
  const Canvas one = maker.Draw(entries[0]), other = maker.Draw(entries[1]);
  int white = 0, differing = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) {
      const Rgba a = one.At(x, y), b = other.At(x, y);
      if (a.r > 0.95f && a.g > 0.95f && a.b > 0.95f) ++white;
      // The three channel differences are added up and must pass 0.5, so slight differences in
      // shade do not count.
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.5f) ++differing;
    }
  EXPECT_GT(white, 300) << "the label is drawn in white";
  EXPECT_GT(differing, 300) << "the two labels must not look alike";
}

TEST(LabelFont, MissingFontNamesEveryPathTried) {
  // Neither path exists, so the constructor has to go through the whole list before it gives up.
  const std::string fault = FaultOf([] { LabelFont font({"/nonexistent/a.ttc", "/nonexistent/b.ttf"}); });
  EXPECT_NE(fault.find("no CJK font found"), std::string::npos) << fault;
  EXPECT_NE(fault.find("/nonexistent/a.ttc"), std::string::npos) << fault;
  EXPECT_NE(fault.find("/nonexistent/b.ttf"), std::string::npos) << fault;
}

// A loop whose end does not meet its start clicks every time it wraps.
TEST(MusicLoop, EndMeetsStart) {
  for (std::string_view recipe : MusicLoop::Names()) {
    const std::vector<float> loop = MusicLoop::Make(recipe);
    // Leaves room for two separate stretches of 64 samples, one at each end.
    ASSERT_GT(loop.size(), 128u);
    float largest = 0.0f;
    // Finds the largest step between neighbours in the first and last 64 samples, 63 steps at each
    // end; the jump from the last sample back to the first may be no larger than that.
    for (std::size_t i = 0; i + 1 < 64; ++i) {
      largest = std::max(largest, std::abs(loop[i + 1] - loop[i]));
      largest = std::max(largest, std::abs(loop[loop.size() - 1 - i] - loop[loop.size() - 2 - i]));
    }
    EXPECT_LE(std::abs(loop.front() - loop.back()), largest) << recipe;
  }
}

}  // namespace
}  // namespace art
