// The driver's read of the balance table: one value by name as the game uses
// it, lists for ranges and prices, the whole table, and names it does not know.
#include "game/DriverBalanceReads.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/Balance.h"
#include "driver/ScriptDriver.h"
#include "support/WorldTest.h"

namespace {

using Json = nlohmann::json;

class DriverBalanceReadsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DriverBalanceReads::Register(driver);
  }
  Json Run(Json line) {
    // Emptied before each line, because the parser accepts one JSON document and earlier results
    // would still be in the stream.
    out.str("");
    line["cmd"] = "read";
    line["what"] = "balance";
    driver.RunLine(line.dump(), 7);
    return Json::parse(out.str());
  }
  Json Read(const char* name) { return Run({{"name", name}})["value"]; }
  // Declared before the driver, which is built on it and so must also be destroyed first.
  std::ostringstream out;
  engine::ScriptDriver driver{out};
};

TEST_F(DriverBalanceReadsTest, ReadsAValueByNameAsTheGameUsesIt) {
  const struct {
    const char* name;
    Json value;
  } cases[] = {
      {"kReviveMutekiTime", Balance::kReviveMutekiTime},
      {"kHealBoxHeals", Balance::kHealBoxHeals},
      {"kCoinAdvertReward", 10000},
      // A float lists as its shortest decimal, not as 0.05000000074505806.
      {"kRogueEnemyFireRatePerWave", 0.05},
      {"kCallMechHPRatio", 0.4},
      {"kFoundGearWear", {0.4, 0.7}},
      {"kCardPrices", {5, 5, 10, 10, 20, 20, 30, 30, 50, 50}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.name), c.value) << c.name;
  // Needed beside the table above, since the JSON library compares 10000 and 10000.0 as equal.
  EXPECT_TRUE(Read("kCoinAdvertReward").is_number_integer()) << "a whole number prints without a decimal point";
  // The shortest decimal must still convert back to the same float, so the comparison is exact.
  EXPECT_EQ(Read("kEnemyGunWear")[0].get<float>(), Balance::kEnemyGunWear.lo) << "reads back as the very float";
}

TEST_F(DriverBalanceReadsTest, WithoutANameReadsTheWholeTableWithItsReasons) {
  const Json table = Run(Json::object())["value"];
  // Equal sizes together with the lookup of every entry below rule out both missing and extra
  // rows.
  ASSERT_EQ(table.size(), Balance::Entries().size());
  for (const Balance::Entry& line : Balance::Entries()) {
    const Json& row = table[std::string(line.name)];
    EXPECT_EQ(row["value"], Read(std::string(line.name).c_str())) << line.name;
    EXPECT_FALSE(row["why"].get<std::string>().empty()) << line.name << " has no reason";
  }
}

TEST_F(DriverBalanceReadsTest, ANameItDoesNotKnowIsABadLine) {
  const struct {
    Json name;
    const char* error;
  } cases[] = {
      {"kReviveTime", "no balance value \"kReviveTime\"; read \"balance\" without a name for the table"},
      {3, "\"name\" must be the text of a balance value's name"},
  };
  for (const auto& c : cases) {
    const Json result = Run({{"name", c.name}});
    EXPECT_FALSE(result["ok"]) << c.name;
    EXPECT_EQ(result["error"], c.error);
    // The result carries the line number given to RunLine, so a script's author can find the bad
    // line.
    EXPECT_EQ(result["line"], 7);
  }
}

}  // namespace
