// The level's goal hint: what each mode and map shows, when it shows, and how
// it goes away.
#include "battle_ui/LevelHintPanel.h"

#include <gtest/gtest.h>

#include "battle_ui/LevelScreensTest.h"
#include "combat/GoalHint.h"
#include "core/GameManager.h"
#include "game/LoadingPanel.h"
#include "engine/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

class LevelHintPanelTest : public LevelScreensTest {
 protected:
  LevelHintPanel& hint() { return *panels().Panel<LevelHintPanel>(); }
  bool Shown() { return hint().gameObject().activeSelf(); }
};

enum class Pic { Target, Battle, School, Cultivate, Previous };

struct HintCase {
  MapType mode;
  int schoolMapLevel;
  MapName map;
  bool shown;
  const char* text;  // null: the previous text stays
  Pic picture;
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << MapTypeName(c.mode) << " level " << c.schoolMapLevel << " " << MapNameText(c.map);
}

class HintByModeTest : public LevelHintPanelTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintByModeTest, ShowsTheGoalOfTheModeAndMap) {
  const HintCase c = GetParam();
  BootIntoLevel();
  hint().CloseHintPanel();
  hint().hintText->text = "前一个";
  auto previous = std::make_shared<engine::Sprite>();
  hint().hintImg->sprite = previous;
  GameManager::instance->SetSchoolMapLevel(c.schoolMapLevel);
  level().thisMapName = c.map;
  GoalHint::Registry::Get()->OpenHintPanel(c.mode);
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_EQ(hint().hintText->text, c.text ? c.text : "前一个");
  const std::shared_ptr<const engine::Sprite> pictures[] = {hint().targetHintSprite, hint().battleHintSprite,
                                                            hint().schoolHintSprite, hint().cultivateSingleHintSprite,
                                                            previous};
  EXPECT_EQ(hint().hintImg->sprite, pictures[static_cast<int>(c.picture)]);
  EXPECT_NE(hint().hintImg->sprite, nullptr);
}

constexpr const char* kTarget = "搜寻物资并找到撤离点";
constexpr const char* kCultivate = "御剑杀敌，使用普攻和技能消灭敌人";

INSTANTIATE_TEST_SUITE_P(
    Cases, HintByModeTest,
    ::testing::Values(HintCase{MapType::DarkZone, 0, MapName::Frontier, true, kTarget, Pic::Target},
                      HintCase{MapType::RougeZone, 0, MapName::RougeMap1, true, kTarget, Pic::Target},
                      HintCase{MapType::ChickenZone, 0, MapName::ChickenZone, true,
                               "击败敌方获得一分\n最先获得10分的一方获得胜利", Pic::Battle},
                      HintCase{MapType::SchoolZone, 0, MapName::SchoolMap1, true, "拆爆学校！！！", Pic::School},
                      HintCase{MapType::SchoolZone, 1, MapName::SchoolMap2, false, nullptr, Pic::Previous},
                      HintCase{MapType::CultivateZone, 0, MapName::CultivateSingleEasy, true, kCultivate, Pic::Cultivate},
                      HintCase{MapType::CultivateZone, 0, MapName::CultivateSingleNormal, true, kCultivate,
                               Pic::Cultivate},
                      HintCase{MapType::CultivateZone, 0, MapName::CultivateSingleDifficult, true, kCultivate,
                               Pic::Cultivate},
                      HintCase{MapType::CultivateZone, 0, MapName::CultivateMainMap, false, nullptr, Pic::Previous},
                      HintCase{MapType::CultivateZone, 0, MapName::CultivateSingleValue, false, nullptr, Pic::Previous},
                      HintCase{MapType::CultivateZone, 0, MapName::CultivateMuti, true, nullptr, Pic::Previous},
                      HintCase{static_cast<MapType>(9), 0, MapName::Frontier, true, nullptr, Pic::Previous}));

TEST_F(LevelHintPanelTest, AStartingLevelShowsItsGoalBelowTheLoadingScreenAndAboveTheBattle) {
  Boot();
  GameManager::instance->InsLevel(MapName::Frontier, MapType::DarkZone);
  world().RunSeconds(1.0);
  ASSERT_EQ(panels().nowOpenPanel, PanelType::LoadingPanel);
  EXPECT_TRUE(Shown()) << "the level has started behind the bar";
  EXPECT_EQ(hint().hintText->text, kTarget);
  const int at = hint().gameObject().GetSiblingIndex();
  EXPECT_LT(at, panels().Panel<LoadingPanel>()->gameObject().GetSiblingIndex());
  EXPECT_GT(at, panels().panelDic.at(PanelType::ControllerPanel)->gameObject().GetSiblingIndex());
}

TEST_F(LevelHintPanelTest, ItGoesAfterThreeSecondsOfBattleOrATap) {
  BootIntoLevel();  // the battle screen opened 0.2 s before the end
  ASSERT_EQ(panels().nowOpenPanel, PanelType::ControllerPanel);
  ASSERT_TRUE(Shown());
  world().RunSeconds(LevelHintPanel::kShowSeconds - 0.5);
  EXPECT_TRUE(Shown()) << "loading time does not count";
  world().RunSeconds(0.4);
  EXPECT_FALSE(Shown());
  GoalHint::Registry::Get()->OpenHintPanel(MapType::DarkZone);
  ASSERT_TRUE(Shown());
  Tap(hint().closeBtn);
  EXPECT_FALSE(Shown());
}

TEST_F(LevelHintPanelTest, ItDoesNotStayOverAPanelThatReplacesTheBattle) {
  BootIntoLevel();
  ASSERT_TRUE(Shown());
  Open(PanelType::GameOverPanel);
  Frames(1);
  EXPECT_FALSE(Shown());
}

}  // namespace
