// The won-match screen: its captions by mode, the reward track and its trophy,
// the advert point, and every way of leaving.
#include "battle_ui/GameClearPanel.h"

#include <gtest/gtest.h>

#include "battle_ui/LevelScreensTest.h"
#include "core/RougeRun.h"
#include "core/Balance.h"
#include "core/GameManager.h"
#include "game/LoadingPanel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "core/MainHintPanel.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Wins a level in a chosen mode and checks what the won-match screen then shows, stores and loads.
// Win sets the mode and opens the panel, the reward track fills for a moment, and then the point
// is added and the leave buttons come back, so most checks wait the fill out first. A starting
// point count is put in PlayerPrefs before BootIntoLevel. The leaving tests add loaded rounds and
// unsaved coins beforehand, so the stored values tell whether a button saved before it left.
constexpr int kTrophy = Balance::kClearTrophyIndex;

class GameClearPanelTest : public LevelScreensTest {
 protected:
  GameClearPanel& clear() { return Panel<GameClearPanel>(PanelType::GameClearPanel); }
  // The level is won in mode (the map stays the loaded one).
  void Win(MapType mode) {
    // The mode has to be set before the panel opens, since the captions and the counting of the
    // win follow from it.
    level().thisMapType = mode;
    Open(PanelType::GameClearPanel);
  }
  // Looks at the whole parent chain, so a button also counts as hidden when something above it is
  // switched off.
  bool Shown(engine::ui::Button* b) { return b->gameObject().activeInHierarchy(); }
  bool LeaveButtonsShown() { return Shown(clear().tryAgainBtn) && Shown(clear().backToMenuBtn); }
};

// One win: the points stored before the boot, the points expected after the fill, and the trophies
// expected in the warehouse. Equal saved and after values mark a mode that does not count.
struct TrackCase {
  MapType mode;
  int saved;
  int after;
  int trophies;
};

// GoogleTest finds this by argument lookup and uses it to name the case in a failure, in place of
// a dump of its bytes.
void PrintTo(const TrackCase& c, std::ostream* os) {
  *os << MapTypeName(c.mode) << " win with " << c.saved << " saved";
}

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added.
class RewardTrackTest : public GameClearPanelTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(RewardTrackTest, AWinAddsAPointAfterTheFillAndTheSixthGivesTheTrophy) {
  const TrackCase c = GetParam();
  engine::PlayerPrefs::SetInt("rewardProg", c.saved);
  BootIntoLevel();
  Win(c.mode);
  // A counted win always changes the number, even at the end of the track, where 5 goes to 0. No
  // change means that the mode adds nothing and there is no fill to wait for.
  const bool counts = c.after != c.saved;
  EXPECT_EQ(LeaveButtonsShown(), !counts) << "the leave buttons wait for the fill";
  world().RunSeconds(GameClearPanel::kProgFillTime + 0.05);
  EXPECT_TRUE(LeaveButtonsShown());
  EXPECT_TRUE(Shown(clear().vedioBtn));
  EXPECT_EQ(clear().rewardProg(), c.after);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("rewardProg", -1), c.after);
  EXPECT_EQ(clear().progNumText->text, std::to_string(c.after) + "/6");
  EXPECT_FLOAT_EQ(clear().progSlider->fillAmount(), c.after / 6.0f);
  EXPECT_EQ(InWarehouse(kTrophy), c.trophies);
  // Stored values are pulled onto the track before the win counts: 40 acts as 5, so the win gives
  // the trophy and leaves 0, while -3 acts as 0 and becomes 1.
  const bool outside = c.saved < 0 || c.saved >= 6;
  EXPECT_EQ(engine::Log::Contains("\"rewardProg\""), outside) << "a stored value off the track is reported";
}

// The modes that do not count include one with 5 saved, where a wrongly counted win would show at
// once as a trophy.
INSTANTIATE_TEST_SUITE_P(ByMode, RewardTrackTest,
                         ::testing::Values(TrackCase{MapType::DarkZone, 0, 1, 0}, TrackCase{MapType::DarkZone, 5, 0, 1},
                                           TrackCase{MapType::ChickenZone, 4, 5, 0},
                                           TrackCase{MapType::ChickenZone, 5, 0, 1},
                                           TrackCase{MapType::RougeZone, 3, 3, 0},
                                           TrackCase{MapType::CultivateZone, 5, 5, 0},
                                           // a store written by hand: one win from the trophy, or empty
                                           TrackCase{MapType::DarkZone, 40, 0, 1},
                                           TrackCase{MapType::DarkZone, -3, 1, 0}));

TEST_F(GameClearPanelTest, TheTrophyIsSavedToTheWarehouseAndThePointSurvivesARestart) {
  engine::PlayerPrefs::SetInt("rewardProg", 5);
  BootIntoLevel();
  Win(MapType::DarkZone);
  world().RunSeconds(0.4);
  const std::string saved = engine::PlayerPrefs::GetString("WHData");
  // Searches the stored text itself, so a trophy held only in memory would fail here.
  EXPECT_NE(saved.find("\"itemIndex\":2132"), std::string::npos) << saved;
  Restart();
  EXPECT_EQ(InWarehouse(kTrophy), 1);
  GameManager::instance->InsLevel(MapName::Frontier, MapType::DarkZone);
  world().RunSeconds(2.6);
  Win(MapType::DarkZone);
  world().RunSeconds(0.4);
  // The trophy put the track back to 0 and that was stored too, so the first win after the restart
  // makes 1.
  EXPECT_EQ(clear().progNumText->text, "1/6");
}

TEST_F(GameClearPanelTest, TheTrackFillsOnRealTimeWhileTheGameIsPaused) {
  BootIntoLevel();
  // With game time stopped, a fill running on scaled time would never end, and the leave buttons
  // would not come back.
  engine::Time::SetTimeScale(0);
  Win(MapType::DarkZone);
  // This lands in the middle of the fill: the bar has moved but the point is not added yet. The
  // 0.2 s below takes it past the end.
  world().RunSeconds(0.15);
  EXPECT_GT(clear().progSlider->fillAmount(), 0.02f);
  EXPECT_EQ(clear().rewardProg(), 0) << "the point comes when the fill ends";
  world().RunSeconds(0.2);
  EXPECT_EQ(clear().rewardProg(), 1);
}

TEST_F(GameClearPanelTest, CaptionsByModeAndAModeWithoutCaptionsKeepsTheLastOnes) {
  BootIntoLevel();
  struct Case {
    MapType mode;
    const char *title, *again, *back;
  };
  // The order of the rows matters: a mode that sets no captions passes only if the row before it
  // left the same ones.
  for (const Case& c : {Case{MapType::DarkZone, "作战成功", "再次挑战", "返回主页"},
                        Case{MapType::CultivateZone, "对战成功", "再次匹配", "返回城镇"},
                        Case{MapType::SchoolZone, "对战成功", "再次匹配", "返回城镇"},
                        Case{MapType::RougeZone, "作战成功", "再次挑战", "返回主页"},
                        Case{MapType::ChickenZone, "作战成功", "再次挑战", "返回主页"}}) {
    Win(c.mode);
    EXPECT_EQ(clear().titleText->text, c.title) << MapTypeName(c.mode);
    EXPECT_EQ(clear().tryAgainBtnText->text, c.again) << MapTypeName(c.mode);
    EXPECT_EQ(clear().backtoMenuBtnText->text, c.back) << MapTypeName(c.mode);
    world().RunSeconds(0.4);
    Open(PanelType::LoadingPanel);  // leave, so that the next win opens it again
    // Stops whatever the loading screen started, so that it does not run on into the next row.
    panels().Panel<LoadingPanel>()->StopAllCoroutines();
  }
}

TEST_F(GameClearPanelTest, AGrantedAdvertAddsOnePointAndTheAdvertButtonStaysAway) {
  // The win uses up the fifth point for the trophy, so the track stands at 0 and the advert's
  // point shows as 1.
  engine::PlayerPrefs::SetInt("rewardProg", 5);
  BootIntoLevel();
  Win(MapType::DarkZone);
  world().RunSeconds(0.4);
  ASSERT_EQ(clear().progNumText->text, "0/6");
  panels().mainHintPanel->CloseMainHintPanel();
  TapAdvert(clear().vedioBtn, false);
  EXPECT_EQ(clear().rewardProg(), 0) << "a refused advert gives nothing";
  EXPECT_TRUE(Shown(clear().vedioBtn));
  TapAdvert(clear().vedioBtn, true);
  // The advert's point has a fill of its own, which hides the leave buttons a second time.
  EXPECT_FALSE(LeaveButtonsShown());
  world().RunSeconds(0.4);
  EXPECT_EQ(clear().progNumText->text, "1/6");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("rewardProg", -1), 1);
  EXPECT_FALSE(Shown(clear().vedioBtn));
  EXPECT_TRUE(LeaveButtonsShown());
}

TEST_F(GameClearPanelTest, AnAdvertOutsideTheCountingModesIsATypeErrorAndAddsNothing) {
  engine::PlayerPrefs::SetInt("rewardProg", 2);
  BootIntoLevel();
  Win(MapType::RougeZone);
  // Cleared after the win, so the error found below has to come from the advert.
  engine::Log::ClearCaptured();
  TapAdvert(clear().vedioBtn, true);
  world().RunSeconds(0.4);
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  EXPECT_EQ(clear().rewardProg(), 2);
}

TEST_F(GameClearPanelTest, EveryButtonTakesTheNewPictureInItsOrder) {
  BootIntoLevel();
  Win(MapType::RougeZone);
  ASSERT_EQ(clear().allBtn.size(), 5u);
  const std::vector<engine::ui::Button*> order{clear().tryAgainBtn, clear().jumpToChickenModeBtn, clear().backToMenuBtn,
                                               clear().jumpToDarkModeBtn, clear().jumpToRougeModeBtn};
  EXPECT_EQ(clear().allBtn, order);
  // A new sprite compared by pointer, so no button can pass with the picture it already had.
  auto sprite = std::make_shared<engine::Sprite>();
  clear().ChangeBtnSprite(sprite);
  for (engine::ui::Button* b : order) EXPECT_EQ(b->gameObject().GetComponent<engine::ui::Image>()->sprite, sprite);
}

// ---- leaving ----

class ClearLeaveTest : public GameClearPanelTest {
 protected:
  void SetUp() override {
    GameClearPanelTest::SetUp();
    BootIntoLevel();
    leaving_ = &level();
    // These rounds are in the gun and not in the stock. Leaving with a save has to give them back,
    // which makes the stock 30 larger.
    player().mainWeaponBulletNum = 30;
    stockBefore_ = GameManager::instance->loadout.ARBulletNum;
    // Changes the coins in memory only, so 77 turns up in the store only after a save.
    GameManager::instance->ChangeCoin(77);
  }
  void WinAndWait(MapType mode) {
    Win(mode);
    world().RunSeconds(0.4);
  }
  bool LevelGone() { return !leaving_; }
  // The scene the loading screen is bringing in.
  std::string Loading() {
    // Empty unless the loading screen is open and has a load under way, so a button that loads
    // nothing fails the comparison without a null access.
    const auto& op = panels().Panel<LoadingPanel>()->waitLoad;
    return panels().nowOpenPanel == PanelType::LoadingPanel && op ? op->sceneName() : "";
  }
  int SavedCoins() { return engine::PlayerPrefs::GetInt("coinNum", -1); }
  // Turns false once the level it refers to is destroyed, which tells the old level from a newly
  // loaded one of the same map.
  engine::Ref<Level> leaving_;
  int stockBefore_ = 0;
};

TEST_F(ClearLeaveTest, BackToMenuSavesReturnsTheLoadedRoundsAndUnloadsTheLevel) {
  WinAndWait(MapType::DarkZone);
  Tap(clear().backToMenuBtn);
  EXPECT_EQ(panels().nowOpenPanel, PanelType::MainMenuPanel);
  EXPECT_EQ(GameManager::instance->loadout.ARBulletNum, stockBefore_ + 30);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ARBulletNum", -1), stockBefore_ + 30);
  EXPECT_EQ(SavedCoins(), 77);
  // The unloading is given a few frames to finish, so the level is not expected to be gone right
  // after the tap.
  Frames(3);
  EXPECT_TRUE(LevelGone());
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Frontier"), nullptr);
}

TEST_F(ClearLeaveTest, BackFromACultivateWinGoesToTheTown) {
  WinAndWait(MapType::CultivateZone);
  // The loaded map is still Frontier, so it is the mode of the win that sends the player to the
  // town.
  Tap(clear().backToMenuBtn);
  EXPECT_EQ(Loading(), "CultivateMainMap");
}

TEST_F(ClearLeaveTest, TryAgainLoadsTheSameLevelWithoutSaving) {
  WinAndWait(MapType::DarkZone);
  Tap(clear().tryAgainBtn);
  EXPECT_EQ(Loading(), "Frontier");
  // Reads 0, not the 77 held in memory, so the tap wrote no coins.
  EXPECT_EQ(SavedCoins(), 0) << "nothing is saved before the reload";
  world().RunSeconds(2.6);
  ASSERT_NE(Level::Current(), nullptr);
  EXPECT_TRUE(LevelGone());
  EXPECT_EQ(level().thisMapName, MapName::Frontier);
  EXPECT_EQ(engine::SceneManager::LoadedCount(), 2u) << "the main scene and one level";
}

TEST_F(ClearLeaveTest, JumpToChickenSavesTheRoundsAndLoadsTheDeathmatch) {
  WinAndWait(MapType::DarkZone);
  Tap(clear().jumpToChickenModeBtn);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ARBulletNum", -1), stockBefore_ + 30);
  EXPECT_EQ(SavedCoins(), 77);
  EXPECT_EQ(Loading(), "ChickenZone");
  Frames(3);
  EXPECT_TRUE(LevelGone());
}

TEST_F(ClearLeaveTest, JumpToRougeResetsTheRunBeforeLoadingItsFirstMap) {
  WinAndWait(MapType::DarkZone);
  RougeRun run{.mapLevel = 4, .playerHPMaxUp = 50};
  RougeRun::current = &run;
  Tap(clear().jumpToRougeModeBtn);
  // The run is a local object, so the global pointer is cleared before it goes out of scope. The
  // reset must therefore happen within the tap itself.
  RougeRun::current = nullptr;
  EXPECT_EQ(run.mapLevel, 0) << "a new run starts from its first wave";
  EXPECT_EQ(run.playerHPMaxUp, 0);
  EXPECT_EQ(Loading(), "RougeMap1");
  EXPECT_EQ(SavedCoins(), 77);
  Frames(3);
  EXPECT_TRUE(LevelGone());
}

TEST_F(ClearLeaveTest, JumpToDarkSavesUnloadsAndOpensTheLevelSelection) {
  WinAndWait(MapType::DarkZone);
  Tap(clear().jumpToDarkModeBtn);
  EXPECT_EQ(SavedCoins(), 77);
  // No scene is loaded on this way out: the player picks the next level, while the old one is
  // still unloaded.
  EXPECT_EQ(panels().nowOpenPanel, PanelType::DarkLevelChoosePanel);
  Frames(3);
  EXPECT_TRUE(LevelGone());
}

TEST_F(ClearLeaveTest, JumpingWhileTheTrackFillsKeepsThePoint) {
  Win(MapType::DarkZone);
  // Two frames are far less than the fill, so the point has not been added yet and leaving has to
  // store it.
  Frames(2);
  Tap(clear().jumpToChickenModeBtn);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("rewardProg", -1), 1);
}

}  // namespace
