// The kill race on the ChickenZone map: kills and deaths score, the HUD shows
// every change, and the first side to fullScore ends the match exactly there.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/CtrlHintPanel.h"
#include "combat/Chicken_Level.h"
#include "combat/ModeTest.h"
#include "engine/Time.h"
#include "ui/Text.h"

namespace {

// More than any fighter here can survive, so one hit is one death.
constexpr int kLethal = 100000;

class ChickenLevelTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    StandInPanel(PanelType::GameClearPanel);
    screen_.onDeathHint = [this] {
      ++lostOffers_;
      EXPECT_EQ(screen_.deathHints.back(), true) << "the kill race's own offer";
      // The player has been revived before the enemies' point is counted.
      EXPECT_NE(player().nowState, CharacterState::死亡);
      EXPECT_EQ(player().hp, player().EffectiveHPMax());
    };
    chicken_ = LoadLevel<Chicken_Level>(MapName::ChickenZone);
    ASSERT_NE(chicken_, nullptr);
  }
  void TearDown() override {
    ModeTest::TearDown();
  }
  Player& player() { return *chicken_->m_player; }
  // Gathered anew on each call, because a kill changes which enemies are out; don't keep the list
  // across kills.
  std::vector<Enemy*> Enemies() {
    std::vector<Enemy*> all;
    chicken_->enemyInsT->gameObject().GetComponentsInChildren<Enemy>(all);
    return all;
  }
  void KillAnEnemy() {
    Enemies().front()->Hurt(kLethal, CharacterType::Player);
    Frames(1);
  }
  void KillThePlayer() {
    // Cleared before every hit, since a player left invulnerable by a revive would not die and the
    // count of deaths would fall behind.
    player().muteki = false;
    player().Hurt(kLethal, CharacterType::Enemy);
    Frames(1);
  }
  bool Cleared() const { return PanelManager::instance->nowOpenPanel == PanelType::GameClearPanel; }

  Chicken_Level* chicken_ = nullptr;
  // (enemy side, player side), as the HUD shows them.
  std::pair<int, int> Score() const { return {chicken_->enemyScore, chicken_->playerScore}; }
  int lostOffers_ = 0;
};

TEST_F(ChickenLevelTest, StartsAtNilAllWithTheMapsGoalAndItsEnemiesOut) {
  EXPECT_EQ(chicken_->fullScore, 10);
  EXPECT_EQ(chicken_->playerScore, 0);
  EXPECT_EQ(chicken_->enemyScore, 0);
  EXPECT_EQ(Score(), std::make_pair(0, 0));
  EXPECT_EQ(Enemies().size(), static_cast<size_t>(chicken_->enemyInsNum));
  EXPECT_EQ(chicken_->boxInsT->childCount(), 10u);
}

TEST_F(ChickenLevelTest, TheTenthKillExactlyWinsAndEveryKillIsReplacedAtOnce) {
  const size_t out = Enemies().size();
  // With a goal of 10 this makes nine kills, checking after each one that the match is still open.
  // The tenth, after the loop, must be the one that ends it, so a goal reached one too early or
  // too late fails.
  for (int kill = 1; kill < chicken_->fullScore; ++kill) {
    KillAnEnemy();
    EXPECT_EQ(chicken_->playerScore, kill);
    EXPECT_EQ(Score(), std::make_pair(0, kill));
    EXPECT_EQ(Enemies().size(), out) << "a killed enemy comes back at once";
    ASSERT_FALSE(Cleared()) << "cleared after " << kill << " kills";
  }
  KillAnEnemy();
  EXPECT_EQ(chicken_->playerScore, chicken_->fullScore);
  EXPECT_TRUE(Cleared());
  EXPECT_EQ(lostOffers_, 0);
}

TEST_F(ChickenLevelTest, TheTenthDeathExactlyOffersTheLostRaceReviveAfterTheRespawn) {
  // Nine deaths without an offer, then the tenth brings exactly one. The match is not cleared by
  // it: losing the race only opens the offer.
  for (int death = 1; death < chicken_->fullScore; ++death) {
    KillThePlayer();
    EXPECT_EQ(chicken_->enemyScore, death);
    EXPECT_EQ(Score(), std::make_pair(death, 0));
    ASSERT_EQ(lostOffers_, 0) << "offered after " << death << " deaths";
  }
  KillThePlayer();
  EXPECT_EQ(chicken_->enemyScore, chicken_->fullScore);
  EXPECT_EQ(lostOffers_, 1);
  EXPECT_FALSE(Cleared());
}

TEST_F(ChickenLevelTest, TheLostRaceReviveClearsOnlyTheEnemyScore) {
  // Two kills come first so that the player's score is not zero; otherwise wiping both scores
  // would look the same as wiping only the enemies'.
  KillAnEnemy();
  KillAnEnemy();
  for (int death = 0; death < chicken_->fullScore; ++death) KillThePlayer();
  ASSERT_EQ(lostOffers_, 1);
  chicken_->ClearEnemyScore();
  EXPECT_EQ(chicken_->enemyScore, 0);
  EXPECT_EQ(chicken_->playerScore, 2);
  EXPECT_EQ(Score(), std::make_pair(0, 2));
  // The race goes on: another full run of deaths is needed to offer it again.
  for (int death = 1; death < chicken_->fullScore; ++death) KillThePlayer();
  EXPECT_EQ(lostOffers_, 1);
  // Nine deaths after the wipe leave the count of offers at 1; this tenth one raises it to 2.
  KillThePlayer();
  EXPECT_EQ(lostOffers_, 2);
}

TEST_F(ChickenLevelTest, ADeathRespawnsThePlayerAndListedEnemiesForgetIt) {
  // The race's enemies are not listed, so they keep chasing; a listed one lets go.
  Enemy& listed = *Enemies().front();
  Enemy& chasing = *Enemies().back();
  // Put on the list by hand, so the two enemies differ only in being listed when the player dies.
  chicken_->enemysList.push_back(&listed);
  listed.atkTarget = &player().gameObject();
  chasing.atkTarget = &player().gameObject();
  // Moved away from where it started, so that being back at the start point afterwards shows a
  // real respawn.
  player().transform().SetPosition({20, 17});
  KillThePlayer();
  EXPECT_EQ(listed.atkTarget.Get(), nullptr);
  EXPECT_EQ(chasing.atkTarget.Get(), &player().gameObject());
  ASSERT_NE(chicken_->originalPointer, nullptr);
  EXPECT_EQ(player().transform().position(), chicken_->originalPointer->position()) << "back at a start point";
  EXPECT_EQ(player().hp, player().EffectiveHPMax());
}

TEST_F(ChickenLevelTest, AReplayStartsAgainFromNilAll) {
  KillAnEnemy();
  KillThePlayer();
  // Runs on the same level object with 1:1 on the board, so the zeros below come from InitLevel
  // and not from a fresh level.
  chicken_->InitLevel();
  EXPECT_EQ(chicken_->playerScore, 0);
  EXPECT_EQ(chicken_->enemyScore, 0);
  EXPECT_EQ(Score(), std::make_pair(0, 0));
}

// The same race on the battle screen itself: its score texts and the lost-race
// pop-up with the revive that wipes the enemies' points.
class ChickenHudTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    screenToken_.Reset();  // the real battle screen takes the offers
    StandInPanel(PanelType::GameOverPanel);
    hud_ = dynamic_cast<ControllerPanel*>(PanelManager::instance->panelDic.at(PanelType::ControllerPanel));
    ASSERT_NE(hud_, nullptr);
    hud_->gameObject().SetActive(true);  // it draws the score in its own update
    chicken_ = LoadLevel<Chicken_Level>(MapName::ChickenZone);
    ASSERT_NE(chicken_, nullptr);
  }
  void LoseTheRace() {
    Player& p = *chicken_->m_player;
    // No frame is stepped between the hits, so each death must be scored and the player revived
    // within Hurt itself for the next hit to count.
    for (int death = 0; death < chicken_->fullScore; ++death) {
      p.muteki = false;
      p.Hurt(kLethal, CharacterType::Enemy);
    }
  }
  // Enemy side first, as in Score above: one kill and no deaths reads "0:1".
  std::string Shown() const { return hud_->chickenEnemyScore->text + ":" + hud_->chickenPlayerScore->text; }

  ControllerPanel* hud_ = nullptr;
  Chicken_Level* chicken_ = nullptr;
};

TEST_F(ChickenHudTest, TheLostRaceOffersAComebackThatWipesTheEnemiesPoints) {
  std::vector<Enemy*> enemies;
  chicken_->enemyInsT->gameObject().GetComponentsInChildren<Enemy>(enemies);
  enemies.front()->Hurt(kLethal, CharacterType::Player);
  Frames(1);
  EXPECT_EQ(Shown(), "0:1");
  LoseTheRace();
  // The texts are written in the panel's update, so a frame must pass before they show the new
  // score.
  Frames(1);
  EXPECT_EQ(Shown(), "10:1");
  CtrlHintPanel& hint = *hud_->ctrlHintPanel;
  ASSERT_TRUE(hint.gameObject().activeSelf());
  EXPECT_EQ(hint.thisType, CtrlHintType::DeathForChicken);
  EXPECT_EQ(hint.title->text, "撤离失败\n开启逆袭模式！");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The panel is closed before the confirm handler is called, so the revive must work without the
  // panel being open.
  hint.ClosePanel();
  hint.ConfrimBtnEvent();
  EXPECT_EQ(chicken_->enemyScore, 0);
  EXPECT_EQ(chicken_->playerScore, 1);
  Frames(1);
  EXPECT_EQ(Shown(), "0:1");
  EXPECT_TRUE(chicken_->m_player->muteki);
  // Besides the wiped score, the comeback leaves the player invulnerable and wearing this armour.
  EXPECT_EQ(GameManager::instance->loadout.nowUseBodyArmor->itemIndex, 1209);
}

TEST_F(ChickenHudTest, DecliningTheComebackLosesTheMatch) {
  LoseTheRace();
  hud_->ctrlHintPanel->CloseBtnEvent();
  EXPECT_EQ(PanelManager::instance->nowOpenPanel, PanelType::GameOverPanel);
  // Declining leaves the enemies' full score standing; only accepting wipes it.
  EXPECT_EQ(chicken_->enemyScore, chicken_->fullScore);
}

}  // namespace
