// The flying-sword screen: each skill stick's firing rule and interval, the
// burst budget, the cooldowns and their badges, one stick in use at a time,
// and invincibility for an advert.
#include <gtest/gtest.h>

#include <cmath>
#include <string>


#include "battle_ui/CultivateCtrlPanel.h"
#include "battle_ui/HudTest.h"
#include "combat/Cultivate_Level.h"
#include "combat/ObjectPool.h"
#include "core/MainHintPanel.h"
#include "input/Input.h"
#include "ui/Button.h"
#include "ui/Joystick.h"
#include "ui/Text.h"

namespace {

using Skill = CultivateSkill;

// Drives the sword screen's sticks with injected input and reads back launch counts, cooldown
// fields, badge texts and pool counts. Each test starts in a fresh cultivate level with the panel
// already open for one frame. Press and Release change the input and then run a frame, so the
// panel has seen the change before anything is checked. Time passes only through Frames and
// RunSeconds, so the order of inputs and waits in a test is the timing it checks. The last tests
// go through the advert button and through keys and the gamepad.
class CultivateCtrlPanelTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartLevel<Cultivate_Level>(MapType::CultivateZone);
    PanelManager::instance->OpenPanel(PanelType::CultivateCtrlPanel, false);
    Frames(1);
  }
  CultivateCtrlPanel& swords() const { return *PanelManager::instance->Panel<CultivateCtrlPanel>(); }
  engine::ui::Joystick& Stick(Skill s) { return *swords().JoyDic.at(s); }
  // The stick stays deflected until Release, so a following RunSeconds is a hold.
  void Press(Skill s) {
    Stick(s).SetExternalInput({1, 0});
    Frames(1);
  }
  void Release(Skill s) {
    Stick(s).SetExternalInput({});
    Frames(1);
  }
  // The stick is down for a single frame, well short of the hold limit, so the panel takes it for
  // a tap.
  void TapSkill(Skill s) {
    Press(s);
    Release(s);
  }
  int Launches(Skill s) { return swords().launches[s]; }
  // The badge is the text's parent object. Its own active flag is read because the text keeps its
  // last number after the badge is hidden.
  bool BadgeShown(const engine::ui::Text* cd) const { return cd->gameObject().parent()->activeSelf(); }
};

TEST_F(CultivateCtrlPanelTest, TheSkillRecordsGiveEachSwordItsDamageSpeedAndRange) {
  struct Row {
    Skill skill;
    int damage, speed, range;
  };
  // Speed is in shots per second: 1 is the one-second interval of the handgun sword, 12 the rate
  // of the held burst.
  for (const Row& r : {Row{Skill::手枪飞剑, 2, 1, 60}, Row{Skill::霰弹飞剑, 2, 1, 60}, Row{Skill::狙击飞剑, 13, 1, 125},
                       Row{Skill::机枪飞剑, 2, 12, 100}}) {
    const auto record = BattleScreen::For(MapType::CultivateZone)->SwordRecord(r.skill);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->itemName, CultivateSkillName(r.skill));
    EXPECT_EQ(record->damage, r.damage);
    EXPECT_EQ(record->shotSpeed, r.speed);
    EXPECT_EQ(record->shotDis, r.range);
  }
  // The empty skill has no record, so a caller has to be ready for null.
  EXPECT_EQ(swords().SwordRecord(Skill::无), nullptr);
}

TEST_F(CultivateCtrlPanelTest, AHandgunTapFiresOneSwordAndAHoldFiresOnceASecondAfterTheTap) {
  const size_t ready = ObjectPool::instance->ReadyCount(PoolObjType::普攻飞剑);
  TapSkill(Skill::手枪飞剑);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 1);
  EXPECT_EQ(ObjectPool::instance->ReadyCount(PoolObjType::普攻飞剑), ready - 1) << "one sword in flight";
  // This tap falls inside the interval and must be dropped, not queued: the count is still 1 after
  // the wait and the new press below.
  TapSkill(Skill::手枪飞剑);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 1) << "within its one-second interval";
  RunSeconds(1);
  Press(Skill::手枪飞剑);
  // With the frame run by Press the stick has been down for about 0.197 s, just under the 0.2 s
  // that separates a tap from a hold. The next 0.05 s carries it over.
  RunSeconds(0.18);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 1) << "a hold fires only once it is no tap";
  RunSeconds(0.05);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 2);
  // The hold fired at about 0.2 s and repeats each second, at 1.2 s and 2.2 s. The stick has now
  // been down for about 2.25 s, so two more launches make four.
  RunSeconds(2);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 4);
  Release(Skill::手枪飞剑);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 4) << "a release after a hold fires nothing more";
  EXPECT_EQ(swords().nowTouchedShotJoy(), nullptr);
}

TEST_F(CultivateCtrlPanelTest, AHeldBurstFiresItsBudgetAtTwelveASecondThenCoolsDownAndLetsGo) {
  Press(Skill::机枪飞剑);
  // The first 0.2 s only turns the press into a hold. The other 0.5 s at 12 a second gives 6
  // launches, give or take one for frame rounding.
  RunSeconds(0.2 + 0.5);
  EXPECT_NEAR(Launches(Skill::机枪飞剑), 6, 1) << "12 a second";
  // There is time for more launches than the budget allows, so the count stops because the budget
  // is spent.
  RunSeconds(1);
  EXPECT_EQ(Launches(Skill::机枪飞剑), swords().MGSkillMaxSwordNum);
  EXPECT_GT(swords().MG_CDTime, 0);
  EXPECT_TRUE(BadgeShown(swords().MG_CDText));
  EXPECT_FALSE(swords().MG_autoShot());
  EXPECT_EQ(swords().nowTouchedShotJoy(), nullptr) << "the spent burst lets go of its stick";
  // The input is still deflected although the panel has let go of the stick. Neither holding on
  // nor the late release may start another burst.
  RunSeconds(1);
  Release(Skill::机枪飞剑);
  EXPECT_EQ(Launches(Skill::机枪飞剑), swords().MGSkillMaxSwordNum);
}

TEST_F(CultivateCtrlPanelTest, LettingGoOfTheBurstEarlyStartsItsCooldownToo) {
  Press(Skill::机枪飞剑);
  RunSeconds(0.4);
  Release(Skill::机枪飞剑);
  const int fired = Launches(Skill::机枪飞剑);
  EXPECT_GT(fired, 0);
  EXPECT_LT(fired, swords().MGSkillMaxSwordNum);
  // The tolerance covers the frame that Release runs, which may already have counted off a little
  // of the cooldown.
  EXPECT_NEAR(swords().MG_CDTime, swords().MG_FullCDTime, 0.05);
  EXPECT_EQ(swords().MGSkillNowSwordNum, 0) << "the next burst has its whole budget";
}

// A tap each, then a press during the cooldown does nothing; the badge counts
// down in whole seconds, reads "0" as it goes, and the skill works again.
TEST_F(CultivateCtrlPanelTest, ACooldownBadgeCountsDownAndAPressMeanwhileDoesNothing) {
  // Member pointers let the same steps run on each skill's own remaining time, full time and badge
  // text.
  struct Row {
    Skill skill;
    float CultivateCtrlPanel::*left;
    float CultivateCtrlPanel::*full;
    engine::ui::Text* CultivateCtrlPanel::*text;
  };
  for (const Row& r : {Row{Skill::霰弹飞剑, &CultivateCtrlPanel::SG_CDTime, &CultivateCtrlPanel::SG_FullCDTime,
                           &CultivateCtrlPanel::SG_CDText},
                       Row{Skill::狙击飞剑, &CultivateCtrlPanel::RF_CDTime, &CultivateCtrlPanel::RF_FullCDTime,
                           &CultivateCtrlPanel::RF_CDText},
                       Row{Skill::机枪飞剑, &CultivateCtrlPanel::MG_CDTime, &CultivateCtrlPanel::MG_FullCDTime,
                           &CultivateCtrlPanel::MG_CDText}}) {
    SCOPED_TRACE(std::string(CultivateSkillName(r.skill)));
    CultivateCtrlPanel& s = swords();
    const engine::ui::Text* text = s.*r.text;
    const float full = s.*r.full;
    EXPECT_FALSE(BadgeShown(text));
    TapSkill(r.skill);
    // A launch counts one firing, not one sword: the spread skill sends five swords and still
    // counts 1 here.
    EXPECT_EQ(Launches(r.skill), 1);
    EXPECT_TRUE(BadgeShown(text));
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(std::ceil(s.*r.left))));
    Press(r.skill);
    EXPECT_EQ(s.nowTouchedShotJoy(), nullptr) << "a press during the cooldown takes nothing into use";
    Release(r.skill);
    EXPECT_EQ(Launches(r.skill), 1);
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(std::ceil(s.*r.left))));
    // Stops half a second before the end, where rounding up still gives 1. The next 0.55 s passes
    // the end by 0.05 s.
    RunSeconds(s.*r.left - 0.5);
    EXPECT_EQ(text->text, "1");
    RunSeconds(0.55);
    EXPECT_EQ(text->text, "0");
    EXPECT_FALSE(BadgeShown(text));
    TapSkill(r.skill);
    EXPECT_EQ(Launches(r.skill), 2);
    // Waits out the cooldown of the second tap, so nothing is left running when the next skill
    // starts.
    RunSeconds(full + 0.1);
  }
}

TEST_F(CultivateCtrlPanelTest, TakingAnotherStickReleasesTheFirstWithItsReleaseEffect) {
  const size_t ready = ObjectPool::instance->ReadyCount(PoolObjType::技能飞剑);
  Press(Skill::狙击飞剑);
  EXPECT_TRUE(player().snipeReady());
  EXPECT_EQ(player().shotJoy.Get(), &Stick(Skill::狙击飞剑)) << "the held skill aims";
  // The sniper stick is still deflected here, so the panel has to end its use itself, with the
  // same launch and cooldown as a real release.
  Press(Skill::霰弹飞剑);
  EXPECT_EQ(Launches(Skill::狙击飞剑), 1) << "the sniper sword flew as on a release";
  EXPECT_GT(swords().RF_CDTime, 0);
  EXPECT_FALSE(player().snipeReady());
  EXPECT_EQ(swords().nowTouchedShotJoy(), &Stick(Skill::霰弹飞剑));
  EXPECT_EQ(swords().nowDarg, Skill::霰弹飞剑);
  Release(Skill::狙击飞剑);
  EXPECT_EQ(Launches(Skill::狙击飞剑), 1) << "its own release later does nothing";
  Release(Skill::霰弹飞剑);
  EXPECT_EQ(Launches(Skill::霰弹飞剑), 1);
  EXPECT_EQ(ObjectPool::instance->ReadyCount(PoolObjType::技能飞剑), ready - 1 - 5) << "one sniper sword, five spread";
}

TEST_F(CultivateCtrlPanelTest, ADeadDogFiresNothing) {
  player().nowState = CharacterState::死亡;
  TapSkill(Skill::手枪飞剑);
  // The handgun is tapped and the burst held, so both the release path and the hold path are
  // tried.
  Press(Skill::机枪飞剑);
  RunSeconds(1);
  EXPECT_EQ(Launches(Skill::手枪飞剑) + Launches(Skill::机枪飞剑), 0);
}

TEST_F(CultivateCtrlPanelTest, AnInvincibilityAdvertAddsFifteenSecondsToWhatIsLeft) {
  host.QueueAdvertAnswer(true);
  swords().mutekiModeBtn->Click();
  EXPECT_EQ(PanelManager::instance->mainHintPanel->hintText->text, "获得无敌15秒");
  PanelManager::instance->mainHintPanel->CloseMainHintPanel();
  EXPECT_TRUE(player().muteki);
  EXPECT_FALSE(swords().mutekiBtnObjs->activeSelf()) << "the countdown takes the advert's place";
  // 15 - 5.1 leaves 9.9 s, which the label rounds up to 10.
  RunSeconds(5.1);
  EXPECT_EQ(swords().mutekiTimeText->text, "10s");
  swords().MutekiOn(swords().mutekiFullTime, true);  // a revive's worth on top
  // Time is added, not replaced: 9.9 + 15 = 24.9.
  EXPECT_NEAR(swords().mutekiTime, 24.9, 0.01);
  // Leaves about 0.1 s, still shown as 1s and still protecting. The 0.2 s after it crosses the
  // end.
  RunSeconds(24.8);
  EXPECT_EQ(swords().mutekiTimeText->text, "1s");
  EXPECT_TRUE(player().muteki);
  RunSeconds(0.2);
  EXPECT_FALSE(player().muteki);
  EXPECT_TRUE(swords().mutekiBtnObjs->activeSelf());
  host.QueueAdvertAnswer(false);
  swords().mutekiModeBtn->Click();
  EXPECT_FALSE(player().muteki) << "a refused advert gives nothing";
}

// Keys and the gamepad hold the same sticks, so each skill keeps its rule.
TEST_F(CultivateCtrlPanelTest, KeysAndTheGamepadHoldTheSkillSticks) {
  using engine::Input;
  Input::SetKey("d", true);  // walking east: the keys aim that way
  Frames(1);
  // The direction key is up before the skill key goes down, so the weapon angle checked below,
  // near 0 for east, has to outlast the walking input.
  Input::SetKey("d", false);
  Input::SetKey("skill1", true);
  Frames(1);
  Input::SetKey("skill1", false);
  Frames(1);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 1) << "a short press is a tap";
  EXPECT_GT(player().weaponTrans->localEulerZ(), -1);
  EXPECT_LT(player().weaponTrans->localEulerZ(), 1);
  Input::SetKey("skill4", true);
  RunSeconds(1.5);
  EXPECT_EQ(Launches(Skill::机枪飞剑), swords().MGSkillMaxSwordNum) << "held: the whole burst";
  Input::SetKey("skill4", false);
  Frames(1);
  EXPECT_EQ(Launches(Skill::机枪飞剑), swords().MGSkillMaxSwordNum);
  Input::SetButton("lefttrigger", true);
  RunSeconds(0.5);
  EXPECT_TRUE(player().snipeReady()) << "the sniper sword aims while the trigger is held";
  Input::SetButton("lefttrigger", false);
  Frames(1);
  EXPECT_EQ(Launches(Skill::狙击飞剑), 1);
  // A script presses the digit of the controls table, which holds the same stick.
  RunSeconds(2);
  Input::SetKey("1", true);
  Frames(1);
  Input::SetKey("1", false);
  Frames(1);
  EXPECT_EQ(Launches(Skill::手枪飞剑), 2) << "the key 1 is the handgun sword's too";
}

}  // namespace
