// Where the battle screen's buttons lead, and what it resets when it opens.
#include <gtest/gtest.h>

#include "battle_ui/CutdownVedioBtn.h"
#include "battle_ui/HudTest.h"
#include "inventory/BackPackPanel.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Counts how often a screen of that type opens.
class CountingPanel : public PanelBase {
 public:
  explicit CountingPanel(PanelType type) { thisType = type; }
  // Init runs when the panel is opened, so counting here counts openings.
  void Init() override {
    PanelBase::Init();
    ++opened;
  }
  int opened = 0;
};

// Adds a counting map screen to the HUD fixture, so a test can tell that the map was opened
// without needing the real map.
class HudButtonsTest : public HudTest {
 protected:
  void BeforeFirstFrame() override {
    // Placed under the manager's canvas before the first frame, in time for the manager to open it
    // by its type.
    smallMap = engine::GameObject::Create("TestSmallMapPanel", PanelManager::instance->canvas)
                   ->AddComponent<CountingPanel>(PanelType::SmallMapPanel);
  }
  BackPackPanel& backpack() const { return *PanelManager::instance->Panel<BackPackPanel>(); }
  // Null until BeforeFirstFrame has run; the game object owns the component.
  CountingPanel* smallMap = nullptr;
};

TEST_F(HudButtonsTest, HomeReturnsTheLoadedRoundsSavesAndGoesBackToTheMenu) {
  StartLevel();
  Hold(NowUseWeaponType::主武器, 101);  // 30 rounds of 7.62 in it
  // Read after the gun is loaded and before the click, so the differences below are the click's
  // doing.
  const int stock = gm().loadout.ARBulletNum;
  const size_t codes = host.stateCodes().size();
  hud().homeBtn->Click();
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::MainMenuPanel);
  EXPECT_EQ(host.stateCodes().size(), codes);  // a back step sends no state code
  // The rounds are moved, not copied: the magazine goes from 30 to 0 and the stock grows by the
  // same 30.
  EXPECT_EQ(player().mainWeaponBulletNum, 0);
  EXPECT_EQ(gm().loadout.ARBulletNum, stock + 30);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ARBulletNum"), stock + 30);
}

TEST_F(HudButtonsTest, TheMapAndTheBackpackOpenTheirScreens) {
  StartLevel();
  hud().mapBtn->Click();
  EXPECT_EQ(smallMap->opened, 1);
  PanelManager::instance->OpenPanel(PanelType::ControllerPanel, true);
  // Outside the school the backpack opens alone.
  hud().backpackBtn->Click();
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::BackpackPanel);
  EXPECT_EQ(backpack().nowOpenType, BP_PanelType::仅背包);
}

TEST_F(HudButtonsTest, InTheSchoolTheBackpackOpensWithTheWarehouseAndSaves) {
  StartLevel(MapType::SchoolZone);
  // Written straight to the field, so the 4321 found in the preferences has to come from opening
  // the backpack.
  gm().coinNum = 4321;
  hud().backpackBtn->Click();
  EXPECT_EQ(backpack().nowOpenType, BP_PanelType::背包和仓库);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("coinNum"), 4321);
}

TEST_F(HudButtonsTest, HidingWeaponNamesHidesTheFourSlotNames) {
  StartLevel();
  gm().HideItemNameText(true);
  Frames(1);  // the battle screen redraws in its own update
  for (auto* name : {hud().handgunName, hud().knifeName, hud().mainWeaponName, hud().supWeaponName})
    EXPECT_FALSE(name->gameObject().activeSelf());
  gm().HideItemNameText(false);
  Frames(1);
  for (auto* name : {hud().handgunName, hud().knifeName, hud().mainWeaponName, hud().supWeaponName})
    EXPECT_TRUE(name->gameObject().activeSelf());
}

TEST_F(HudButtonsTest, OpeningResetsTheCallMechButtonOnlyForAHealthyPlayer) {
  StartLevel();
  CutdownVedioBtn& button = *hud().callMechVideoBtn;
  // Low health starts the button playing on the next frame; the first Init below must leave that
  // going.
  player().SetHP(300);
  Frames(1);
  ASSERT_TRUE(button.playing);
  hud().Init();
  EXPECT_TRUE(button.playing);  // still badly hurt
  player().hp = 900;            // healed without the setter
  hud().Init();
  EXPECT_FALSE(button.playing);
}

TEST_F(HudButtonsTest, OpeningHidesThePowerMechTimeUnlessTheMechIsOn) {
  StartLevel();
  // Switched on by hand, like a time display left over from an earlier mech, so Init has something
  // to hide.
  hud().callMechCutDownObj->SetActive(true);
  hud().Init();
  EXPECT_FALSE(hud().callMechCutDownObj->activeSelf());
  // With the mech on, the same call must leave the display visible.
  player().EnterVideoMode();
  hud().Init();
  EXPECT_TRUE(hud().callMechCutDownObj->activeSelf());
}

}  // namespace
