// The controls tutorial over the battle screen: built with the main scene,
// shown by the panel manager, closed by a tap on it or by any key.
#include <gtest/gtest.h>

#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "support/MainSceneTest.h"
#include "ui/Text.h"

namespace {

class TeachHintTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Boot();
  }
  engine::GameObject& Hint() { return *PanelManager::instance->controllerTeachHint; }
  void Open() {
    PanelManager::instance->TryOpenTeachHint(MapType::DarkZone);
    Frames(1);
    ASSERT_TRUE(Hint().activeSelf());
  }
};

TEST_F(TeachHintTest, TheMainSceneBuildsItHiddenNamingTheDesktopKeys) {
  ASSERT_NE(PanelManager::instance->controllerTeachHint, nullptr);
  EXPECT_FALSE(Hint().activeSelf());
  std::vector<engine::ui::Text*> texts;
  Hint().GetComponentsInChildren<engine::ui::Text>(texts, true);
  std::string all;
  for (const engine::ui::Text* t : texts) all += t->text + "\n";
  for (const char* key : {"W A S D", "R", "1 2 3 4", "M", "Tab", "E", "Esc"}) EXPECT_NE(all.find(key), std::string::npos) << key;
}

TEST_F(TeachHintTest, AnyKeyClosesItButAKeyAlreadyHeldWhenItOpenedDoesNot) {
  engine::Input::SetKey("d", true);  // walking when the level starts
  Open();
  Frames(2);
  EXPECT_TRUE(Hint().activeSelf());
  engine::Input::SetKey("q", true);
  Frames(1);
  EXPECT_FALSE(Hint().activeSelf());
}

TEST_F(TeachHintTest, ATapAnywhereOnItClosesIt) {
  Open();
  engine::Input::PushPointer({engine::PointerEvent::Type::Down, 0, {640, 360}});
  Frames(1);
  engine::Input::PushPointer({engine::PointerEvent::Type::Up, 0, {640, 360}});
  Frames(1);
  EXPECT_FALSE(Hint().activeSelf());
}

}  // namespace
