// The driver's UI reads: widgets found by path, list entries by their place.
#include "driver/UiDriverCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "driver/ScriptDriver.h"
#include "engine/GameObject.h"
#include "support/WorldTest.h"
#include "ui/Text.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

class UiDriverCommandsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    UiDriverCommands::Register(driver, nullptr, nullptr);
    GameObject* list = GameObject::Create("Content", GameObject::Create("Panel"));
    for (const char* name : {"Item104", "Item1103", "Item2107"}) {
      GameObject* entry = GameObject::Create(name, list);
      GameObject::Create("Label", entry)->AddComponent<ui::Text>()->text = std::string("label of ") + name;
    }
    list->GetChild(2)->SetActive(false);
  }
  Json Read(const Json& line) {
    out.str("");
    driver.RunLine(line.dump(), 1);
    return Json::parse(out.str());
  }
  std::ostringstream out;
  ScriptDriver driver{out};
};

TEST_F(UiDriverCommandsTest, AHashSegmentIsAChildByItsPlace) {
  const struct {
    const char* path;
    Json text;     // null when there is no such object
    bool visible;
  } cases[] = {
      {"Panel/Content/#0", "label of Item104", true},
      {"Panel/Content/#1/Label", "label of Item1103", true},
      {"Panel/Content/Item1103", "label of Item1103", true},
      {"Panel/Content/#2", "label of Item2107", false},
      {"Panel/Content/#3", nullptr, false},
      {"Panel/Content/#x", nullptr, false},
      {"Panel/#0/#0/Label", "label of Item104", true},
      {"Nowhere/#0", nullptr, false},
  };
  for (const auto& c : cases) {
    const Json text = Read({{"cmd", "read"}, {"what", "text"}, {"path", c.path}});
    if (c.text.is_null()) EXPECT_EQ(text["error"], std::string("no object at \"") + c.path + "\"") << c.path;
    else EXPECT_EQ(text["value"], c.text) << c.path;
    EXPECT_EQ(Read({{"cmd", "read"}, {"what", "visible"}, {"path", c.path}})["value"], c.visible) << c.path;
  }
}

}  // namespace
