// The driver's moveItem goes through the loadout's own move: the item changes list
// and is never copied; a move that cannot be made is a bad line that changes nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "driver/ScriptDriver.h"
#include "game/DriverCommands.h"
#include "support/MainSceneTest.h"

namespace {

using Json = nlohmann::json;

// Moves items between backpack and warehouse with moveItem lines and compares both lists by item
// index afterwards. Items are put in place with the driver's own add operations, and the lists are
// read straight from the GameManager's loadout. Comparing both lists whole after a move shows a
// lost item as well as a copied one.
class DriverItemMovesTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
    DriverCommands::Register(driver_);
  }
  Json Run(const std::string& line) {
    out_.str("");
    driver_.RunLine(line, 1);
    return Json::parse(out_.str());
  }
  Loadout& loadout() { return GameManager::instance->loadout; }
  // Reduces a list to its item indices in order, so that one comparison covers content, length and
  // position.
  static std::vector<int> Indices(const ItemList& list) {
    std::vector<int> out;
    for (const auto& item : list) out.push_back(item->itemIndex);
    return out;
  }

  std::ostringstream out_;
  engine::ScriptDriver driver_{out_};
};

TEST_F(DriverItemMovesTest, TheLastItemChangesListBothWays) {
  Run(R"({"cmd":"game","op":"AddToBackpack","index":2101})");
  Run(R"({"cmd":"game","op":"AddToBackpack","index":302})");
  // The line names no item, so the last one goes: from 2101, 302 it takes 302 and leaves 2101.
  EXPECT_EQ(Run(R"({"cmd":"moveItem","from":"背包","to":"仓库"})")["ok"], true);
  EXPECT_EQ(Indices(loadout().backpackItems), (std::vector<int>{2101}));
  EXPECT_EQ(Indices(loadout().wareHourseItems), (std::vector<int>{302}));
  EXPECT_EQ(Run(R"({"cmd":"moveItem","from":"仓库","to":"背包"})")["ok"], true);
  // The item is appended at the end, which gives the backpack its first order again.
  EXPECT_EQ(Indices(loadout().backpackItems), (std::vector<int>{2101, 302}));
  EXPECT_TRUE(loadout().wareHourseItems.empty());
}

TEST_F(DriverItemMovesTest, AMoveThatCannotBeMadeChangesNothing) {
  // One item in the warehouse, so the first row fails for want of room and not for want of an
  // item.
  Run(R"({"cmd":"game","op":"AddToWarehouse","index":302})");
  while (!loadout().BackpackFull()) Run(R"({"cmd":"game","op":"AddToBackpack","index":2101})");
  // Noted after filling, since the loop adds as many items as the backpack takes.
  const auto backpack = Indices(loadout().backpackItems);
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {R"({"cmd":"moveItem","from":"仓库","to":"背包"})", "the backpack is full"},
      {R"({"cmd":"moveItem","from":"背包","to":"背包"})", "that move does not exist"},
      {R"({"cmd":"moveItem","from":"装备中","to":"仓库"})", "\"from\" is \"背包\" or \"仓库\""},
      {R"({"cmd":"moveItem","from":"背包"})", "needs a text \"to\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Json result = Run(c.line);
    EXPECT_EQ(result["ok"], false);
    EXPECT_NE(result.value("error", "").find(c.error), std::string::npos) << result.dump();
    // Checked after every row, so a change is blamed on the line that made it.
    EXPECT_EQ(Indices(loadout().backpackItems), backpack);
    EXPECT_EQ(Indices(loadout().wareHourseItems), (std::vector<int>{302}));
  }
  // Both lists are emptied: the warehouse so that there is nothing to move, and the backpack so
  // that being full cannot be the reason for the refusal.
  loadout().backpackItems.clear();
  loadout().wareHourseItems.clear();
  const Json empty = Run(R"({"cmd":"moveItem","from":"仓库","to":"背包"})");
  EXPECT_NE(empty.value("error", "").find("the list is empty"), std::string::npos) << empty.dump();
}

}  // namespace
