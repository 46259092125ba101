// The level's goal hint: what each mode and map shows, when it shows, that only
// a tap takes it away, and how it gives way to the panels that cover the battle.
#include "battle_ui/LevelHintPanel.h"

#include <gtest/gtest.h>

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/LevelScreensTest.h"
#include "combat/GoalHint.h"
#include "core/GameManager.h"
#include "game/LoadingPanel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

class LevelHintPanelTest : public LevelScreensTest {
 protected:
  LevelHintPanel& hint() { return *panels().Panel<LevelHintPanel>(); }
  // The close button stands for the whole hint. Its state in the hierarchy is also false when a
  // parent is hidden, so a covered hint counts as not shown.
  bool Shown() { return hint().closeBtn->gameObject().activeInHierarchy(); }
  // What the hint says while it is drawn, or "" while it is not.
  std::string Drawn() { return Shown() ? hint().hintText->text : ""; }
  // The backpack is opened through the overload that also takes its own sub-type; the other panels
  // go through the plain Open.
  void Cover(PanelType type) {
    if (type == PanelType::BackpackPanel) panels().OpenPanel(BP_PanelType::仅背包, type, false);
    else Open(type);
  }
};

// The values index the pictures array in HintByModeTest, so both must keep the same order.
enum class Pic { Target, Battle, School, Cultivate, Previous };

struct HintCase {
  MapType mode;
  int schoolMapLevel;
  MapName map;
  bool shown;
  const char* text;  // null: the previous text stays
  Pic picture;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HintCase. Failures then name the case instead of dumping its bytes.
void PrintTo(const HintCase& c, std::ostream* os) {
  *os << MapTypeName(c.mode) << " level " << c.schoolMapLevel << " " << MapNameText(c.map);
}

class HintByModeTest : public LevelHintPanelTest, public ::testing::WithParamInterface<HintCase> {};

// Plants a known text and picture, asks for the hint of the case's mode, and compares what the
// panel holds afterwards. The planted values tell a hint that was left alone from one that was
// filled in.
TEST_P(HintByModeTest, ShowsTheGoalOfTheModeAndMap) {
  const HintCase c = GetParam();
  BootIntoLevel();  // the level's own hint is up: a mode or map without one must clear it
  ASSERT_TRUE(Shown());
  hint().hintText->text = "前一个";
  // Sprites are compared by pointer, so this fresh object cannot be mistaken for one of the
  // panel's own pictures.
  auto previous = std::make_shared<engine::Sprite>();
  hint().hintImg->sprite = previous;
  // OpenHintPanel receives only the mode, so the school level and the map name have to be in place
  // before the call.
  GameManager::instance->SetSchoolMapLevel(c.schoolMapLevel);
  level().thisMapName = c.map;
  GoalHint::Registry::Get()->OpenHintPanel(c.mode);
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_EQ(hint().hintText->text, c.text ? c.text : "前一个");
  const std::shared_ptr<const engine::Sprite> pictures[] = {hint().targetHintSprite, hint().battleHintSprite,
                                                            hint().schoolHintSprite, hint().cultivateSingleHintSprite,
                                                            previous};
  EXPECT_EQ(hint().hintImg->sprite, pictures[static_cast<int>(c.picture)]);
  // Two null pointers would pass the comparison above, so a panel picture that was never loaded
  // needs this check of its own.
  EXPECT_NE(hint().hintImg->sprite, nullptr);
}

constexpr const char* kTarget = "搜寻物资并找到撤离点";
constexpr const char* kCultivate = "御剑杀敌，使用普攻和技能消灭敌人";
constexpr const char* kBattle = "击败敌方获得一分\n最先获得10分的一方获得胜利";

// Visibility and content are separate expectations. CultivateMuti and the mode cast from 9 expect
// the hint to open with the planted text and picture still in it, while SchoolMap2 at level 1
// expects it hidden with the same planted content.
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

// Stops after 1 second, while the loading panel is still open; BootIntoLevel runs 2.6 seconds and
// would miss this moment. A later sibling is drawn over an earlier one, so the hint's index must
// lie between those of the battle screen and the loading screen.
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

TEST_F(LevelHintPanelTest, ItStaysThroughTheFightUntilItIsTapped) {
  BootIntoLevel();
  ASSERT_EQ(panels().nowOpenPanel, PanelType::ControllerPanel);
  // The enemies may find the dog meanwhile; a death would stop the battle.
  Panel<ControllerPanel>(PanelType::ControllerPanel).MutekiOn(12, false);
  // The game clock has to advance by about 10 along with the frames; under a paused battle it
  // would stand still.
  const double before = engine::Time::time();
  world().RunSeconds(10);
  EXPECT_NEAR(engine::Time::time() - before, 10, 0.1) << "the fight goes on under the hint";
  EXPECT_EQ(Drawn(), kTarget);
  Tap(hint().closeBtn);
  EXPECT_FALSE(Shown());
  // A further second of frames shows that nothing reopens the hint once it was tapped away.
  world().RunSeconds(1);
  EXPECT_FALSE(Shown());
}

// Each panel that covers the battle screen, with the hint tapped away first or not.
class HintGivesWayTest : public LevelHintPanelTest,
                         public ::testing::WithParamInterface<std::tuple<PanelType, bool>> {};

// Covers the battle screen with a panel and then returns to it. An untapped hint must come back by
// itself with its text and picture, while a tapped one must stay away; the content is checked in
// both cases, because hiding must not clear it.
TEST_P(HintGivesWayTest, ItIsBackUnchangedWhenTheBattleScreenIsUnlessTapped) {
  const auto [cover, tapped] = GetParam();
  BootIntoLevel();
  if (tapped) Tap(hint().closeBtn);
  auto picture = hint().hintImg->sprite;
  Cover(cover);
  Frames(1);
  ASSERT_EQ(panels().nowOpenPanel, cover);
  EXPECT_FALSE(Shown());
  Frames(30);
  EXPECT_FALSE(Shown()) << "it stays away while the panel is open";
  Open(PanelType::ControllerPanel);
  Frames(1);
  EXPECT_EQ(Shown(), !tapped);
  EXPECT_EQ(hint().hintText->text, kTarget);
  EXPECT_EQ(hint().hintImg->sprite, picture);
}

// Combine pairs each of the four panels with both tap states, which gives eight cases. The suffix
// keeps the two cases of one panel apart, as GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(Panels, HintGivesWayTest,
                         ::testing::Combine(::testing::Values(PanelType::BackpackPanel, PanelType::SmallMapPanel,
                                                              PanelType::GameOverPanel, PanelType::GameClearPanel),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(PanelTypeName(std::get<0>(info.param))) +
                                  (std::get<1>(info.param) ? "Tapped" : "Untapped");
                         });

// The hint of a level left untapped, then another level started.
struct NextLevelCase {
  MapName first;
  MapType firstMode;
  PanelType between;  // the panel the first level ends on, or 无
  MapName next;
  MapType nextMode;
  // Set just before the second level starts, so the first level does not run under it.
  int schoolMapLevel;
  const char* nextText;  // null: the next level has no hint
};

void PrintTo(const NextLevelCase& c, std::ostream* os) {
  *os << MapNameText(c.first) << " then " << MapNameText(c.next) << " at school level " << c.schoolMapLevel;
}

class HintOfTheNextLevelTest : public LevelHintPanelTest, public ::testing::WithParamInterface<NextLevelCase> {};

// Starts a second level while the first one's hint is still untapped and looks at the hint in each
// frame of the load, so even a single frame of the old text fails.
TEST_P(HintOfTheNextLevelTest, TheOldHintNeverShowsAgain) {
  const NextLevelCase c = GetParam();
  BootIntoLevel(c.first, c.firstMode);
  ASSERT_TRUE(Shown());
  const std::string old = Drawn();
  Cover(c.between);
  Frames(1);
  GameManager::instance->SetSchoolMapLevel(c.schoolMapLevel);
  GameManager::instance->InsLevel(c.next, c.nextMode);
  // Drawn() returns an empty string for a hidden hint, so turning null into one lets the same
  // comparison serve levels with and without a hint.
  const std::string expected = c.nextText ? c.nextText : "";
  // The loop has to outlast the load: the assertion after it fails if the battle screen is not up
  // by then.
  for (int frame = 0; frame < 180; ++frame) {
    Frames(1);
    ASSERT_TRUE(Drawn() == "" || Drawn() == expected) << "frame " << frame << " shows \"" << Drawn() << "\"";
  }
  ASSERT_EQ(panels().nowOpenPanel, PanelType::ControllerPanel);
  EXPECT_EQ(Level::Current()->thisMapType, c.nextMode);
  EXPECT_EQ(Drawn(), expected);
  // Guards the table: if both levels had the same hint, the old one could linger unnoticed.
  EXPECT_NE(old, expected);
}

// The last row starts the same map twice. Only the school level changes, to 1, so the second start
// must show no hint although the first did.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintOfTheNextLevelTest,
    ::testing::Values(NextLevelCase{MapName::Frontier, MapType::DarkZone, PanelType::GameClearPanel,
                                    MapName::ChickenZone, MapType::ChickenZone, 0, kBattle},
                      NextLevelCase{MapName::Frontier, MapType::DarkZone, PanelType::GameOverPanel,
                                    MapName::SchoolMap1, MapType::SchoolZone, 0, "拆爆学校！！！"},
                      NextLevelCase{MapName::Frontier, MapType::DarkZone, PanelType::MainMenuPanel,
                                    MapName::ChickenZone, MapType::ChickenZone, 0, kBattle},
                      NextLevelCase{MapName::SchoolMap1, MapType::SchoolZone, PanelType::无, MapName::SchoolMap1,
                                    MapType::SchoolZone, 1, nullptr}));

}  // namespace
