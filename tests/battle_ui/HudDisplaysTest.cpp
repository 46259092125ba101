// What the battle screen shows: the weapon slots and their counters, the
// silent reload after a backpack change, invincibility, the mode widgets and
// the "get" button.
#include <gtest/gtest.h>

#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/CutdownVedioBtn.h"
#include "battle_ui/HudTest.h"
#include "combat/RewardBase.h"
#include "core/RougeRun.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "inventory/BackPackPanel.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "core/MainHintPanel.h"
#include "prefs/PlayerPrefs.h"
#include "render/TextRenderer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

// Puts the game, the player or the level into a known state, lets the HUD refresh by a direct call
// or by running frames, and compares its texts, pictures and visible widgets with what is
// expected. Loaded rounds are counted on the player and spare ones in the loadout, and the
// counters show the two together. Adverts are answered by the test host, whose answer has to be
// queued before the button is clicked. Tests that expect a log line clear the log first, so an
// earlier message cannot pass for the new one.
bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
// Null counts as not shown, and so does an object that is active itself but sits under an inactive
// parent.
bool Shown(const engine::GameObject* g) { return g && g->activeInHierarchy(); }

class HudDisplaysTest : public HudTest {
 protected:
  // Grants the next advert and clicks the button.
  void WatchFor(engine::ui::Button* button) {
    host.QueueAdvertAnswer(true);
    button->Click();
  }
  void CloseMainHint() { PanelManager::instance->mainHintPanel->CloseMainHintPanel(); }
  std::string MainHint() const { return PanelManager::instance->mainHintPanel->hintText->text; }
};

TEST_F(HudDisplaysTest, EveryWidgetOfTheLayoutBinds) {
  // Gathers the log lines that start with either prefix: rfind with position 0 can match at the
  // start of the line and nowhere else.
  auto faults = [] {
    std::string found;
    for (const std::string& line : engine::Log::Lines())
      if (line.rfind("Binder ", 0) == 0 || line.rfind("LayoutLoader:", 0) == 0) found += line + "\n";
    return found;
  };
  StartLevel();
  hud().ctrlHintPanel->OpenPanel(CtrlHintType::Death);  // the pop-up binds when first shown
  EXPECT_EQ(faults(), "");
  // The widgets have different types; casting them to const void* lets one list hold them all.
  for (const auto* w : {static_cast<const void*>(hud().moveJoy), static_cast<const void*>(hud().shotJoy),
                        static_cast<const void*>(hud().callMechVideoBtn), static_cast<const void*>(hud().ctrlHintPanel->confrimBtn)})
    EXPECT_NE(w, nullptr);
}

TEST_F(HudDisplaysTest, EmptySlotsSayWhatIsMissingAndShowNoCounter) {
  StartLevel();
  // A default-made gun item stands for a slot with nothing equipped.
  gm().loadout.nowUseMainWeapon = std::make_shared<GunItemData>();
  gm().loadout.nowUseSupWeapon = std::make_shared<GunItemData>();
  gm().loadout.nowUseHandGun = std::make_shared<GunItemData>();
  hud().UpdateWeaponImage();
  EXPECT_EQ(hud().mainWeaponName->text, "主武器（未装备）");
  EXPECT_EQ(hud().supWeaponName->text, "副武器（未装备）");
  EXPECT_EQ(hud().handgunName->text, "未装备");
  for (auto* counter : {hud().mainWeaponBulletText, hud().supWeaponBulletText, hud().handgunBulletText})
    EXPECT_FALSE(Shown(counter));
  EXPECT_NE(hud().mainWeaponImg->sprite, nullptr);  // the empty slot's own picture
  // The main and second slots share one empty picture, while the handgun slot has its own.
  EXPECT_EQ(hud().mainWeaponImg->sprite, hud().supWeaponImg->sprite);
  EXPECT_NE(hud().handgunImg->sprite, hud().mainWeaponImg->sprite);
}

TEST_F(HudDisplaysTest, EquippedSlotsShowTheGunAndMagazineOverStock) {
  StartLevel();
  Hold(NowUseWeaponType::主武器, 101);  // 7.62 rounds
  Hold(NowUseWeaponType::副武器, 201);  // shotgun shells
  Hold(NowUseWeaponType::手枪, 301);
  // The stocks are set after Hold has loaded the guns, so the counters must show exactly these
  // numbers behind the slash.
  gm().loadout.ARBulletNum = 45;
  gm().loadout.SGBulletNum = 7;
  gm().loadout.HGBulletNum = 12;
  player().mainWeaponBulletNum = 3;
  hud().UpdateWeaponImage();
  for (NowUseWeaponType t : {NowUseWeaponType::主武器, NowUseWeaponType::副武器, NowUseWeaponType::手枪}) hud().CheckBullet(t);
  EXPECT_EQ(hud().mainWeaponName->text, ItemDicManager::instance->GetGunName(*gm().loadout.nowUseMainWeapon, true));
  EXPECT_EQ(hud().mainWeaponBulletText->text, "3/45");
  EXPECT_EQ(hud().supWeaponBulletText->text, "5/7");
  EXPECT_EQ(hud().handgunName->text, "手枪");
  EXPECT_EQ(hud().handgunBulletText->text, std::to_string(gm().loadout.nowUseHandGun->saveBulletsNum) + "/12");
  EXPECT_TRUE(Shown(hud().mainWeaponBulletText));
  // Every shot refreshes the counter.
  player().ChangeGun(NowUseWeaponType::主武器);
  // A shot takes a round from the magazine and none from the stock, so 3/45 becomes 2/45.
  player().ShotBullet();
  Frames(1);
  EXPECT_EQ(hud().mainWeaponBulletText->text, "2/45");
  engine::Log::ClearCaptured();
  // The knife has no counter, so asking for one is answered with an error in the log.
  hud().CheckBullet(NowUseWeaponType::近战武器);
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
}

TEST_F(HudDisplaysTest, OpeningAfterABackpackChangeReloadsThoseSlotsSilently) {
  StartLevel();
  // Opening the battle screen has already acted on the marks and cleared them.
  EXPECT_FALSE(gm().loadout.weaponChangeMarks.mainHasChange || gm().loadout.weaponChangeMarks.supHasChange || gm().loadout.weaponChangeMarks.handgunHasChange);  // taken
  // A new main weapon with no stock at all: loaded with nothing, and no hint.
  gm().loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(102);  // 5.56, 30 a magazine
  gm().loadout.SMGBulletNum = 0;
  player().mainWeaponBulletNum = 0;
  // The second slot is left unmarked with 4 rounds, to show later that reloading the main slot
  // does not touch it.
  player().supWeaponBulletNum = 4;
  gm().loadout.weaponChangeMarks.mainHasChange = true;
  // Going to the menu and back makes the battle screen open again, which is when the marks are
  // handled.
  PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, true);
  PanelManager::instance->OpenPanel(PanelType::ControllerPanel, true);
  EXPECT_EQ(player().mainWeaponBulletNum, 0);
  EXPECT_FALSE(player().hintText->gameObject().activeSelf());
  EXPECT_EQ(hud().mainWeaponBulletText->text, "0/0");
  EXPECT_FALSE(gm().loadout.weaponChangeMarks.mainHasChange);
  // With stock it fills the magazine; the unmarked slot is left as it was.
  gm().loadout.SMGBulletNum = 50;
  gm().loadout.weaponChangeMarks.mainHasChange = true;
  hud().Init();
  // The empty gun takes its 30 rounds from the stock of 50 and leaves 20, hence 30/20 on the
  // counter.
  EXPECT_EQ(player().mainWeaponBulletNum, 30);
  EXPECT_EQ(gm().loadout.SMGBulletNum, 20);
  EXPECT_EQ(hud().mainWeaponBulletText->text, "30/20");
  EXPECT_EQ(player().supWeaponBulletNum, 4);
  // Unmarked, nothing is reloaded.
  player().mainWeaponBulletNum = 3;
  hud().Init();
  EXPECT_EQ(player().mainWeaponBulletNum, 3);
}

TEST_F(HudDisplaysTest, TheReloadButtonReloadsTheHeldSlotAndNotTheKnife) {
  StartLevel();
  Hold(NowUseWeaponType::主武器, 101);
  player().mainWeaponBulletNum = 10;
  gm().loadout.ARBulletNum = 30;
  hud().loadBulletBtn->Click();
  // With 10 of 30 rounds left the gun takes 20 from the stock of 30. They are in at once, while
  // the reload state still lasts.
  EXPECT_EQ(player().mainWeaponBulletNum, 30);
  EXPECT_EQ(hud().mainWeaponBulletText->text, "30/10");
  EXPECT_EQ(player().nowState, CharacterState::换弹);
  // Lets the reload run out, so the state checked at the end cannot be left over from it.
  RunSeconds(3);
  player().ChangeGun(NowUseWeaponType::近战武器);
  // A large stock and a nearly empty main gun would allow a reload, so the unchanged 1 shows that
  // holding the knife prevents it.
  gm().loadout.ARBulletNum = 99;
  player().mainWeaponBulletNum = 1;
  hud().loadBulletBtn->Click();
  EXPECT_EQ(player().mainWeaponBulletNum, 1);
  EXPECT_EQ(player().nowState, CharacterState::无);
}

TEST_F(HudDisplaysTest, TwoInvincibilityAdvertsAddUpAndCountDownInWholeSeconds) {
  StartLevel();
  WatchFor(hud().mutekiModeBtn);
  EXPECT_EQ(MainHint(), "获得无敌15秒");
  CloseMainHint();
  EXPECT_TRUE(player().muteki);
  EXPECT_TRUE(Shown(hud().mutekiShowObjs));
  EXPECT_FALSE(Shown(hud().mutekiBtnObjs));  // the countdown takes the buttons' place
  // The new 15 seconds are added to the 15 still left and do not replace them.
  hud().MutekiOn(hud().mutekiFullTime, true);  // a second advert's worth
  EXPECT_FLOAT_EQ(hud().mutekiTime, 30);
  // 30 - 0.5 leaves 29.5 seconds, shown as 30s: the display rounds up.
  RunSeconds(0.5);
  EXPECT_EQ(hud().mutekiTimeText->text, "30s");
  // 29.2 seconds have gone and 0.8 are left, still shown as 1s and still invincible.
  RunSeconds(28.7);
  EXPECT_EQ(hud().mutekiTimeText->text, "1s");
  EXPECT_TRUE(player().muteki);
  // Now 30.3 seconds have gone, so the effect is over and the buttons return.
  RunSeconds(1.1);
  EXPECT_FALSE(player().muteki);
  EXPECT_LE(hud().mutekiTime, 0);
  EXPECT_TRUE(Shown(hud().mutekiBtnObjs));
  EXPECT_FALSE(Shown(hud().mutekiShowObjs));
  // A refused advert gives nothing.
  host.QueueAdvertAnswer(false);
  hud().mutekiTimeBtn->Click();
  EXPECT_FALSE(player().muteki);
}

TEST_F(HudDisplaysTest, InvincibilityWithoutTheCountdownKeepsTheButtons) {
  StartLevel();
  // False keeps the countdown hidden and the advert buttons in place; the effect still runs out
  // after its 2 seconds.
  hud().MutekiOn(2, false);
  EXPECT_TRUE(player().muteki);
  EXPECT_TRUE(Shown(hud().mutekiBtnObjs));
  EXPECT_FALSE(Shown(hud().mutekiShowObjs));
  RunSeconds(2.2);
  EXPECT_FALSE(player().muteki);
}

TEST_F(HudDisplaysTest, OpeningTheLoadingScreenEndsInvincibilityEvenWithTheHudHidden) {
  StartLevel();
  hud().MutekiOn(15, true);
  PanelManager::instance->OpenPanel(PanelType::LoadingPanel, false);
  Frames(2);
  EXPECT_FALSE(player().muteki);
  EXPECT_EQ(hud().mutekiTime, 0);
  // Reads the objects' own flags, because under a hidden HUD both would count as inactive in the
  // hierarchy.
  EXPECT_TRUE(hud().mutekiBtnObjs->activeSelf());
  EXPECT_FALSE(hud().mutekiShowObjs->activeSelf());
}

// One row per mode, with the expected visibility of five widget groups.
struct ModeWidgets {
  MapType mode;
  bool teammates, muteki, map, school, chicken;
};

TEST_F(HudDisplaysTest, EachModeShowsItsOwnWidgets) {
  StartLevel();
  // The rows run one after another on the same HUD, so a mode also has to hide what the one before
  // it showed, such as the kill-race score after ChickenZone.
  const ModeWidgets table[] = {{MapType::DarkZone, false, true, true, false, false},
                               {MapType::ChickenZone, false, true, true, false, true},
                               {MapType::RougeZone, true, true, false, false, false},
                               {MapType::SchoolZone, false, false, false, true, false}};
  for (const ModeWidgets& m : table) {
    hud().ChangeUIMode(m.mode);
    const std::string mode(MapTypeName(m.mode));
    EXPECT_EQ(Shown(hud().freeTeammatesBtn), m.teammates) << mode;
    // Two levels above the button sits the object that holds the whole group, and that is what the
    // mode switches.
    EXPECT_EQ(Shown(hud().mutekiModeBtn->gameObject().parent()->parent()), m.muteki) << mode;
    EXPECT_EQ(Shown(hud().mapBtn), m.map) << mode;
    EXPECT_EQ(Shown(hud().addSliverCoinBtn->gameObject().parent()), m.school) << mode;
    EXPECT_EQ(Shown(hud().levelNameTitle), m.school) << mode;
    EXPECT_EQ(Shown(hud().chickenZoneObjs), m.chicken) << mode;
  }
  // The cultivate mode has its own controls: this screen keeps what it showed.
  hud().ChangeUIMode(MapType::CultivateZone);
  // These are the widgets of SchoolZone, the last row of the table: title on, kill-race score off.
  EXPECT_TRUE(Shown(hud().levelNameTitle));
  EXPECT_FALSE(Shown(hud().chickenZoneObjs));
}

TEST_F(HudDisplaysTest, TheKnifeAndCaptionsAreTheSameForEverySkin) {
  StartLevel();
  // Wiped first, so the name found afterwards must have been written by InitSkin.
  hud().knifeName->text = "";
  hud().InitSkin();
  EXPECT_EQ(hud().knifeName->text, "M3军刀");
  EXPECT_NE(hud().knifeImg->sprite, nullptr);
  EXPECT_EQ(hud().freeTeammatesBtn->gameObject().FindChild("Text")->GetComponent<engine::ui::Text>()->text, "召唤队友");
  EXPECT_EQ(hud().mutekiBtnObjs->FindChild("Text")->GetComponent<engine::ui::Text>()->text, "无敌模式");
}

TEST_F(HudDisplaysTest, WaveCounterAndKillRaceScore) {
  StartLevel();
  RougeRun run;
  // Levels count from 0 and waves are shown from 1, so level 2 reads as wave 3.
  run.mapLevel = 2;
  RougeRun::current = &run;
  hud().LevelNumTextSwtich(true);
  // The text was built during the call, so the pointer to the local run can be cleared before the
  // checks.
  RougeRun::current = nullptr;
  EXPECT_TRUE(Shown(hud().mapLevelText));
  EXPECT_EQ(hud().mapLevelText->text, "当前波次：3");
  hud().LevelNumTextSwtich(false);
  EXPECT_FALSE(Shown(hud().mapLevelText));
  // The enemy's score comes first and the player's second.
  hud().UpdateChickenScore(7, 4);
  EXPECT_EQ(hud().chickenEnemyScore->text, "7");
  EXPECT_EQ(hud().chickenPlayerScore->text, "4");
}

TEST_F(HudDisplaysTest, TheGetButtonShowsForThingsInReachAndKeepsItsFirstCaption) {
  StartLevel();
  // Makes a reward with the given caption; the test then puts it in the player's reach list by
  // hand, so no walking is needed.
  auto make = [](const char* caption) {
    auto* r = engine::GameObject::Create("Reward")->AddComponent<RewardBase>();
    r->actionText = caption;
    return r;
  };
  RewardBase* box = make("打开");
  RewardBase* gun = make("拾取");
  EXPECT_FALSE(Shown(hud().getBtn));
  player().canActionProps = {box};
  hud().CheckGetBtn(player().canActionProps);
  EXPECT_TRUE(Shown(hud().getBtn));
  EXPECT_EQ(hud().getBtnText->text, "打开");
  // The gun now leads the list, but the button is already showing, so its caption is not chosen
  // again.
  player().canActionProps = {gun, box};
  hud().CheckGetBtn(player().canActionProps);
  EXPECT_EQ(hud().getBtnText->text, "打开");  // already shown: the caption stays
  player().canActionProps.clear();
  hud().CheckGetBtn(player().canActionProps);
  EXPECT_FALSE(Shown(hud().getBtn));
}

// Counts the calls for a teammate and creates none.
struct SummoningLevel : Dark_Level {
  int summoned = 0;
  void InsTeammate() override { ++summoned; }
};

TEST_F(HudDisplaysTest, TheTeammateAdvertSummonsTwoInTheRogueModeOnly) {
  SummoningLevel* rogue = StartLevel<SummoningLevel>(MapType::RougeZone);
  // Drops whatever the level's start has counted, so the 2 below are the advert's.
  rogue->summoned = 0;
  WatchFor(hud().freeTeammatesBtn);
  EXPECT_EQ(rogue->summoned, 2);
  EXPECT_EQ(MainHint(), "成功召唤2名队友");
  CloseMainHint();
  // Shown by mistake in another mode, it refuses.
  rogue->thisMapType = MapType::DarkZone;
  engine::Log::ClearCaptured();
  WatchFor(hud().freeTeammatesBtn);
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  // Nobody is added even though the advert was granted.
  EXPECT_EQ(rogue->summoned, 2);
}

TEST_F(HudDisplaysTest, TheSilverCoinAdvertPaysAHundred) {
  StartLevel(MapType::SchoolZone);
  const int before = gm().sliverCoinNum;
  WatchFor(hud().addSliverCoinBtn);
  EXPECT_EQ(gm().sliverCoinNum, before + 100);
}

TEST_F(HudDisplaysTest, TheSilverCoinCounterShowsTheLoadedCoinsAndEveryChange) {
  // Written before the restart, so the game loads 40 as it starts; the advert then makes it 140.
  engine::PlayerPrefs::SetInt("sliverCoinNum", 40);
  Restart();
  StartLevel(MapType::SchoolZone);
  EXPECT_EQ(hud().sliverCoinShowText->text, "40");
  WatchFor(hud().addSliverCoinBtn);
  Frames(1);
  EXPECT_EQ(hud().sliverCoinShowText->text, "140");
}

TEST_F(HudDisplaysTest, WeaponSlotButtonsSelectTheirSlot) {
  StartLevel();
  // The main and pistol slots get guns before their buttons are tried; the knife needs none.
  Hold(NowUseWeaponType::主武器, 101);
  Hold(NowUseWeaponType::手枪, 301);
  const std::pair<engine::ui::Image*, NowUseWeaponType> slots[] = {{hud().knifeImg, NowUseWeaponType::近战武器},
                                                                   {hud().mainWeaponImg, NowUseWeaponType::主武器},
                                                                   {hud().handgunImg, NowUseWeaponType::手枪}};
  for (const auto& [img, slot] : slots) {
    // The picture is a child of the slot's button, so the click goes to its parent.
    img->gameObject().parent()->GetComponent<engine::ui::Button>()->Click();
    EXPECT_EQ(player().nowUseWeaponType, slot);
  }
}

TEST_F(HudDisplaysTest, TheCallMechButtonCallsForAttentionJustBelowFortyPercent) {
  StartLevel();
  const CutdownVedioBtn& button = *hud().callMechVideoBtn;
  // 399 and 400 lie on either side of the limit, and 400 itself no longer counts as low.
  player().SetHP(399);
  Frames(1);
  EXPECT_TRUE(button.playing);
  player().SetHP(400);
  Frames(1);
  EXPECT_FALSE(button.playing);
}

TEST_F(HudDisplaysTest, TheHudsRegistrationGoesWithIt) {
  StartLevel();
  EXPECT_EQ(BattleScreen::For(MapType::DarkZone), &hud());
  ASSERT_NE(BattleScreen::For(MapType::CultivateZone), nullptr);
  EXPECT_EQ(BattleScreen::For(MapType::CultivateZone)->panelType(), PanelType::CultivateCtrlPanel)
      << "the flying-sword mode has its own controls";
  // Destroyed at once and not at the end of the frame, so the very next look-up must find nothing.
  // hud() must not be used after this.
  engine::DestroyImmediate(&hud().gameObject());
  EXPECT_EQ(BattleScreen::For(MapType::DarkZone), nullptr);
}

}  // namespace
