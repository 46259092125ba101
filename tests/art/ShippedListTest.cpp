// The list the build uses: it parses, its rules expand over the shipped
// catalogue, and the font can print every label in it.
#include <gtest/gtest.h>

#include <set>

#include "ArtGenerator.h"
#include "ArtList.h"
#include "LabelFont.h"
#include "resources/Resources.h"

namespace art {
namespace {

TEST(ShippedList, ExpandsAndEveryLabelPrints) {
  const auto root = engine::Resources::Root();
  const auto entries =
      ArtGenerator::Expand(ArtList::Read(root / "art" / "placeholders.txt"), root / "data" / "ItemDataDic.json");
  LabelFont font;
  std::set<std::string> paths;
  bool sniperIcon = false;
  for (const ArtEntry& entry : entries) {
    EXPECT_TRUE(paths.insert(entry.path).second) << entry.path << " twice";
    sniperIcon = sniperIcon || entry.path.starts_with("物品Icon/栓动步枪/");
    if (entry.IsSound()) continue;
    EXPECT_TRUE(font.MissingGlyphs(entry.label).empty()) << entry.Where() << ": " << entry.label;
  }
  EXPECT_TRUE(sniperIcon) << "the catalogue's items became icons";
}

}  // namespace
}  // namespace art
