// Item records: text constructors, copies, the flying-sword weapon and the saved
// JSON form of every kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "items/ArmorItemData.h"
#include "items/BulletItemData.h"
#include "items/GunItemData.h"
#include "items/GunSkinItemData.h"
#include "items/HealItemData.h"
#include "items/ItemFields.h"
#include "items/SellItemData.h"

namespace {

using nlohmann::ordered_json;

// The ordered JSON type keeps insertion order, so comparing this list also checks the order in
// which keys are written, not just which keys exist.
std::vector<std::string> Keys(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

TEST(ItemTextTest, DecimalIntegersOnly) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  // Accepted text is an optional minus followed by ASCII digits, within the 32-bit range. Leading
  // zeros pass (007 is 7), while a plus sign, spaces and full-width digits do not. The smallest
  // value is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
  const Case cases[] = {
      {"0", true, 0},          {"-1", true, -1},     {"007", true, 7},          {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},        {"2147483648", false, 0},  {"", false, 0},
      {"-", false, 0},         {"+5", false, 0},     {" 5", false, 0},          {"5 ", false, 0},
      {"1.5", false, 0},       {"1e3", false, 0},    {"0x10", false, 0},        {"１２", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsDecimalInt(c.text), c.ok);
    if (c.ok) {
      EXPECT_EQ(ParseItemInt(c.text, "price"), c.value);
    } else {
      // The second argument is the field name, and it has to turn up in the error text so that bad
      // data can be traced to its column.
      try {
        ParseItemInt(c.text, "price");
        ADD_FAILURE() << "accepted";
      } catch (const ItemDataError& e) {
        EXPECT_NE(std::string(e.what()).find("price"), std::string::npos) << e.what();
      }
    }
  }
}

// Needs at least nine cells, as they are read by position without a bounds check. The order is
// index, name, type, price, damage, shot speed, shot distance, bullet type and magazine size. The
// text argument before the durability is no number, yet the constructor accepts it, so that
// argument is not parsed.
GunItemData GunRow(std::vector<std::string> cells, int dur = 400) {
  return GunItemData(cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8], 0,
                     "junk ignored", dur);
}

TEST(GunItemDataTest, TextConstructorParsesEveryField) {
  const GunItemData gun = GunRow({"401", "鹰眼狙击枪", "4", "4000", "8", "1", "140", "4", "5"}, 350);
  EXPECT_EQ(gun.itemIndex, 401);
  EXPECT_EQ(gun.itemName, "鹰眼狙击枪");
  EXPECT_EQ(gun.itemType, ItemType::狙击枪);
  EXPECT_EQ(gun.price, 4000);
  EXPECT_EQ(gun.damage, 8);
  EXPECT_EQ(gun.shotSpeed, 1);
  EXPECT_EQ(gun.shotDis, 140);
  EXPECT_EQ(gun.bulletType, BulletType::狙击枪子弹);
  EXPECT_EQ(gun.saveBulletsNum, 5);
  EXPECT_EQ(gun.durability, 350);
}

TEST(GunItemDataTest, TextConstructorFailsOnAnyBadNumberAndNamesTheField) {
  const std::vector<std::string> good = {"101", "新兵步枪", "1", "1200", "4", "6", "70", "3", "30"};
  // Column 1 is left out because it is the name, where any text is allowed.
  const std::pair<size_t, const char*> fields[] = {{0, "itemIndex"}, {2, "itemType"},   {3, "price"},
                                                   {4, "damage"},    {5, "shotSpeed"},  {6, "shotDis"},
                                                   {7, "bulletType"}, {8, "saveBulletsNum"}};
  for (const auto& [column, field] : fields) {
    SCOPED_TRACE(field);
    auto cells = good;
    // The cell starts with valid digits on purpose. A parser that stopped at the first bad
    // character would read 12 and accept it, while the whole cell has to be a number.
    cells[column] = "12a";
    try {
      GunRow(cells);
      ADD_FAILURE() << "built";
    } catch (const ItemDataError& e) {
      EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
    }
  }
}

TEST(ItemRecordTest, IndexMinusOneMeansNoDurabilityForGunsAndArmours) {
  // The index wins over the argument: 400 is passed in, but -1 marks the empty record and forces
  // durability to 0. The same call with index 1101 keeps the 400.
  EXPECT_EQ(GunRow({"-1", "x", "1", "0", "0", "1", "1", "3", "1"}, 400).durability, 0);
  EXPECT_EQ(ArmorItemData("-1", "x", "11", "0", "1", 400).durability, 0);
  EXPECT_EQ(ArmorItemData("1101", "x", "11", "0", "1", 400).durability, 400);
}

TEST(ItemRecordTest, EmptyRecords) {
  const GunItemData gun;
  // Comparing the whole text pins down the key order and the -1 used for both missing types, as
  // well as the values.
  EXPECT_EQ(gun.ToJson().dump(),
            R"({"itemIndex":-1,"itemName":"无武器","itemType":-1,"price":0,"durability":0,"damage":0,)"
            R"("shotSpeed":0,"shotDis":0,"bulletType":-1,"saveBulletsNum":0})");
  const ArmorItemData armor;
  EXPECT_EQ(armor.ToJson().dump(),
            R"({"itemIndex":-1,"itemName":"无护甲","itemType":-1,"price":0,"durability":0,"defendLevel":0})");
}

TEST(BulletItemDataTest, CalibreFollowsTheDisplayName) {
  // The bullet type is worked out from the exact display name. 七点六二子弹 is the enumerator's spelling
  // and not the display name, so it fails just like the shortened 7.62 and the empty name. A
  // failed match gives the value 0 and logs one message instead of throwing.
  const std::pair<const char*, BulletType> cases[] = {
      {"手枪子弹", BulletType::手枪子弹},         {"霰弹枪子弹", BulletType::霰弹枪子弹},
      {"7.62子弹", BulletType::七点六二子弹},     {"狙击枪子弹", BulletType::狙击枪子弹},
      {"5.56子弹", BulletType::五点五六子弹},     {"七点六二子弹", static_cast<BulletType>(0)},
      {"7.62", static_cast<BulletType>(0)},       {"", static_cast<BulletType>(0)},
  };
  for (const auto& [name, type] : cases) {
    SCOPED_TRACE(name);
    engine::Log::ClearCaptured();
    // The index stays 1303 in all rows, which shows that the name and not the index decides the
    // calibre.
    const BulletItemData bullet("1303", name, "13", "150", "30");
    EXPECT_EQ(bullet.bulletType, type);
    EXPECT_EQ(bullet.saveNum, 30);
    EXPECT_EQ(bullet.durability, 1);
    EXPECT_EQ(engine::Log::Count("类型错误"), type == static_cast<BulletType>(0) ? 1u : 0u);
  }
}

TEST(ItemRecordTest, OtherTextConstructors) {
  const HealItemData heal("1404", "急救包", "14", "600", "15");
  EXPECT_EQ(heal.healNum, 15);
  EXPECT_EQ(heal.durability, 1);
  const SellItemData sell("2132", "传奇奖杯", "21", "15000", "5");
  EXPECT_EQ(sell.rareLevel, 5);
  EXPECT_EQ(sell.durability, 1);
  // Unlike an unknown bullet name, a bad number in a text constructor throws. Even 5.0 is refused,
  // since the text must be a whole number in plain digits.
  EXPECT_THROW(HealItemData("1404", "急救包", "14", "600", "many"), ItemDataError);
  EXPECT_THROW(SellItemData("2132", "传奇奖杯", "21", "15000", "5.0"), ItemDataError);
  EXPECT_THROW(ArmorItemData("1101", "头套", "11", "400", "I", 400), ItemDataError);
}

TEST(ItemCopyTest, ArmourCopiesAreFreshGunCopiesKeepTheirWear) {
  ArmorItemData worn("1203", "巡警防弹衣", "12", "1400", "2", 400);
  // The armour was built with 400 and is now worn to 120. The copy must show 400 again, so copying
  // an armour cannot be used to carry its wear along. Code that needs the wear has to set it on
  // the copy afterwards.
  worn.durability = 120;
  const ArmorItemData armorCopy(worn);
  EXPECT_EQ(armorCopy.durability, 400);
  EXPECT_EQ(armorCopy.defendLevel, 2);
  EXPECT_EQ(armorCopy.itemName, "巡警防弹衣");
  EXPECT_EQ(ArmorItemData(ArmorItemData()).durability, 0) << "the empty armour stays empty";

  GunItemData gun = GunRow({"101", "新兵步枪", "1", "1200", "4", "6", "70", "3", "30"});
  gun.durability = 37;
  const GunItemData gunCopy(gun);
  // Guns behave the opposite way to armours: the copy keeps the 37.
  EXPECT_EQ(gunCopy.durability, 37);
  EXPECT_EQ(gunCopy.ToJson(), gun.ToJson());
}

TEST(ItemCopyTest, ConsumableCopiesCarryDurabilityOne) {
  BulletItemData bullet("1301", "手枪子弹", "13", "90", "30");
  HealItemData heal("1401", "创可贴", "14", "80", "3");
  SellItemData sell("2101", "旧骨头", "21", "60", "1");
  // Durability 9 is a value these kinds do not get from their constructors. Seeing 1 in the copies
  // proves that it is set anew rather than taken over from the source.
  bullet.durability = heal.durability = sell.durability = 9;
  EXPECT_EQ(BulletItemData(bullet).durability, 1);
  EXPECT_EQ(BulletItemData(bullet).bulletType, BulletType::手枪子弹);
  EXPECT_EQ(HealItemData(heal).durability, 1);
  EXPECT_EQ(HealItemData(heal).healNum, 3);
  EXPECT_EQ(SellItemData(sell).durability, 1);
  EXPECT_EQ(SellItemData(sell).rareLevel, 1);
}

// This constructor takes the skill, damage, shot speed and shot distance. The name and the bullet
// type follow from the skill, and the remaining fields are 0. The index is therefore 0 and not the
// -1 of the empty weapon.
TEST(GunItemDataTest, FlyingSwordWeapons) {
  const std::pair<CultivateSkill, BulletType> cases[] = {
      {CultivateSkill::手枪飞剑, BulletType::手枪子弹},     {CultivateSkill::霰弹飞剑, BulletType::霰弹枪子弹},
      {CultivateSkill::狙击飞剑, BulletType::狙击枪子弹},   {CultivateSkill::机枪飞剑, BulletType::七点六二子弹},
      {CultivateSkill::无, static_cast<BulletType>(0)},
  };
  // These names match the cases by position, so a new case needs its name at the same place.
  const char* names[] = {"手枪飞剑", "霰弹飞剑", "狙击飞剑", "机枪飞剑", "无"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto [skill, bullet] = cases[i];
    SCOPED_TRACE(names[i]);
    const GunItemData sword(skill, 13, 1, 125);
    EXPECT_EQ(sword.itemName, names[i]);
    EXPECT_EQ(sword.bulletType, bullet);
    EXPECT_EQ(sword.damage, 13);
    EXPECT_EQ(sword.shotSpeed, 1);
    EXPECT_EQ(sword.shotDis, 125);
    EXPECT_EQ(sword.itemIndex, 0);
    EXPECT_EQ(static_cast<int>(sword.itemType), 0);
    EXPECT_EQ(sword.price, 0);
    EXPECT_EQ(sword.durability, 0);
    EXPECT_EQ(sword.saveBulletsNum, 0);
  }
}

// Each kind writes the keys of its own class and reads back to the same record.
TEST(ItemJsonTest, EveryKindRoundTrips) {
  const std::vector<std::string> base = {"itemIndex", "itemName", "itemType", "price", "durability"};
  // The lambda works on a copy of the five base keys, so the keys added for one kind do not leak
  // into the next call. The base keys come first in the written order.
  auto with = [&base](std::vector<std::string> extra) {
    auto keys = base;
    keys.insert(keys.end(), extra.begin(), extra.end());
    return keys;
  };
  const GunItemData gun = GunRow({"108", "獒犬步枪", "1", "4300", "6", "8", "85", "3", "30"}, 212);
  const ArmorItemData armor("1108", "守护者头盔", "11", "8000", "5", 400);
  const BulletItemData bullet("1305", "5.56子弹", "13", "130", "30");
  const HealItemData heal("1406", "军用医疗箱", "14", "2000", "40");
  const SellItemData sell("2122", "显卡", "21", "2000", "3");

  EXPECT_EQ(Keys(gun.ToJson()), with({"damage", "shotSpeed", "shotDis", "bulletType", "saveBulletsNum"}));
  EXPECT_EQ(Keys(armor.ToJson()), with({"defendLevel"}));
  EXPECT_EQ(Keys(bullet.ToJson()), with({"saveNum", "bulletType"}));
  EXPECT_EQ(Keys(heal.ToJson()), with({"healNum"}));
  EXPECT_EQ(Keys(sell.ToJson()), with({"rareLevel"}));

  // The records are compared through their JSON form, which covers all written fields at once and,
  // with ordered JSON, their order too.
  EXPECT_EQ(GunItemData::FromJson(gun.ToJson()).ToJson(), gun.ToJson());
  EXPECT_EQ(ArmorItemData::FromJson(armor.ToJson()).ToJson(), armor.ToJson());
  EXPECT_EQ(BulletItemData::FromJson(bullet.ToJson()).ToJson(), bullet.ToJson());
  EXPECT_EQ(HealItemData::FromJson(heal.ToJson()).ToJson(), heal.ToJson());
  EXPECT_EQ(SellItemData::FromJson(sell.ToJson()).ToJson(), sell.ToJson());

  // Through the base class, the record's own keys are written.
  const ItemDataBase& asBase = gun;
  // The call goes through a base reference and must still write the gun's keys. If ToJson were not
  // virtual, damage and the other gun fields would be lost here.
  EXPECT_EQ(asBase.ToJson(), gun.ToJson());
  EXPECT_EQ(gun.ToJson()["itemName"], "獒犬步枪");
  EXPECT_EQ(gun.ToJson()["bulletType"], 3);
}

TEST(ItemJsonTest, SavedGunReadBackAsBaseKeepsOnlyTheBaseFields) {
  const GunItemData gun = GunRow({"108", "獒犬步枪", "1", "4300", "6", "8", "85", "3", "30"}, 212);
  // Going through text and back mimics a record read from a save. The base reader ignores the gun
  // keys it does not know, which is why such a record has to be revived from the catalogue to
  // become a full gun again.
  const ItemDataBase back = ItemDataBase::FromJson(ordered_json::parse(gun.ToJson().dump()));
  EXPECT_EQ(back.itemIndex, 108);
  EXPECT_EQ(back.itemName, "獒犬步枪");
  EXPECT_EQ(back.itemType, ItemType::突击步枪);
  EXPECT_EQ(back.price, 4300);
  EXPECT_EQ(back.durability, 212);
  EXPECT_EQ(Keys(back.ToJson()), (std::vector<std::string>{"itemIndex", "itemName", "itemType", "price", "durability"}));
}

TEST(ItemJsonTest, UnreadableRecordsNameTheKey) {
  const ordered_json good = GunItemData().ToJson();
  struct Case {
    const char* key;
    ordered_json value;  // null: the key is removed
  };
  // The large numbers sit outside the 32-bit range. 4294967296 is 2 to the power of 32 and would
  // turn into 0 if it were simply cut to 32 bits, and -2147483649 is one below the smallest int.
  // Text such as "100" is refused too, because saved numbers must be JSON numbers.
  const Case cases[] = {
      {"itemIndex", nullptr},        {"itemName", 5},          {"price", "100"},
      {"durability", 1.5},           {"itemType", 4294967296}, {"damage", nullptr},
      {"saveBulletsNum", -2147483649LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Starting from the good record again keeps it to one fault per case, so the key named in the
    // error must be the spoiled one.
    ordered_json bad = good;
    if (c.value.is_null()) bad.erase(c.key);
    else bad[c.key] = c.value;
    try {
      GunItemData::FromJson(bad);
      ADD_FAILURE() << "read " << bad.dump();
    } catch (const ItemDataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
  // An array has no keys to look up, and it must fail with the same error type as a bad key.
  EXPECT_THROW(ItemDataBase::FromJson(ordered_json::array()), ItemDataError);
}

TEST(GunSkinItemDataTest, Constructors) {
  const GunSkinItemData given(108, 2);
  EXPECT_EQ(given.gunIndex, 108);
  EXPECT_EQ(given.skinIndex, 2);
  EXPECT_EQ(given.skinName, "默认");
  const GunSkinItemData text("307", "1");
  EXPECT_EQ(text.gunIndex, 307);
  EXPECT_EQ(text.skinIndex, 1);
  EXPECT_EQ(text.skinName, "默认");
  // The text form with a single argument gives skin 0 and the default name, while the form taking
  // an int uses the gun's name from the catalogue.
  const GunSkinItemData own(std::string_view("401"));
  EXPECT_EQ(own.skinIndex, 0);
  EXPECT_EQ(own.skinName, "默认");
  // The last character is a lowercase letter L and not the digit 1, so this is not a number.
  EXPECT_THROW(GunSkinItemData("40l", "1"), ItemDataError);
  EXPECT_THROW(GunSkinItemData("401", ""), ItemDataError);
  const ordered_json json = given.ToJson();
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"gunIndex", "skinName", "skinIndex"}));
  EXPECT_EQ(GunSkinItemData::FromJson(json).ToJson(), json);
}

TEST(ItemEnumsTest, GunKindsAndFamilies) {
  // The last three rows are no gun kinds. They map to 无, and IsGunType must be false for exactly
  // those.
  const std::pair<ItemType, GunType> cases[] = {
      {ItemType::突击步枪, GunType::突击步枪}, {ItemType::霰弹枪, GunType::霰弹枪}, {ItemType::手枪, GunType::手枪},
      {ItemType::狙击枪, GunType::狙击枪},     {ItemType::卡宾枪, GunType::卡宾枪}, {ItemType::冲锋枪, GunType::冲锋枪},
      {ItemType::轻机枪, GunType::轻机枪},     {ItemType::射手步枪, GunType::射手步枪},
      {ItemType::防弹头盔, GunType::无},       {ItemType::无, GunType::无},         {ItemType::换金道具, GunType::无},
  };
  for (const auto& [kind, family] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(GunTypeOf(kind), family);
    EXPECT_EQ(IsGunType(kind), family != GunType::无);
  }
  // The two enums number the same kind differently: as an ItemType the assault rifle is 1, as a
  // GunType it is 2. Converting needs GunTypeOf, as a plain cast would give another family.
  EXPECT_EQ(static_cast<int>(GunType::突击步枪), 2);
  EXPECT_EQ(ItemTypeName(ItemType::射手步枪), "射手步枪");
  // A value without an enumerator gives an empty name instead of failing.
  EXPECT_EQ(ItemTypeName(static_cast<ItemType>(9)), "");
  // The display name differs from the enumerator's spelling, and it is the display name that the
  // bullet constructor recognises.
  EXPECT_EQ(BulletDisplayName(BulletType::五点五六子弹), "5.56子弹");
}

}  // namespace
