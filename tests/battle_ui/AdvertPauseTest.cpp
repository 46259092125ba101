// Adverts stop the fight, and the battle's offers never stack: a death is
// always offered its revive, also when it happens behind an advert.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "battle_ui/CtrlHintPanel.h"
#include "battle_ui/CutdownVedioBtn.h"
#include "battle_ui/GameOverPanel.h"
#include "battle_ui/HudTest.h"
#include "core/MainHintPanel.h"
#include "engine/Time.h"
#include "ui/Button.h"
#include "ui/PointerActions.h"

namespace {

class AdvertPauseTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    PanelManager::instance->Panel<GameOverPanel>()->reviveMutekiTime = 3;
    StartLevel(MapType::DarkZone);
  }
  CtrlHintPanel& hint() const { return *hud().ctrlHintPanel; }
  MainHintPanel& mainHint() const { return *PanelManager::instance->mainHintPanel; }
  bool Shown(const engine::Component& c) const { return c.gameObject().activeInHierarchy(); }
  bool DeathOfferShown() const {
    return Shown(hint()) && (hint().thisType == CtrlHintType::Death || hint().thisType == CtrlHintType::DeathForChicken);
  }
  bool Dead() const { return player().nowState == CharacterState::死亡; }
  void Hit(int damage) { player().Hurt(damage, CharacterType::Enemy); }
  // As a finger would: nothing happens when the button is hidden or covered.
  bool Tap(engine::ui::Button* button) {
    if (!button || !engine::ui::TapAt(button->gameObject(), engine::ui::CenterOf(button->gameObject()))) return false;
    Frames(1);
    return true;
  }
  void BuyInvincibility() {
    host.QueueAdvertAnswer(true);
    ASSERT_TRUE(Tap(hud().mutekiModeBtn));
    mainHint().CloseMainHintPanel();
  }
};

TEST_F(AdvertPauseTest, GameTimeStandsStillWhileAnAdvertShows) {
  BuyInvincibility();
  ASSERT_TRUE(player().muteki);
  host.HoldNextAdvert();
  ASSERT_TRUE(Tap(hud().callMechVideoBtn->thisBtn));
  const float left = hud().mutekiTime;
  const double gameTime = engine::Time::time();
  RunSeconds(30);  // longer than the invincibility bought
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_NEAR(engine::Time::time(), gameTime, 1e-9);
  EXPECT_TRUE(player().muteki) << "invincibility ran out behind the advert";
  EXPECT_FLOAT_EQ(hud().mutekiTime, left);
  host.QueueAdvertAnswer(false);
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_GT(engine::Time::time(), gameTime);
}

TEST_F(AdvertPauseTest, ADeathBehindAnAdvertIsOfferedItsReviveOnceTheAdvertEnds) {
  for (bool granted : {false, true}) {
    SCOPED_TRACE(granted ? "advert granted" : "advert refused");
    player().Revive();
    hud().MutekiOff();
    Frames(1);
    host.HoldNextAdvert();
    ASSERT_TRUE(Tap(hud().mutekiModeBtn));
    Hit(1000000);  // a shot already on its way lands as the advert starts
    ASSERT_TRUE(Dead());
    Frames(5);
    EXPECT_FALSE(Shown(hint())) << "the offer must not hide under the advert";
    host.QueueAdvertAnswer(granted);
    Frames(1);
    EXPECT_TRUE(DeathOfferShown());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    if (Shown(mainHint())) mainHint().CloseMainHintPanel();
    EXPECT_TRUE(DeathOfferShown()) << "closing the invincibility notice must not take the death offer away";
    hint().ClosePanel();
  }
}

TEST_F(AdvertPauseTest, NoOfferReplacesTheDeathOffer) {
  struct Case {
    const char* name;
    bool behindAdvert;
  };
  for (const Case& c : {Case{"shown", false}, Case{"waiting for the advert", true}}) {
    SCOPED_TRACE(c.name);
    player().Revive();
    if (c.behindAdvert) {
      host.HoldNextAdvert();
      GameManager::instance->OpenVideo([] {});
    }
    Hit(1000000);
    hint().OpenPanel(CtrlHintType::CallMech);  // the daily offer's countdown ends
    if (c.behindAdvert) host.QueueAdvertAnswer(false);
    Frames(1);
    EXPECT_TRUE(DeathOfferShown());
    // Nor does the call-mech button buy a mech for the dead.
    const int adverts = host.advertsShown();
    hint().TryGetCallMechReward();
    EXPECT_EQ(host.advertsShown(), adverts);
    hint().ClosePanel();
  }
  // A call-mech offer waiting behind an advert gives way to a death.
  host.HoldNextAdvert();
  GameManager::instance->OpenVideo([] {});
  hint().OpenPanel(CtrlHintType::CallMech);
  hint().OpenPanel(CtrlHintType::Death);
  host.QueueAdvertAnswer(false);
  Frames(1);
  EXPECT_TRUE(DeathOfferShown());
}

// A player tapping the battle's advert buttons in any order, with hits
// landing at any moment, is never dead in the fight's state while the screen
// goes on as if alive, and the battle never stays frozen with nothing shown.
TEST_F(AdvertPauseTest, NoSequenceOfAdvertTapsLeavesADeadPlayerOnTheField) {
  enum Step { kInvincibility, kCallMechBtn, kConfirm, kClose, kGrant, kRefuse, kHold, kHit, kPlay, kNotice, kDailyOffer, kStepCount };
  std::mt19937 rng(15);
  std::uniform_int_distribution<int> pick(0, kStepCount - 1);
  std::uniform_int_distribution<int> damage(10, 400);
  std::string trail;
  for (int i = 0; i < 3000; ++i) {
    const Step step = static_cast<Step>(pick(rng));
    trail += std::to_string(step) + " ";
    switch (step) {
      case kInvincibility: Tap(hud().mutekiModeBtn); break;
      case kCallMechBtn: Tap(hud().callMechVideoBtn ? hud().callMechVideoBtn->thisBtn : nullptr); break;
      case kConfirm: Tap(hint().confrimBtn); break;
      case kClose: Tap(hint().closeBtn); break;
      case kGrant: host.QueueAdvertAnswer(true); Frames(1); break;
      case kRefuse: host.QueueAdvertAnswer(false); Frames(1); break;
      case kHold: host.HoldNextAdvert(); break;
      case kHit: Hit(damage(rng)); break;
      case kPlay: Frames(20); break;
      case kNotice: Tap(mainHint().touchBtn); break;
      case kDailyOffer: hint().OpenPanel(CtrlHintType::CallMech); break;
      case kStepCount: break;
    }
    const bool advert = engine::HostBridge::Current().AdvertShowing();
    const bool lost = PanelManager::instance->nowOpenPanel == PanelType::GameOverPanel;
    ASSERT_TRUE(!Dead() || DeathOfferShown() || hint().DeathOfferPending() || lost)
        << "dead in state, alive on screen after steps: " << trail;
    const bool somethingShown = Shown(hint()) || Shown(mainHint()) || lost;
    ASSERT_TRUE(advert || somethingShown || engine::Time::timeScale() == 1)
        << "frozen with nothing shown after steps: " << trail;
    if (lost) {  // play on in a fresh match
      PanelManager::instance->OpenPanel(PanelType::ControllerPanel, false);
      player().Revive();
      trail.clear();
    }
  }
}

}  // namespace
