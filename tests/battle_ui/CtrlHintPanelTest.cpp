// The battle screen's pausing offers: their texts, closing, and what a
// granted advert gives.
#include <gtest/gtest.h>

#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/CutdownVedioBtn.h"
#include "battle_ui/GameOverPanel.h"
#include "battle_ui/HudTest.h"
#include "combat/Chicken_Level.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "items/ArmorItemData.h"
#include "core/Balance.h"
#include "core/MainHintPanel.h"
#include "prefs/PlayerPrefs.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

class CtrlHintPanelTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The timings in the tests below rest on these 3 seconds of invincibility after a revive.
    PanelManager::instance->Panel<GameOverPanel>()->reviveMutekiTime = 3;
  }
  CtrlHintPanel& hint() const { return *hud().ctrlHintPanel; }
  bool HintShown() const { return hint().gameObject().activeInHierarchy(); }
  void Die() {
    // Turned off first, so that invincibility still running cannot stand in the way of the hit.
    player().muteki = false;
    player().Hurt(1000000, CharacterType::Enemy);
  }
};

// One row of the table below; the texts are compared whole, line breaks included.
struct OfferTexts {
  CtrlHintType type;
  const char* title;
  const char* hint;
  const char* confirm;
  const char* leftIcon;
};

TEST_F(CtrlHintPanelTest, EachOfferHasItsTextsAndStopsTheBattle) {
  StartLevel();
  const OfferTexts table[] = {
      {CtrlHintType::CallMech, "医疗补给", "恢复大量血量并获得动力机甲", "立即使用", "回复"},
      {CtrlHintType::Death, "撤离失败\n开启逆袭模式！", "复活逆袭并获得满级套装", "立即复活", "复活"},
      {CtrlHintType::DeathForChicken, "撤离失败\n开启逆袭模式！", "清除敌人得分并获得满级套装", "立即复活", "复活"}};
  for (const OfferTexts& t : table) {
    hint().OpenPanel(t.type);
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(hint().title->text, t.title);
    EXPECT_EQ(hint().hintText->text, t.hint);
    EXPECT_EQ(hint().confrimBtnText->text, t.confirm);
    EXPECT_EQ(hint().leftIconText->text, t.leftIcon);
    // Closing between rows gives the next offer a running clock, so its check for a time scale of
    // 0 proves that it stopped the battle itself.
    hint().ClosePanel();
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
  }
  // An unknown offer still stops the battle, with the texts it had.
  engine::Log::ClearCaptured();
  hint().OpenPanel(static_cast<CtrlHintType>(7));
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  // This is the text of the table's last row, left over because the unknown type sets none.
  // Reordering the rows so that CallMech comes last would change what is expected here.
  EXPECT_EQ(hint().confrimBtnText->text, "立即复活");
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(CtrlHintPanelTest, DecliningTheDeathOfferLosesTheMatchDecliningTheMechResumes) {
  StartLevel();
  hint().OpenPanel(CtrlHintType::CallMech);
  hint().closeBtn->Click();
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::ControllerPanel);
  for (CtrlHintType death : {CtrlHintType::Death, CtrlHintType::DeathForChicken}) {
    // The first declined death leaves GameOverPanel open. Without going back to the battle panel,
    // the second pass would succeed even if its click did nothing.
    PanelManager::instance->OpenPanel(PanelType::ControllerPanel, true);
    hint().OpenPanel(death);
    hint().closeBtn->Click();
    EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::GameOverPanel);
  }
}

TEST_F(CtrlHintPanelTest, DyingOffersARevivePaidForByAnAdvert) {
  StartLevel(MapType::DarkZone);
  Die();
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(hint().thisType, CtrlHintType::Death);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // Refused: the offer stays and the battle stays stopped.
  host.QueueAdvertAnswer(false);
  hint().confrimBtn->Click();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(player().nowState, CharacterState::死亡);
  // The answer is queued before the click because the results are checked straight after it, with
  // no frame run in between.
  host.QueueAdvertAnswer(true);
  hint().confrimBtn->Click();
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(player().HP(), player().def.HPMax);
  EXPECT_EQ(player().nowState, CharacterState::无);
  EXPECT_EQ(gm().loadout.nowUseBodyArmor->itemIndex, Balance::kReviveArmorIndex);
  EXPECT_NE(engine::PlayerPrefs::GetString("BPData").find("1209"), std::string::npos);  // saved
  EXPECT_TRUE(player().muteki);
  // 2.8 s and then 0.4 s more lie on either side of the 3 s set in SetUp: still invincible at 2.8,
  // no longer at 3.2.
  RunSeconds(2.8);
  EXPECT_TRUE(player().muteki);
  RunSeconds(0.4);
  EXPECT_FALSE(player().muteki);
}

TEST_F(CtrlHintPanelTest, LosingTheKillRaceOffersAReviveThatClearsTheEnemyScore) {
  Chicken_Level* race = StartLevel<Chicken_Level>(MapType::ChickenZone);
  // A score other than 0 shows that the revive clears only the enemy's points.
  race->playerScore = 4;
  // One point short, so the single death below fills the enemy's score and brings the kill race
  // offer instead of the plain one.
  race->enemyScore = race->fullScore - 1;
  Die();  // the enemies' winning point
  ASSERT_TRUE(HintShown());
  EXPECT_EQ(hint().thisType, CtrlHintType::DeathForChicken);
  // The score text is read after a frame has run, and again after the revive.
  Frames(1);
  EXPECT_EQ(hud().chickenEnemyScore->text, std::to_string(race->fullScore));
  RunSeconds(3);  // the battle stands still: the respawn's 2 s of invincibility wait
  host.QueueAdvertAnswer(true);
  hint().confrimBtn->Click();
  EXPECT_EQ(race->enemyScore, 0);
  EXPECT_EQ(race->playerScore, 4);
  EXPECT_EQ(gm().loadout.nowUseBodyArmor->itemIndex, Balance::kReviveArmorIndex);
  EXPECT_FLOAT_EQ(hud().mutekiTime, 2 + 3);  // and the revive's add to them
  Frames(1);
  EXPECT_EQ(hud().chickenEnemyScore->text, "0");
  EXPECT_EQ(hud().chickenPlayerScore->text, "4");
  // The 5 s total is bracketed in the same way: still on after 4.8 s, gone after 5.2 s.
  RunSeconds(4.8);
  EXPECT_TRUE(player().muteki);
  RunSeconds(0.4);
  EXPECT_FALSE(player().muteki);
}

// The offer is opened by hand, without a death, on a map that is not the kill race. The armour is
// still given, but the extra invincibility is not.
TEST_F(CtrlHintPanelTest, TheKillRaceReviveElsewhereOnlyRevives) {
  StartLevel(MapType::SchoolZone);
  hint().OpenPanel(CtrlHintType::DeathForChicken);
  host.QueueAdvertAnswer(true);
  hint().confrimBtn->Click();
  EXPECT_EQ(gm().loadout.nowUseBodyArmor->itemIndex, Balance::kReviveArmorIndex);
  EXPECT_FALSE(player().muteki);
}

TEST_F(CtrlHintPanelTest, TheCallMechButtonGivesTheMechForAnAdvert) {
  StartLevel();
  // Lowered first, so that full health afterwards can only come from the reward.
  player().SetHP(300);
  host.QueueAdvertAnswer(true);
  hud().callMechVideoBtn->thisBtn->Click();
  EXPECT_TRUE(player().inVideoMode);
  EXPECT_EQ(player().HP(), player().def.HPMax);
  // The reward itself is checked right after the click, but the countdown on the screen is checked
  // only once a frame has run.
  Frames(1);
  EXPECT_TRUE(hud().callMechCutDownObj->activeInHierarchy());
  EXPECT_EQ(PanelManager::instance->mainHintPanel->hintText->text, "恢复100%血量，获得机甲！");
  // The notice is closed before time runs on, since the countdown below has to move.
  PanelManager::instance->mainHintPanel->CloseMainHintPanel();
  RunSeconds(1.5);
  EXPECT_EQ(hud().callMechCutDownText->text, "179s");
}

}  // namespace
