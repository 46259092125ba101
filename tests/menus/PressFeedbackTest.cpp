// Which buttons swell while pressed: the menus' and result screens', not the
// battle screen's controls.
#include <gtest/gtest.h>

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/GameOverPanel.h"
#include "core/ButtonActionScale.h"
#include "core/PanelManager.h"
#include "menus/DarkLevelChoosePanel.h"
#include "menus/DogLevelBtn.h"
#include "menus/MainMenuPanel.h"
#include "support/MainSceneTest.h"
#include "ui/Button.h"

namespace {

// Tells two kinds of press feedback apart: a button that carries a ButtonActionScale swells, and
// one that does not keeps its own scaleWhenPressed. The first test looks only for the component
// and the flag, over menus, result screen, battle controls and a map button. The second calls the
// pointer handlers directly and runs time to see the swell reach its end and go back.
class PressFeedbackTest : public MainSceneTest {
 protected:
  template <class Widget>
  static ButtonActionScale* FeedbackOf(Widget* button) {
    // The word template is required because the type of gameObject() depends on Widget. A null
    // widget gives null, the same answer as a button without the component.
    return button ? button->gameObject().template GetComponent<ButtonActionScale>() : nullptr;
  }
};

TEST_F(PressFeedbackTest, MenuAndResultButtonsSwellAndTheBattleControlsDoNot) {
  Boot();
  PanelManager& pm = *PanelManager::instance;
  const MainMenuPanel& menu = *pm.Panel<MainMenuPanel>();
  for (const engine::ui::Button* b : {menu.settingBtn, menu.DogZoneChoose, menu.marketBtn, menu.wareHourseBtn}) {
    EXPECT_NE(FeedbackOf(b), nullptr) << b->gameObject().name;
    EXPECT_FALSE(b->scaleWhenPressed) << b->gameObject().name;  // the swell is its press, not a shrink as well
  }
  const auto results = PanelManager::FindAllChildren<engine::ui::Button>(&pm.Panel<GameOverPanel>()->gameObject());
  // With no buttons found, the loop below would pass without having checked one.
  ASSERT_FALSE(results.empty());
  for (const engine::ui::Button* b : results) EXPECT_NE(FeedbackOf(b), nullptr) << b->gameObject().name;
  const ControllerPanel& hud = *pm.Panel<ControllerPanel>();
  for (const engine::ui::Button* b : {hud.homeBtn, hud.getBtn, hud.loadBulletBtn, hud.backpackBtn}) {
    EXPECT_EQ(FeedbackOf(b), nullptr) << b->gameObject().name;
    EXPECT_TRUE(b->scaleWhenPressed) << b->gameObject().name;
  }
  // The level buttons are made from their template, after the scene was built.
  const DarkLevelChoosePanel& selection = *pm.Panel<DarkLevelChoosePanel>();
  // begin() of an empty dictionary must not be dereferenced, so the test stops here if no button
  // was made.
  ASSERT_FALSE(selection.levelBtnDic.empty());
  EXPECT_NE(FeedbackOf(selection.levelBtnDic.begin()->second), nullptr);
}

TEST_F(PressFeedbackTest, APressedMenuButtonSwellsToOnePointTwoAndShrinksBackOnRelease) {
  Boot();
  ButtonActionScale& feedback = *FeedbackOf(PanelManager::instance->Panel<MainMenuPanel>()->settingBtn);
  feedback.OnPointerDown({});
  // The scale changes over time, so it is read only after 0.3 s, when the swell has reached its
  // end at 1.2; the release gets the same time.
  world().RunSeconds(0.3);
  EXPECT_FLOAT_EQ(feedback.transform().localScale().x, 1.2f);
  EXPECT_TRUE(feedback.isDown());
  feedback.OnPointerUp({});
  world().RunSeconds(0.3);
  EXPECT_FLOAT_EQ(feedback.transform().localScale().x, 1.0f);
  EXPECT_FALSE(feedback.isDown());
}

}  // namespace
