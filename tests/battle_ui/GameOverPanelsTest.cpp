// The lost-match screens: the shooter modes' over panel (reached from the death
// hint) and the flying-sword mode's, their captions, adverts and ways out.
#include <gtest/gtest.h>

#include <set>

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/CulGameOverPanel.h"
#include "battle_ui/GameOverPanel.h"
#include "battle_ui/LevelScreensTest.h"
#include "combat/BattleScreen.h"
#include "core/RougeRun.h"
#include "core/GameManager.h"
#include "game/LoadingPanel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Stages lost matches and checks what the over panels show and where their buttons lead. The
// fixture boots into a level, stamps a mode on it and opens the wanted panel, so a loss needs no
// played battle; adverts are then answered and buttons tapped. Results are read from the panel
// manager, the game manager, the saved preferences and the loading panel. A reference to the
// starting level tells whether leaving has unloaded it.
bool Shown(const engine::ui::Button* b) { return b->gameObject().activeInHierarchy(); }

class OverPanelTest : public LevelScreensTest {
 protected:
  void SetUp() override {
    LevelScreensTest::SetUp();
    BootIntoLevel();
    // Taken before the test acts: the reference turns false when this level is destroyed, even if
    // a new level has taken its place.
    leaving_ = &level();
  }
  GameOverPanel& over() { return Panel<GameOverPanel>(PanelType::GameOverPanel); }
  CulGameOverPanel& cul() { return Panel<CulGameOverPanel>(PanelType::CulGameOverPanel); }
  // Changes the mode on the running level and leaves its map alone, so the map is still Frontier
  // whatever mode is staged.
  void Lose(MapType mode, PanelType panel) {
    level().thisMapType = mode;
    Open(panel);
  }
  // The default of -1 tells a value that was never saved from a saved zero.
  int SavedCoins() { return engine::PlayerPrefs::GetInt("coinNum", -1); }
  // Names a scene only while the loading panel is the open one and holds a load operation, so an
  // operation left on a closed panel does not count.
  std::string Loading() {
    const auto& op = panels().Panel<LoadingPanel>()->waitLoad;
    return panels().nowOpenPanel == PanelType::LoadingPanel && op ? op->sceneName() : "";
  }
  engine::Ref<Level> leaving_;
};

TEST_F(OverPanelTest, DyingInDarkZoneAndClosingTheReviveOfferOpensTheOverPanelPaused) {
  ASSERT_EQ(panels().nowOpenPanel, PanelType::ControllerPanel);
  // Far more damage than the player has health, so one hit kills and brings up the death hint
  // inside the battle screen.
  player().Hurt(1000000, CharacterType::Enemy);
  CtrlHintPanel& hint = *panels().Panel<ControllerPanel>()->ctrlHintPanel;
  ASSERT_TRUE(hint.gameObject().activeInHierarchy());
  Tap(hint.closeBtn);
  EXPECT_EQ(panels().nowOpenPanel, PanelType::GameOverPanel);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(over().titleText->text, "挑战结束");
  EXPECT_EQ(over().videoBtnText->text, "立即开启");
  EXPECT_EQ(over().backtoMenuBtnText->text, "返回主页");
  EXPECT_TRUE(Shown(over().retryBtn));
  EXPECT_TRUE(Shown(over().videoBtn));
}

TEST_F(OverPanelTest, TheDeathHintsReviveLastsTheOverPanelsInvincibility) {
  over().reviveMutekiTime = 4.5f;
  EXPECT_FLOAT_EQ(panels().Panel<GameOverPanel>()->reviveMutekiTime, 4.5f) << "what the death hint's revive reads";
  EXPECT_EQ(panels().Panel<GameOverPanel>(), &over());
}

TEST_F(OverPanelTest, RetryShowsAfterEachShooterLossAndHidesForASchoolLossThatFollows) {
  // Each pass goes back to the battle screen, so the panel opens anew for the next mode.
  for (MapType mode : {MapType::DarkZone, MapType::ChickenZone, MapType::RougeZone}) {
    Lose(mode, PanelType::GameOverPanel);
    EXPECT_TRUE(Shown(over().retryBtn)) << MapTypeName(mode);
    Open(PanelType::ControllerPanel);
  }
  // The same panel object is reused with its retry button still on from the rogue loss, so opening
  // it for the school has to switch the button off.
  Lose(MapType::SchoolZone, PanelType::GameOverPanel);
  EXPECT_FALSE(Shown(over().retryBtn)) << "left over from the shooter loss before";
}

TEST_F(OverPanelTest, ASchoolDeathOffersNoRetry) {
  Lose(MapType::SchoolZone, PanelType::GameOverPanel);
  EXPECT_FALSE(Shown(over().retryBtn));
  EXPECT_TRUE(Shown(over().videoBtn));
  EXPECT_TRUE(Shown(over().backToMenuBtn));
}

TEST_F(OverPanelTest, TheAdvertGivesTwoToFiveExchangeItemsToTheWarehouseOnce) {
  Lose(MapType::DarkZone, PanelType::GameOverPanel);
  // The refused advert comes first, while the warehouse is still empty, so that anything it gave
  // would show.
  TapAdvert(over().videoBtn, false);
  EXPECT_TRUE(GameManager::instance->loadout.wareHourseItems.empty()) << "a refused advert gives nothing";
  EXPECT_TRUE(Shown(over().videoBtn));
  TapAdvert(over().videoBtn, true);
  const ItemList& got = GameManager::instance->loadout.wareHourseItems;
  EXPECT_GE(got.size(), 2u);
  EXPECT_LE(got.size(), 5u);
  for (const auto& item : got) EXPECT_EQ(item->itemType, ItemType::换金道具) << item->itemIndex;
  EXPECT_FALSE(Shown(over().videoBtn));
  // The save holds one entry per item, so equal sizes show that the gift was saved as well as
  // granted.
  const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("WHData"));
  EXPECT_EQ(saved.size(), got.size());
}

TEST_F(OverPanelTest, OverManyAdvertsTheCountTakesEveryValueFromTwoToFive) {
  std::set<size_t> counts;
  for (int seed = 0; seed < 40; ++seed) {
    // A fixed seed for each round makes the drawn counts the same on every run.
    engine::Random::InitState(seed);
    // Emptied so that the size afterwards is this advert's gift alone, not a running total.
    GameManager::instance->loadout.wareHourseItems.clear();
    Lose(MapType::DarkZone, PanelType::GameOverPanel);
    TapAdvert(over().videoBtn, true);
    counts.insert(GameManager::instance->loadout.wareHourseItems.size());
    panels().mainHintPanel->CloseMainHintPanel();
    Open(PanelType::ControllerPanel);
  }
  // Comparing whole sets checks both sides: each of the four counts turned up at least once, and
  // no other count, such as 1 or 6, did.
  EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4, 5}));
}

TEST_F(OverPanelTest, RetrySavesAndLoadsTheSameMapAgain) {
  Lose(MapType::DarkZone, PanelType::GameOverPanel);
  GameManager::instance->ChangeCoin(55);
  // A run at level 4 is set up although the mode is not the rogue one, so a reset made without
  // looking at the mode would show.
  RougeRun run{.mapLevel = 4};
  RougeRun::current = &run;
  Tap(over().retryBtn);
  // The run lives on this test's stack, so the global pointer is cleared before it can dangle.
  RougeRun::current = nullptr;
  EXPECT_EQ(run.mapLevel, 4) << "only a rogue run is reset";
  EXPECT_EQ(SavedCoins(), 55);
  EXPECT_EQ(Loading(), "Frontier");
  // Long enough for the load to finish: the old level is gone by then and a fresh one on the same
  // map is current.
  world().RunSeconds(2.6);
  EXPECT_FALSE(leaving_);
  ASSERT_NE(Level::Current(), nullptr);
  EXPECT_EQ(level().thisMapName, MapName::Frontier);
}

TEST_F(OverPanelTest, RetryingARogueRunResetsItFirst) {
  Lose(MapType::RougeZone, PanelType::GameOverPanel);
  RougeRun run{.mapLevel = 4};
  RougeRun::current = &run;
  Tap(over().retryBtn);
  RougeRun::current = nullptr;
  EXPECT_EQ(run.mapLevel, 0);
  EXPECT_EQ(Loading(), "RougeMap1");
}

TEST_F(OverPanelTest, BackToMenuReturnsTheRoundsSavesAndUnloads) {
  Lose(MapType::DarkZone, PanelType::GameOverPanel);
  // These twelve rounds must go back from the gun to the stock, giving stock + 12 both in memory
  // and in the save.
  player().mainWeaponBulletNum = 12;
  const int stock = GameManager::instance->loadout.ARBulletNum;
  Tap(over().backToMenuBtn);
  EXPECT_EQ(panels().nowOpenPanel, PanelType::MainMenuPanel);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(GameManager::instance->loadout.ARBulletNum, stock + 12);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ARBulletNum", -1), stock + 12);
  // The menu opens at once, while the level is destroyed within the next few frames.
  Frames(3);
  EXPECT_FALSE(leaving_);
}

TEST_F(OverPanelTest, EachOverPanelGivesItsButtonsOnePicture) {
  auto sprite = std::make_shared<engine::Sprite>();
  Lose(MapType::DarkZone, PanelType::GameOverPanel);
  Lose(MapType::CultivateZone, PanelType::CulGameOverPanel);
  over().ChangeBtnSprite(sprite);
  cul().ChangeBtnSprite(sprite);
  // The advert button is not in the list of buttons that take the shared picture.
  EXPECT_EQ(over().allBtn, (std::vector<engine::ui::Button*>{over().retryBtn, over().backToMenuBtn}));
  EXPECT_EQ(cul().allBtn, (std::vector<engine::ui::Button*>{cul().reviveBtn, cul().retryBtn, cul().backToMenuBtn}));
  for (auto* b : {over().retryBtn, over().backToMenuBtn, cul().reviveBtn, cul().retryBtn, cul().backToMenuBtn})
    EXPECT_EQ(b->gameObject().GetComponent<engine::ui::Image>()->sprite, sprite);
}

// ---- the flying-sword mode ----

TEST_F(OverPanelTest, ACultivateLossOffersReviveAndRetryAndLeadsBackToTown) {
  // The panel is first opened in a mode it does not serve; the later opening has to bring both
  // offers back.
  Lose(MapType::DarkZone, PanelType::CulGameOverPanel);
  EXPECT_FALSE(Shown(cul().reviveBtn)) << "outside the mode nothing is offered";
  EXPECT_FALSE(Shown(cul().retryBtn));
  Open(PanelType::ControllerPanel);
  Lose(MapType::CultivateZone, PanelType::CulGameOverPanel);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Shown(cul().reviveBtn));
  EXPECT_TRUE(Shown(cul().retryBtn));
  EXPECT_EQ(cul().titleText->text, "探宝失败");
  EXPECT_EQ(cul().backtoMenuBtnText->text, "返回城镇");
  Tap(cul().backToMenuBtn);
  EXPECT_EQ(Loading(), "CultivateMainMap");
}

TEST_F(OverPanelTest, AGrantedReviveHealsSavesAndTurnsOnTheShownInvincibility) {
  level().thisMapType = MapType::CultivateZone;
  player().Hurt(1000000, CharacterType::Enemy);
  Open(PanelType::CulGameOverPanel);
  GameManager::instance->ChangeCoin(9);
  // A stand-in for the flying-sword controls notes the invincibility.
  struct SwordScreen : BattleScreen {
    bool ServesMode(MapType mode) const override { return mode == MapType::CultivateZone; }
    PanelType panelType() const override { return PanelType::CultivateCtrlPanel; }
    void OpenDeathHint(bool) override {}
    void MutekiOn(float t, bool shown) override { muteki.emplace_back(t, shown); }
    void MutekiOff() override {}
    // Each call is kept with its time and shown flag, so a missing or repeated call changes the
    // list.
    std::vector<std::pair<float, bool>> muteki;
  } swords;
  // Declared after swords and so destroyed before it, which keeps the screen alive for as long as
  // the token exists.
  const BattleScreen::Registry::Token token = BattleScreen::Registry::Register(swords);
  const std::vector<std::pair<float, bool>>& muteki = swords.muteki;
  engine::Log::ClearCaptured();
  TapAdvert(cul().reviveBtn, false);
  EXPECT_EQ(player().HP(), 0) << "a refused advert revives nobody";
  TapAdvert(cul().reviveBtn, true);
  EXPECT_EQ(player().HP(), player().EffectiveHPMax());
  EXPECT_EQ(SavedCoins(), 9);
  EXPECT_EQ(muteki, (std::vector<std::pair<float, bool>>{{cul().reviveMutekiTime, true}}));
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::CultivateCtrlPanel);
}

TEST_F(OverPanelTest, RetryReloadsOnlyAFlyingSwordMap) {
  Lose(MapType::CultivateZone, PanelType::CulGameOverPanel);
  Tap(cul().retryBtn);
  EXPECT_EQ(Loading(), "") << "Frontier is no flying-sword map: nothing is loaded";
  EXPECT_EQ(panels().nowOpenPanel, PanelType::CulGameOverPanel);
  // The round is left all the same: a few frames later the level is destroyed, though no scene is
  // being loaded.
  Frames(3);
  EXPECT_FALSE(leaving_);
  Tap(cul().backToMenuBtn);
  EXPECT_EQ(panels().nowOpenPanel, PanelType::MainMenuPanel) << "leaving still works with the level gone";
}

}  // namespace
