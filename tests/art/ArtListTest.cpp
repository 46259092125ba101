// The placeholder list: what a line means, and that every bad line is refused
// with the file and line named.
#include <gtest/gtest.h>

#include <sstream>

#include "ArtError.h"
#include "ArtList.h"
#include "ArtTestSupport.h"

namespace art {
namespace {

// Eight lines, of which three (two comments and a blank) give no entry, so five remain. The text
// also starts with a UTF-8 byte order mark and mixes CRLF with LF endings; neither may leak into a
// kind, path or label.
TEST(ArtList, ReadsEveryFormOfLine) {
  const auto entries = ParseText(
      "\xEF\xBB\xBF# a comment\r\n"
      "\n"
      "icon 物品Icon/默认/无武器\r\n"
      "   # an indented comment with an \"open quote\n"
      "button UI/按钮/关闭 size=96x64 label=\"关 闭\"\n"
      "icon 物品Icon/{folder}/{itemName} each=item\n"
      "sound Audio/SE/点击音效 recipe=click\n"
      "music Audio/BGM/主界面背景音 recipe=menu\n");
  // ASSERT ends the test here on a different count, since the checks below index entries[0] to
  // entries[4].
  ASSERT_EQ(entries.size(), 5u);

  EXPECT_EQ(entries[0].kind, "icon");
  EXPECT_EQ(entries[0].path, "物品Icon/默认/无武器");
  EXPECT_EQ(entries[0].label, "无武器") << "the label defaults to the last segment";
  EXPECT_EQ(entries[0].line, 3);
  EXPECT_EQ(entries[0].Where(), "fixture.txt line 3");
  // 0 stands for a line without size=.
  EXPECT_EQ(entries[0].width, 0);

  // The quotes are dropped and the space between them stays part of the value.
  EXPECT_EQ(entries[1].label, "关 闭");
  EXPECT_EQ(entries[1].width, 96);
  EXPECT_EQ(entries[1].height, 64);

  EXPECT_EQ(entries[2].each, "item");
  EXPECT_EQ(entries[2].label, "") << "a rule's label comes from each record";

  EXPECT_TRUE(entries[3].IsSound());
  EXPECT_EQ(entries[3].recipe, "click");
  EXPECT_EQ(entries[4].kind, "music");
  EXPECT_EQ(entries[4].line, 8);
}

// One refused line and a piece of the message it must bring; only the piece has to match, so the
// rest of the wording may change.
struct BadLine {
  std::string line;
  std::string fault;
};

class ArtListBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ArtListBadLine, IsRefusedNamingFileAndLine) {
  // Two good lines first, so the bad one is line 3.
  const std::string text = "icon a/one\n# comment\n" + GetParam().line + "\nicon a/two\n";
  // Returning without a throw reaches FAIL. An exception of another type is not caught here and
  // fails the test as well, because gtest reports it.
  try {
    ParseText(text);
    FAIL() << "accepted: " << GetParam().line;
  } catch (const ArtError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("fixture.txt line 3"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ArtListBadLine,
    ::testing::Values(BadLine{"sprite a/b", "unknown kind \"sprite\""}, BadLine{"icon", "a path must follow"},
                      BadLine{"icon size=9x9", "a path must follow the kind, not an option"},
                      BadLine{"icon a/b colour=red", "unknown option \"colour\""},
                      BadLine{"icon a/b label", "is not key=value"}, BadLine{"icon a/b label=", "label has no value"},
                      BadLine{"icon a/b label=x label=y", "label is given twice"},
                      BadLine{"icon a/b size=12x", "is not WIDTHxHEIGHT"},
                      BadLine{"icon a/b size=0x12", "is not WIDTHxHEIGHT"},
                      BadLine{"icon a/b size=5000x12", "is not WIDTHxHEIGHT"},
                      BadLine{"icon a/b size=12x12x", "is not WIDTHxHEIGHT"},
                      BadLine{"icon ../b", "contains \"..\""}, BadLine{"icon /etc/b", "absolute"},
                      BadLine{"icon a/b/", "ends with \"/\""}, BadLine{"icon a//b", "empty segment"},
                      BadLine{"icon a/./b", "\".\" segment"}, BadLine{"icon a/b:c", "no file name may hold"},
                      BadLine{"icon a\\b", "no file name may hold"},
                      BadLine{"sound Audio/SE/x", "needs recipe=NAME"},
                      BadLine{"sound Audio/SE/x recipe=menu", "\"menu\" is no sound recipe"},
                      BadLine{"music Audio/BGM/x recipe=click", "\"click\" is no music recipe"},
                      BadLine{"sound Audio/SE/x recipe=click label=点", "takes only recipe="},
                      BadLine{"icon a/b recipe=click", "recipe= belongs to sounds"},
                      BadLine{"icon a/{x} each=weapon", "each=weapon is no catalogue rule"},
                      BadLine{"icon a/{itemName}", "only lines with each= have them"},
                      BadLine{"icon a/{skinName} each=item", "{skinName} is not a placeholder of each=item"},
                      BadLine{"icon a/{itemName each=item", "is not closed"},
                      BadLine{"icon a/b each=item", "needs a {placeholder}"},
                      BadLine{"icon a/b label=\"open", "a quote is not closed"},
                      BadLine{"icon a/one", "\"a/one\" is listed already on line 1"}));

TEST(ArtList, MissingFileIsNamed) {
  try {
    // No line is ever parsed here, so the message has only the path to name.
    ArtList::Read("/nonexistent/placeholders.txt");
    FAIL();
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/placeholders.txt"), std::string::npos) << e.what();
  }
}

TEST(ArtList, ReadsAFile) {
  // The folder is deleted when this object goes, so it must outlive the read.
  ArtFolder folder;
  const auto file = folder.Write("list.txt", "badge RareIcon/{rareLevel} each=rare-level label=稀有{rareLevel}\n");
  const auto entries = ArtList::Read(file);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].file, file.string());
  // Reading leaves placeholders as they stand; they are filled in when the rule is expanded
  // against a catalogue.
  EXPECT_EQ(entries[0].label, "稀有{rareLevel}");
}

}  // namespace
}  // namespace art
