// The driver's read of the game's small tools: results as the tools give
// them, and arguments of the wrong kind reported with the tool's parameters.
#include "game/DriverToolCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "driver/ScriptDriver.h"
#include "support/WorldTest.h"

namespace {

using Json = nlohmann::json;

class DriverToolCommandsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DriverToolCommands::Register(driver);
  }
  Json Run(const char* name, const Json& args) {
    out.str("");
    driver.RunLine(Json{{"cmd", "read"}, {"what", "tool"}, {"name", name}, {"args", args}}.dump(), 3);
    return Json::parse(out.str());
  }
  std::ostringstream out;
  engine::ScriptDriver driver{out};
};

TEST_F(DriverToolCommandsTest, CallsEachToolWithTheScriptsArguments) {
  const struct {
    const char* name;
    Json args, value;
  } cases[] = {
      {"TimeToStrTool", {75}, "01:15"},
      {"TimeToStrTool", {65.5}, "01:05"},
      {"IsBitSet", {5, 2}, true},
      {"IsBitSet", {"5", 1}, false},
      {"TryToAddBit", {5, 1}, 7},
      {"TryToAddBit", {"8", 0}, 9},
      {"TryToDeleteBit", {7, 33}, 5},  // only the low five bits of the position
      {"TryToDeleteBit", {"7", 2}, 3},
      {"IntToBitStr", {5, 6}, "000101"},
      {"JoyPosToRotVector", {{0, -2}}, {0, 0, -90}},
  };
  for (const auto& c : cases) {
    const Json result = Run(c.name, c.args);
    EXPECT_EQ(result["value"], c.value) << c.name << c.args;
  }
  const Json joy = Run("RotVectorToJoyPos", {{0, 0, 90}})["value"];
  // Compared with a tolerance, because the cosine of 90 degrees does not come out as exactly zero
  // in floating point.
  EXPECT_NEAR(joy[0].get<double>(), 0, 1e-6);
  EXPECT_NEAR(joy[1].get<double>(), 1, 1e-6);
}

TEST_F(DriverToolCommandsTest, ArgumentsOfTheWrongKindAreABadLine) {
  const struct {
    const char* name;
    Json args;
    const char* error;
  } cases[] = {
      {"TimeToStrTool", {"75"}, "TimeToStrTool(second: number): second is \"75\", not a number"},
      {"IsBitSet", {1.5, 0}, "IsBitSet(number: whole number or decimal text, position: whole number): "
                             "number is 1.5, not a whole number or decimal text"},
      {"TryToAddBit", {1, 4294967296LL}, "TryToAddBit(number: whole number or decimal text, position: whole number): "
                                         "position is 4294967296, not a whole number"},
      {"IntToBitStr", {5}, "IntToBitStr(number: whole number, strLong: whole number) takes 2 argument(s) in \"args\""},
      {"JoyPosToRotVector", {{1, "up"}}, "JoyPosToRotVector(joyPos: [x, y]): joyPos is [1,\"up\"], not a [x, y]"},
      {"TimeToStrTool", 75, "TimeToStrTool(second: number) takes 1 argument(s) in \"args\""},
      {"GetTheAnswer", Json::array(), "no tool \"GetTheAnswer\"; the tools are IntToBitStr, IsBitSet, "
                                      "JoyPosToRotVector, RotVectorToJoyPos, TimeToStrTool, TryToAddBit, "
                                      "TryToDeleteBit"},
  };
  for (const auto& c : cases) {
    const Json result = Run(c.name, c.args);
    EXPECT_FALSE(result["ok"]) << c.name;
    // The whole message is compared, so a renamed parameter or a new tool in the listing needs a
    // change here too.
    EXPECT_EQ(result["error"], c.error);
    EXPECT_EQ(result["line"], 3);
  }
}

}  // namespace
