// The controls tutorial over the battle screen: built with the main scene,
// shown by the panel manager, closed by any tap or key, which still reaches
// the HUD under it; the fight goes on while it shows, and it goes with the
// battle screen.
#include <gtest/gtest.h>

#include "battle_ui/HudTest.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/Joystick.h"
#include "ui/PointerActions.h"
#include "ui/Text.h"

namespace {

using engine::Input;

class TeachHintTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartWithRifle();
  }
  engine::GameObject& Hint() { return *PanelManager::instance->controllerTeachHint; }
  void Open() {
    Hint().SetActive(true);  // as the first level of a mode does, however often
    Frames(1);
    ASSERT_TRUE(Hint().activeSelf());
  }
  void Tap(engine::Vector2 at) {
    Input::PushPointer({engine::PointerEvent::Type::Down, 0, at});
    Frames(1);
    Input::PushPointer({engine::PointerEvent::Type::Up, 0, at});
    Frames(1);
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

TEST_F(TeachHintTest, TheFightGoesOnUnderItAndAKeyHeldWhenItOpenedDoesNotCloseIt) {
  Input::SetKey("d", true);  // walking when the level starts
  Open();
  const float from = player().transform().position().x;
  Frames(30);
  EXPECT_TRUE(Hint().activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_GT(player().transform().position().x, from + 1);
  Input::SetKey("d", false);
}

TEST_F(TeachHintTest, AnyKeyClosesItAndStillDoesItsOwnWork) {
  struct Case {
    const char* key;
    bool reloads;
  };
  for (const Case c : {Case{"q", false}, Case{"r", true}}) {
    SCOPED_TRACE(c.key);
    const int full = Magazine();
    player().mainWeaponBulletNum = full - 10;
    Open();
    Input::SetKey(c.key, true);
    Frames(1);
    Input::SetKey(c.key, false);
    Frames(1);
    EXPECT_FALSE(Hint().activeSelf());
    EXPECT_EQ(Magazine(), c.reloads ? full : full - 10);
    player().mainWeaponBulletNum = full;
  }
}

TEST_F(TeachHintTest, ATapAnywhereClosesItAndReachesTheWidgetUnderIt) {
  // A tap on the fire stick both closes it and fires.
  const int full = Magazine();
  Open();
  const engine::Vector2 stick = engine::ui::CenterOf(hud().shotJoy->gameObject());
  EXPECT_TRUE(engine::ui::LandsOn(hud().shotJoy->gameObject(), stick));  // it does not cover the HUD
  engine::ui::PressAt(stick);
  Frames(1);
  EXPECT_FALSE(Hint().activeSelf());
  EXPECT_TRUE(hud().shotJoy->pressed());
  engine::ui::ReleaseAt(stick);
  Frames(1);
  EXPECT_LT(Magazine(), full);

  // A tap on the reload button both closes it and reloads.
  Open();
  Tap(engine::ui::CenterOf(hud().loadBulletBtn->gameObject()));
  EXPECT_FALSE(Hint().activeSelf());
  EXPECT_EQ(Magazine(), full);
}

TEST_F(TeachHintTest, ItGoesWithTheBattleScreen) {
  Open();
  PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
  Frames(1);
  EXPECT_FALSE(Hint().activeSelf());
}

}  // namespace
