// The driver's game operations read every field through the driver's checked
// readers: a field missing, of the wrong type or beyond its range is a bad line
// with a message, and the game state is left as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/GameManager.h"
#include "driver/ScriptDriver.h"
#include "game/DriverCommands.h"
#include "prefs/PlayerPrefs.h"
#include "support/MainSceneTest.h"

namespace {

using Json = nlohmann::json;

// Feeds raw script lines to the driver's game operations and checks the printed result against the
// GameManager's state. Lines are given as text and not built as JSON objects, so numbers reach the
// parser just as a script would write them. Registering is a separate step from booting, because
// one test has to register before the first frame of a restarted game.
class DriverGameOpsTest : public MainSceneTest {
 protected:
  Json Run(const std::string& line) {
    out_.str("");
    driver_.RunLine(line, 1);
    return Json::parse(out_.str());
  }
  void Register() { DriverCommands::Register(driver_); }

  std::ostringstream out_;
  engine::ScriptDriver driver_{out_};
};

TEST_F(DriverGameOpsTest, AMalformedFieldIsABadLineThatChangesNothing) {
  Boot();
  Register();
  struct Case {
    const char* line;
    const char* error;
  };
  // Some numbers are picked to look harmless if cut to 32 bits: 4294967297 is 2^32 + 1 and would
  // become 1 coin, and 4294969397 is 2^32 + 2101 and would become the valid index 2101.
  // -2147483649 is one below the smallest int. The HitEnemy row runs without a level, so its
  // message shows that the field is checked before a level is needed.
  const Case cases[] = {
      {R"({"cmd":"game","op":7})", "needs a text \"op\""},
      {R"({"cmd":"game"})", "needs a text \"op\""},
      {R"({"cmd":"game","op":"ChangeCoin","value":4294967297})", "needs a whole number \"value\" from -2147483648"},
      {R"({"cmd":"game","op":"ChangeCoin","value":"500"})", "needs a whole number \"value\""},
      {R"({"cmd":"game","op":"ChangeCoin","value":2.5})", "needs a whole number \"value\""},
      {R"({"cmd":"game","op":"ChangeCoin"})", "needs a whole number \"value\""},
      {R"({"cmd":"game","op":"ChangeSliverCoin","value":[1]})", "needs a whole number \"value\""},
      {R"({"cmd":"game","op":"ChangeBulletNum","value":5,"bulletType":"AR"})", "needs a whole number \"bulletType\""},
      {R"({"cmd":"game","op":"ChangeBulletNum","value":5,"bulletType":9})", "\"bulletType\" 9 is no calibre"},
      {R"({"cmd":"game","op":"ChangeBulletNum","value":-2147483649,"bulletType":3})", "needs a whole number \"value\""},
      {R"({"cmd":"game","op":"AddToWarehouse","index":"2101"})", "needs a whole number \"index\""},
      {R"({"cmd":"game","op":"AddToBackpack","index":4294969397})", "needs a whole number \"index\""},
      {R"({"cmd":"game","op":"InsLevel","map":1,"mode":"DarkZone"})", "InsLevel needs a MapName \"map\""},
      {R"({"cmd":"game","op":"Equip","slot":["主武器"],"index":105})", "\"slot\" is one of"},
      {R"({"cmd":"game","op":"Equip","slot":"主武器","index":true})", "needs a whole number \"index\""},
      {R"({"cmd":"game","op":"SetDurability","slot":"主武器","value":1e10})", "needs a whole number \"value\""},
      {R"({"cmd":"game","op":"HitEnemy","damage":"lots"})", "needs a whole number \"damage\" from 0 to 1000000"},
      {R"({"cmd":"game","op":"SetLuckyBuffNum","value":"1"})", "needs a number \"value\""},
      {R"({"cmd":"read","what":"field","name":5})", "needs a text \"name\""},
  };
  // The state is noted once before all the rows, so a change made by any one of them shows in the
  // comparisons after the loop.
  const GameManager& gm = *GameManager::instance;
  const int coins = gm.coinNum, silver = gm.sliverCoinNum, rounds = gm.loadout.ARBulletNum;
  const size_t warehouse = gm.loadout.wareHourseItems.size(), backpack = gm.loadout.backpackItems.size();
  for (const Case& c : cases) {
    const Json result = Run(c.line);
    EXPECT_FALSE(result["ok"].get<bool>()) << c.line;
    // Matched as a part of the message, so the rows need not repeat its full wording.
    EXPECT_NE(result.value("error", "").find(c.error), std::string::npos) << c.line << " -> " << result.dump();
  }
  EXPECT_EQ(gm.coinNum, coins);
  EXPECT_EQ(gm.sliverCoinNum, silver);
  EXPECT_EQ(gm.loadout.ARBulletNum, rounds);
  EXPECT_EQ(gm.loadout.wareHourseItems.size(), warehouse);
  EXPECT_EQ(gm.loadout.backpackItems.size(), backpack);
}

// A script whose first line saves runs before the first frame has loaded the
// save: the line is refused and the saved warehouse stays as it was.
TEST_F(DriverGameOpsTest, ASaveBeforeTheFirstFrameIsRefusedAndLosesNothing) {
  Boot();
  Register();
  ASSERT_TRUE(Run(R"({"cmd":"game","op":"AddToWarehouse","index":2101})")["ok"].get<bool>());
  // Writes the item to the store, so that there is a saved warehouse to lose.
  ASSERT_TRUE(Run(R"({"cmd":"game","op":"SaveData"})")["ok"].get<bool>());
  const std::string saved = engine::PlayerPrefs::GetString("WHData");
  // The lambda runs after the new boot but before its first frame, when the loadout has not been
  // filled from the store yet.
  RestartWith([&] {
    Register();
    const Json result = Run(R"({"cmd":"game","op":"SaveData"})");
    EXPECT_FALSE(result["ok"].get<bool>());
    EXPECT_EQ(result["error"], "the saved progress is not loaded yet: run a frame first");
  });
  // Compares the stored text itself, which an early save would have replaced with an empty
  // warehouse.
  EXPECT_EQ(engine::PlayerPrefs::GetString("WHData"), saved);
  EXPECT_EQ(GameManager::instance->loadout.wareHourseItems.size(), 1u);
  // The restart has run its first frame by now, so the same line is accepted.
  EXPECT_TRUE(Run(R"({"cmd":"game","op":"SaveData"})")["ok"].get<bool>());
}

}  // namespace
