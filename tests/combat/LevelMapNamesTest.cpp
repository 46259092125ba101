// The scene and mode names: every member reads back from its own name, and
// nothing else reads as a member (a map file's text must match exactly).
#include <gtest/gtest.h>

#include "core/LevelNames.h"

namespace {

// Casting 0 to count - 1 assumes that the members are numbered without gaps from 0.
template <class E>
void ExpectRoundTrip(int count, std::string_view (*name)(E), std::optional<E> (*parse)(std::string_view)) {
  for (int i = 0; i < count; ++i) {
    const auto member = static_cast<E>(i);
    ASSERT_FALSE(name(member).empty()) << i;
    EXPECT_EQ(parse(name(member)), member) << name(member);
  }
  // The value just past the last member must have no name. A count that is too small therefore
  // fails here, as when a third member joins an enum checked with 2.
  EXPECT_TRUE(name(static_cast<E>(count)).empty());
}

TEST(LevelNames, EveryMemberReadsBackFromItsName) {
  ExpectRoundTrip(kMapTypeCount, &MapTypeName, &ParseMapType);
  ExpectRoundTrip(kMapNameCount, &MapNameText, &ParseMapName);
  ExpectRoundTrip(2, &RougeMapNameText, &ParseRougeMapName);
  ExpectRoundTrip(2, &SchoolMapNameText, &ParseSchoolMapName);
  ExpectRoundTrip(6, &CultivateMapNameText, &ParseCultivateMapName);
  ExpectRoundTrip(2, &LevelVersionName, &ParseLevelVersion);
}

TEST(LevelNames, ValuesAreTheScenesOwnAndOnlyExactSpellingsParse) {
  EXPECT_EQ(MapNameText(MapName::Desert), "Desert");
  // The numbers are pinned as well as the names, so inserting a member ahead of Desert fails here.
  EXPECT_EQ(static_cast<int>(MapName::Desert), 17);
  EXPECT_EQ(static_cast<int>(MapName::ChickenZone), 5);
  EXPECT_EQ(ParseCultivateMapName("CultivateMuti"), CultivateMapName::CultivateMuti);
  // Neither parser may trim spaces, drop a line break or ignore case.
  for (std::string_view wrong : {"", "desert", "Desert ", "ChickenZone\n", "Version 1"}) {
    EXPECT_FALSE(ParseMapName(wrong)) << wrong;
    EXPECT_FALSE(ParseLevelVersion(wrong)) << wrong;
  }
  EXPECT_FALSE(ParseCultivateMapName("Frontier"));
  EXPECT_FALSE(ParseMapType("DarkZone2"));
}

}  // namespace
