// The catalogue tool's work: the authoring operations, building the file from the
// tables, and every refusal named by file, row and column.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "ItemsTestSupport.h"
#include "items/CatalogueBuilder.h"
#include "items/CatalogueFault.h"

namespace {

using items_test::ReadFile;
using items_test::TempFolder;
using Tables = std::map<std::string, std::string>;

// Saving sorts records by their itemType, not by the C++ type they arrive in. Of the two gun
// records passed together, the one with type 11 is dropped and the other is kept.
TEST(ItemDataDicCreaterTest, SaveRoutesByTypeAndSkipsOthers) {
  ItemDataDicCreater c;
  GunItemData handgun("301", "手枪甲", "3", "50", "3", "3", "50", "1", "7", 0, "0", 400);
  GunItemData notAGun("1101", "头盔甲", "11", "100", "1", "1", "1", "1", "1", 0, "0", 400);
  c.SaveGunData(std::vector<GunItemData>{handgun, notAGun});
  ASSERT_EQ(c.HG_GunItemDatas.size(), 1u);
  EXPECT_EQ(c.HG_GunItemDatas[0].itemIndex, 301);
  EXPECT_EQ(c.GetAllItemData().size(), 1u);

  ArmorItemData worn("1201", "护甲甲", "12", "100", "1", 250);
  c.SaveArmorData(worn);
  // Type 13 is not armour, so this record is skipped without an error and the count stays at 1.
  c.SaveArmorData(ArmorItemData("1301", "x", "13", "1", "1", 400));
  ASSERT_EQ(c.BA_ArmorItemDatas.size(), 1u);
  EXPECT_EQ(c.BA_ArmorItemDatas[0].durability, 250) << "appending keeps the record as it is";
  // Built as ammunition but carrying type 14, so it must not land in the ammunition list, as
  // checked below.
  c.SaveBulletData(BulletItemData("1401", "手枪子弹", "14", "1", "1"));
  c.SaveHealData(HealItemData("1401", "绷带", "14", "1", "1"));
  c.SaveSellData(SellItemData("2101", "骨头", "21", "1", "1"));
  c.SaveGunSkinData(GunSkinItemData(301, 1));
  EXPECT_TRUE(c.bulletItemDatas.empty());

  // The combined list runs kind by kind: guns, armour, healing items, then goods for sale. Skins
  // are not items and do not appear in it.
  std::vector<int> order;
  for (const ItemDataBase* r : c.GetAllItemData()) order.push_back(r->itemIndex);
  EXPECT_EQ(order, (std::vector<int>{301, 1201, 1401, 2101}));

  c.AllClear();
  EXPECT_TRUE(c.GetAllItemData().empty());
  EXPECT_EQ(c.gunSkinDatas.size(), 1u) << "the skins stay";
}

// The comparison is on the JSON of both sides. Durabilities of 333 and 250 are used because a
// reader that fell back to 400 would go unnoticed with new items.
TEST(ItemDataDicCreaterTest, FileFormRoundTrips) {
  ItemDataDicCreater c;
  c.SaveGunData(GunItemData("801", "射手甲", "8", "42", "7", "2", "120", "3", "10", 0, "0", 333));
  c.SaveArmorData(ArmorItemData("1101", "头盔甲", "11", "100", "1", 250));
  c.SaveSellData(SellItemData("2101", "骨头", "21", "1", "4"));
  c.SaveGunSkinData(GunSkinItemData(801, 2));
  const ItemDataDicCreater back = ItemDataDicCreater::FromJson(nlohmann::ordered_json::parse(CatalogueBuilder::FileText(c)));
  EXPECT_EQ(back.ToJson(), c.ToJson());
  EXPECT_EQ(back.HA_ArmorItemDatas[0].durability, 250);
}

// A small set of tables that builds; each case spoils one thing.
Tables GoodTables() {
  // The faults below are located by row and column in these exact texts, so changing a line break
  // or a space moves the expected positions. The hard filter spans several lines so that its
  // faults can fall on a row other than 1.
  return {
      {"guns.csv",
       "itemIndex,itemName,itemType,price,damage,shotSpeed,shotDis,bulletType,saveBulletsNum,skin,skinChoose,durability\n"
       "101,步枪甲,1,100,4,6,70,3,30,0,0,400\n"
       "301,手枪甲,3,50,3,3,50,1,7,0,0,400\n"},
      {"armours.csv",
       "itemIndex,itemName,itemType,price,defendLevel,durability\n"
       "1101,头盔甲,11,100,1,400\n"
       "1201,护甲甲,12,100,1,400\n"},
      {"ammo.csv", "itemIndex,itemName,itemType,price,saveNum\n1301,手枪子弹,13,90,30\n"},
      {"heals.csv", "itemIndex,itemName,itemType,price,healNum\n1401,绷带,14,10,5\n"},
      {"sells.csv", "itemIndex,itemName,itemType,price,rareLevel\n2101,骨头,21,10,1\n"},
      {"gunskins.csv", "gunIndex,skinIndex,skinName\n101,1,步枪甲-红\n"},
      {"DarkLevelNormalFilter.json", "{\"filterIndexs\": [101, 1101, 1201, 1301, 1401, 2101]}"},
      {"DarkLevelHardFilter.json", "{\n  \"filterIndexs\": [301, 1101,\n    1201, 1301, 1401, 2101]\n}\n"},
  };
}

// Each map key becomes a file name in the folder, so leaving out a key is how a test makes a table
// missing.
ItemDataDicCreater BuildFrom(const Tables& tables, const TempFolder& folder) {
  for (const auto& [name, text] : tables) folder.Write(name, text);
  return CatalogueBuilder::Build(folder.path());
}

// The fault the build stops on, if any.
std::optional<CatalogueFault> FaultOf(const Tables& tables, const TempFolder& folder) {
  // Only the catalogue's own fault is caught; any other exception escapes and fails the test. An
  // empty result means that the build went through.
  try {
    BuildFrom(tables, folder);
  } catch (const CatalogueFault& fault) {
    return fault;
  }
  return std::nullopt;
}

// The ammunition table has no calibre column, so the bulletType checked here is derived from the
// item's name.
TEST(CatalogueBuilderTest, BuildsTheRecordsWithTheirTextConstructors) {
  const TempFolder folder;
  const ItemDataDicCreater c = BuildFrom(GoodTables(), folder);
  ASSERT_EQ(c.AR_GunItemDatas.size(), 1u);
  EXPECT_EQ(c.AR_GunItemDatas[0].itemName, "步枪甲");
  EXPECT_EQ(c.AR_GunItemDatas[0].bulletType, BulletType::七点六二子弹);
  EXPECT_EQ(c.HG_GunItemDatas.size(), 1u);
  EXPECT_EQ(c.HA_ArmorItemDatas.size(), 1u);
  EXPECT_EQ(c.BA_ArmorItemDatas.size(), 1u);
  EXPECT_EQ(c.bulletItemDatas[0].bulletType, BulletType::手枪子弹);
  EXPECT_EQ(c.healItemDatas[0].healNum, 5);
  EXPECT_EQ(c.sellItemDatas[0].rareLevel, 1);
  ASSERT_EQ(c.gunSkinDatas.size(), 1u);
  EXPECT_EQ(c.gunSkinDatas[0].skinName, "步枪甲-红");
  EXPECT_EQ(c.gunSkinDatas[0].skinIndex, 1);
}

// Each case starts from tables that build and spoils one spot, so the reported fault can only come
// from that spot.
TEST(CatalogueBuilderTest, EachFaultIsRefusedWithFileRowAndColumn) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(std::string&)> spoil;
    // Rows count from 1 with the header as row 1. Zero means that the fault belongs to the file as
    // a whole.
    int row;
    // Cells count from 1 in a table, and characters from 1 in a filter. Zero means that no single
    // column is to blame, as with a row one cell short.
    int column;
    const char* message;
  };
  // Only the first match is replaced. The assertion guards against a search text that no longer
  // occurs, and it leaves just this lambda, so the calling loop goes on.
  auto replace = [](const char* from, const char* to) {
    return [from, to](std::string& text) {
      const auto at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, std::string(from).size(), to);
    };
  };
  // The line becomes the last row: row 4 in the guns table, which has two records, and row 3 in
  // tables with one.
  auto append = [](const char* line) { return [line](std::string& text) { text += line; }; };
  // Example of a filter position: in the normal filter the bracket is character 18, the three
  // indices before 1301 with their separators fill 19 to 35, and 1301 starts at 36. Byte numbers
  // in the UTF-8 messages count within the cell: 手 takes three bytes, so the bad one after it is
  // byte 4.
  const Case cases[] = {
      {"not a decimal integer", "guns.csv", replace("301,手枪甲,3,50", "301,手枪甲,3,5O"), 3, 4,
       "price: \"5O\" is not a decimal integer"},
      {"decimal point", "armours.csv", replace("1201,护甲甲,12,100,1", "1201,护甲甲,12,100,1.5"), 3, 5,
       "defendLevel: \"1.5\" is not a decimal integer"},
      {"ignored columns still numbers", "guns.csv", replace("30,0,0,400", "30,0,x,400"), 2, 11,
       "skinChoose"},
      {"index -1", "sells.csv", append("-1,空,21,10,1\n"), 3, 1, "-1 is reserved"},
      {"duplicate index", "guns.csv", append("101,步枪乙,1,100,4,6,70,3,30,0,0,400\n"), 4, 1,
       "itemIndex 101 is already used at"},
      {"index off its kind", "armours.csv", replace("1201,护甲甲,12", "1102,护甲甲,12"), 3, 1,
       "does not follow itemType × 100 + n"},
      {"type of another table", "guns.csv", replace("301,手枪甲,3", "301,手枪甲,11"), 3, 3, "outside 1 to 8"},
      {"ammunition name", "ammo.csv", replace("手枪子弹", "9mm子弹"), 2, 2, "none of the ammunition names"},
      {"duplicate skin", "gunskins.csv", append("101,1,步枪甲-蓝\n"), 3, 2, "gun 101 already has a skin 1"},
      {"skin of no gun", "gunskins.csv", append("1101,1,头盔甲-红\n"), 3, 1, "no gun has index 1101"},
      {"skin zero", "gunskins.csv", append("101,0,步枪甲-原\n"), 3, 2, "outside 1 to 30"},
      {"skin name taken", "gunskins.csv", append("301,1,步枪甲-红\n"), 3, 3, "already used at"},
      {"zero fire rate", "guns.csv", replace("101,步枪甲,1,100,4,6", "101,步枪甲,1,100,4,0"), 2, 6,
       "shotSpeed: 0 is outside 1 to 100"},
      {"name leaves its folder", "heals.csv", replace("绷带", "../绷带"), 2, 2, "names an icon file"},
      {"name taken", "heals.csv", append("1402,头盔甲,14,10,5\n"), 3, 2, "itemName \"头盔甲\" is already used at"},
      {"empty name", "sells.csv", replace("骨头", ""), 2, 2, "the name is empty"},
      {"header", "heals.csv", replace("price,healNum", "healNum,price"), 1, 4, "\"healNum\" where \"price\""},
      {"cell count", "ammo.csv", append("1302,霰弹枪子弹,13,90\n"), 3, 0, "the row has 4 cells, the header 5"},
      {"filter index no item has", "DarkLevelHardFilter.json", replace("    1201", "    1299"), 3, 5,
       "no item has index 1299"},
      {"filter entry not an integer", "DarkLevelNormalFilter.json", replace("1301,", "\"1301\","), 1, 36,
       "entry \"1301\" is not a decimal integer"},
      {"filter kind missing", "DarkLevelNormalFilter.json", replace(", 1401", ""), 1, 18,
       "the filter names no healing item"},
      {"filter not JSON", "DarkLevelHardFilter.json", replace("1301,", "1301,,"), 3, 16, "not valid JSON"},
      {"filter shape", "DarkLevelNormalFilter.json", replace("filterIndexs", "filter"), 0, 0, "\"filterIndexs\""},
      {"filter number beyond a double", "DarkLevelHardFilter.json", replace("1301,", "1e999,"), 3, 11,
       "not valid JSON: number overflow parsing '1e999'"},
      {"filter text not UTF-8", "DarkLevelHardFilter.json", replace("1301,", "\"\xff\","), 3, 12, "ill-formed UTF-8"},
      {"cell not UTF-8", "guns.csv", replace("手枪甲", "手\xff枪甲"), 3, 2, "the cell is not UTF-8 text (byte 4)"},
      {"cell cut mid-character", "heals.csv", replace("绷带", "绷\xe5"), 2, 2, "the cell is not UTF-8 text (byte 4)"},
      {"overlong form", "sells.csv", replace("骨头", "\xc0\xaf"), 2, 2, "the cell is not UTF-8 text (byte 1)"},
      {"header not UTF-8", "ammo.csv", replace("itemName", "item\xffName"), 1, 2, "the cell is not UTF-8 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy and a fresh folder for each case, so that no earlier damage is left on disk.
    Tables tables = GoodTables();
    c.spoil(tables.at(c.file));
    const TempFolder folder;
    const auto fault = FaultOf(tables, folder);
    ASSERT_TRUE(fault) << "built";
    EXPECT_EQ(fault->file, (folder.path() / c.file).string());
    EXPECT_EQ(fault->row, c.row);
    EXPECT_EQ(fault->column, c.column);
    // Matched as a part of the message, so a case can name just the words that identify its fault.
    EXPECT_NE(std::string(fault->what()).find(c.message), std::string::npos) << fault->what();
  }
}

// With no file there is no row to point at, so the fault names the path and row 0.
TEST(CatalogueBuilderTest, AMissingTableIsNamed) {
  Tables tables = GoodTables();
  tables.erase("heals.csv");
  const TempFolder folder;
  const auto fault = FaultOf(tables, folder);
  ASSERT_TRUE(fault) << "built";
  EXPECT_EQ(fault->file, (folder.path() / "heals.csv").string());
  EXPECT_EQ(fault->row, 0);
  EXPECT_NE(std::string(fault->what()).find("cannot be read"), std::string::npos) << fault->what();
}

// The catalogue file the game ships is exactly what the tables build.
TEST(CatalogueBuilderTest, ShippedFileMatchesTheTables) {
  // The macro gives the source assets folder at build time. The comparison is on the whole text,
  // so a table edited without rebuilding the JSON fails here, and so does a change of formatting
  // in FileText.
  const std::filesystem::path data = std::filesystem::path(PAWSTRIKE_SOURCE_ASSETS) / "data";
  EXPECT_EQ(ReadFile(data / "ItemDataDic.json"), CatalogueBuilder::FileText(CatalogueBuilder::Build(data)));
}

}  // namespace
