// The catalogue rules of the list: one icon per item in its kind folder, one
// per gun skin, one badge per rarity level; and the faults that stop a build.
#include <gtest/gtest.h>

#include <sstream>

#include "ArtError.h"
#include "ArtTestSupport.h"
#include "ArtGenerator.h"
#include "ArtList.h"
#include "Catalogue.h"

namespace art {
namespace {

// One item of each kind the icon folders treat specially, a skin and two rarity levels.
constexpr const char* kCatalogue = R"({
  "AR_GunItemDatas": [{"itemIndex": 101, "itemName": "新兵步枪", "itemType": 1}],
  "RF_GunItemDatas": [{"itemIndex": 401, "itemName": "鹰眼狙击枪", "itemType": 4}],
  "HA_ArmorItemDatas": [{"itemIndex": 1101, "itemName": "布制头套", "itemType": 11}],
  "healItemDatas": [{"itemIndex": 1401, "itemName": "创可贴", "itemType": 14}],
  "sellItemDatas": [
    {"itemIndex": 2101, "itemName": "旧骨头", "itemType": 21, "rareLevel": 3},
    {"itemIndex": 2102, "itemName": "毛线球", "itemType": 21, "rareLevel": 1},
    {"itemIndex": 2103, "itemName": "金骨头", "itemType": 21, "rareLevel": 3}],
  "gunSkinDatas": [{"gunIndex": 101, "skinIndex": 1, "skinName": "新兵步枪-迷彩"}]
})";

// Keeps the order of the entries, so a comparison with a list of paths checks the order as well as
// the names.
std::vector<std::string> Paths(const std::vector<ArtEntry>& entries) {
  std::vector<std::string> paths;
  for (const ArtEntry& entry : entries) paths.push_back(entry.path);
  return paths;
}

TEST(Catalogue, ItemRuleMakesOneIconPerItemInItsKindFolder) {
  const Catalogue catalogue = Catalogue::Parse(kCatalogue, "cat.json");
  const auto rule = ParseText("icon 物品Icon/{folder}/{itemName} each=item\n")[0];
  const auto made = catalogue.Expand(rule);
  // Sniper rifles live in 栓动步枪, helmets in 头盔, healing in 药品: not the kind names.
  EXPECT_EQ(Paths(made), (std::vector<std::string>{"物品Icon/突击步枪/新兵步枪", "物品Icon/栓动步枪/鹰眼狙击枪",
                                                    "物品Icon/头盔/布制头套", "物品Icon/药品/创可贴",
                                                    "物品Icon/换金道具/旧骨头", "物品Icon/换金道具/毛线球",
                                                    "物品Icon/换金道具/金骨头"}));
  EXPECT_EQ(made[1].label, "鹰眼狙击枪");
  // Made entries keep the rule's file and line, so a later fault can point at the line they came
  // from.
  EXPECT_EQ(made[1].Where(), "fixture.txt line 1");
  // An empty each marks the result as a plain entry that is no longer a rule.
  EXPECT_TRUE(made[1].each.empty());
}

TEST(Catalogue, SkinAndRarityRules) {
  const Catalogue catalogue = Catalogue::Parse(kCatalogue, "cat.json");
  const auto rules = ParseText(
      "icon 枪皮Icon/{skinName} each=gun-skin\n"
      "badge RareIcon/{rareLevel} each=rare-level label=稀有{rareLevel}\n");
  EXPECT_EQ(Paths(catalogue.Expand(rules[0])), std::vector<std::string>{"枪皮Icon/新兵步枪-迷彩"});
  // The three items for sale have the levels 3, 1 and 3; the repeat is dropped, which leaves two
  // badges.
  const auto badges = catalogue.Expand(rules[1]);
  EXPECT_EQ(Paths(badges), (std::vector<std::string>{"RareIcon/3", "RareIcon/1"})) << "distinct, first seen first";
  // Placeholders are filled in the label as well as in the path.
  EXPECT_EQ(badges[0].label, "稀有3");
}

TEST(Catalogue, RootMayStandUnderItsClassName) {
  // Wraps the whole catalogue in one outer record; the lists inside must be found just as they are
  // at the top level.
  const Catalogue catalogue =
      Catalogue::Parse(std::string(R"({"ItemDataDicCreater": )") + kCatalogue + "}", "cat.json");
  // One rifle, one sniper rifle, one piece of armour, one healing item and three items for sale:
  // the lists are gathered into one, while skins are kept apart.
  EXPECT_EQ(catalogue.items().size(), 7u);
  EXPECT_EQ(catalogue.gunSkins().size(), 1u);
}

TEST(Catalogue, FaultsNameTheFileAndRecord) {
  struct Case {
    std::string json;
    std::string fault;
  };
  // The first three break the shape of the document, the rest a single record. rareLevel is
  // demanded of an item for sale, while the healing item in kCatalogue parses without one. The
  // quoted "301" is not taken as a number.
  const Case cases[] = {
      {"{not json", "cat.json is not valid JSON"},
      {"[1, 2]", "cat.json does not hold a record"},
      {R"({"healItemDatas": {}})", "\"healItemDatas\" is not a list"},
      {R"({"healItemDatas": [{"itemIndex": 1401, "itemType": 14}]})",
       "cat.json healItemDatas[0]: the field \"itemName\" is missing"},
      {R"({"sellItemDatas": [{"itemIndex": 2101, "itemName": "x", "itemType": 21}]})", "\"rareLevel\" is missing"},
      {R"({"HG_GunItemDatas": [{"itemIndex": "301", "itemName": "x", "itemType": 3}]})",
       "\"itemIndex\" is not an integer"},
      {R"({"gunSkinDatas": [{"gunIndex": 101, "skinIndex": 1, "skinName": 7}]})", "\"skinName\" is not a text"},
  };
  for (const Case& c : cases) {
    // FaultOf gives an empty text when nothing is thrown, and no expected piece is found in that,
    // so a catalogue that is accepted fails here too.
    const std::string fault = FaultOf([&] { Catalogue::Parse(c.json, "cat.json"); });
    EXPECT_NE(fault.find(c.fault), std::string::npos) << c.json << " -> " << fault;
  }
}

TEST(Catalogue, NameThatMakesABadPathIsRefused) {
  const auto rules = ParseText("icon 物品Icon/{folder}/{itemName} each=item\nicon 枪皮Icon/{skinName} each=gun-skin\n");
  // Parse takes the name as it is; the fault comes from Expand, where the name becomes part of a
  // path and the rule's line is known.
  const Catalogue climbing = Catalogue::Parse(
      R"({"gunSkinDatas": [{"gunIndex": 101, "skinIndex": 1, "skinName": "../../etc/passwd"}]})", "cat.json");
  std::string fault = FaultOf([&] { climbing.Expand(rules[1]); });
  EXPECT_NE(fault.find("fixture.txt line 2"), std::string::npos) << fault;
  EXPECT_NE(fault.find("gun skin \"../../etc/passwd\""), std::string::npos) << fault;

  const Catalogue slashed = Catalogue::Parse(
      R"({"AR_GunItemDatas": [{"itemIndex": 101, "itemName": "a/", "itemType": 1}]})", "cat.json");
  fault = FaultOf([&] { slashed.Expand(rules[0]); });
  EXPECT_NE(fault.find("item 101 \"a/\""), std::string::npos) << fault;

  // The folder is picked by itemType and not by the list the item stands in: this one sits among
  // the AR guns, but its kind 9 has no folder.
  const Catalogue kindless = Catalogue::Parse(
      R"({"AR_GunItemDatas": [{"itemIndex": 901, "itemName": "x", "itemType": 9}]})", "cat.json");
  fault = FaultOf([&] { kindless.Expand(rules[0]); });
  EXPECT_NE(fault.find("item 901 has the kind 9, which has no icon folder"), std::string::npos) << fault;
}

TEST(ArtGeneratorExpand, OwnLineWinsOverTheSamePathFromARule) {
  ArtFolder folder;
  const auto catalogue = folder.Write("cat.json", kCatalogue);
  // The rule comes first and covers the sniper rifle too, so the written line has to win although
  // it stands later.
  const auto list = ParseText(
      "icon 物品Icon/{folder}/{itemName} each=item\n"
      "icon 物品Icon/栓动步枪/鹰眼狙击枪 label=狙击\n");
  const auto entries = ArtGenerator::Expand(list, catalogue);
  // Still seven: the written line takes the place of the rule's entry instead of adding an eighth.
  ASSERT_EQ(entries.size(), 7u);
  int sniper = 0;
  for (const ArtEntry& entry : entries)
    if (entry.path == "物品Icon/栓动步枪/鹰眼狙击枪") {
      ++sniper;
      EXPECT_EQ(entry.label, "狙击");
    }
  EXPECT_EQ(sniper, 1);
}

TEST(ArtGeneratorExpand, RuleWithoutCatalogueNamesLineAndFile) {
  const auto rules = ParseText("icon a/b\nicon 物品Icon/{folder}/{itemName} each=item\n");
  const std::string fault = FaultOf([&] { ArtGenerator::Expand(rules, "/nonexistent/ItemDataDic.json"); });
  EXPECT_NE(fault.find("fixture.txt line 2"), std::string::npos) << fault;
  EXPECT_NE(fault.find("/nonexistent/ItemDataDic.json does not exist"), std::string::npos) << fault;
  // A list without rules never looks for the catalogue.
  EXPECT_EQ(ArtGenerator::Expand(ParseText("icon a/b\n"), "/nonexistent/ItemDataDic.json").size(), 1u);
}

}  // namespace
}  // namespace art
