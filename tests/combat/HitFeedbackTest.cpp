// The fight's feedback: the frame's combat events, and what HitFeedback makes
// of them (a flash, a floating number, a kill burst), pulled a frame later.
#include <gtest/gtest.h>

#include <string>

#include "combat/CombatEvents.h"
#include "combat/CombatTest.h"
#include "combat/HitFeedback.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace {

// Hits fighters and follows what comes of it: Hurt pushes events, the next frame makes them
// readable through CombatEvents, and HitFeedback turns them into a flash, a number or a burst. The
// tests therefore act, step one frame, look, and then let the effect's time run out to see it end.
// SetUp builds the level first, since HitFeedback is a component of the level's object.
class HitFeedbackTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    MakeLevel({});
    feedback_ = level_->gameObject().GetComponent<HitFeedback>();
    ASSERT_NE(feedback_, nullptr);
  }
  // An enemy far from the player that no test's hits can kill.
  Enemy& Target() {
    Enemy& e = SpawnEnemyAt({30, 30});
    e.HPmax = kSturdy;
    e.SetHP(kSturdy);
    return e;
  }
  // 1,048,576 HP, far more than the blows here take, and a known start from which the HP lost can
  // be worked out.
  static constexpr int kSturdy = 1 << 20;
  // Ask again after each frame: what LastFrame shows is replaced at every Tick.
  std::span<const CombatEvent> Events() const { return CombatEvents::Current()->LastFrame(); }

  HitFeedback* feedback_ = nullptr;
};

TEST(CombatEventsQueue, AFramesEventsAreReadDuringTheNextFrameOnlyAndAFullFrameDropsTheRest) {
  CombatEvents q;
  q.Push({CombatEvent::Kind::Hit, CharacterType::Enemy, 7, {1, 2, 0}, nullptr});
  EXPECT_TRUE(q.LastFrame().empty()) << "pushed events wait for the frame's start";
  // Tick marks the start of a frame: what was pushed before it becomes readable, and what was
  // readable before it is dropped.
  q.Tick(0, 0);
  ASSERT_EQ(q.LastFrame().size(), 1u);
  EXPECT_EQ(q.LastFrame()[0].damage, 7);
  q.Tick(0, 0);
  EXPECT_TRUE(q.LastFrame().empty()) << "an event is shown for one frame";
  // Three more than fit: the first kCapacity are kept, the surplus is only counted in dropped().
  for (std::size_t i = 0; i < CombatEvents::kCapacity + 3; ++i) q.Push({});
  q.Tick(0, 0);
  EXPECT_EQ(q.LastFrame().size(), CombatEvents::kCapacity);
  EXPECT_EQ(q.dropped(), 3u);
}

TEST_F(HitFeedbackTest, AHitIsReportedWithTheHPItTookAndWhereTheVictimStands) {
  Enemy& e = Target();
  e.Hurt(40, CharacterType::Player);
  // Measured from the victim's HP, because the 40 passed to Hurt is the attack's strength and need
  // not equal the HP lost.
  const int taken = kSturdy - e.hp;
  ASSERT_GT(taken, 0);
  const engine::Vector3 at = e.transform().position();
  Frames(1);
  // Exactly one event also means that indexing it below is valid.
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].kind, CombatEvent::Kind::Hit);
  EXPECT_EQ(Events()[0].victim, CharacterType::Enemy);
  EXPECT_EQ(Events()[0].damage, taken);
  EXPECT_EQ(Events()[0].who.Get(), &e);
  EXPECT_FLOAT_EQ(Events()[0].position.x, at.x);
  EXPECT_FLOAT_EQ(Events()[0].position.y, at.y);
}

TEST_F(HitFeedbackTest, AHitFlashesTheFighterThenItsColourComesBack) {
  Enemy& e = Target();
  // Taken before the first hit, while the sprite still has its own colour.
  const engine::Color before = e.bodyRender->color;
  e.Hurt(40, CharacterType::Player);
  Frames(1);
  EXPECT_TRUE(feedback_->Flashing(e));
  EXPECT_EQ(e.bodyRender->color, HitFeedback::def.flashTint);
  // A second hit during the flash must not make the tint the colour to return to.
  e.Hurt(40, CharacterType::Player);
  Frames(1);
  // Twice the flash time, so that the flash restarted by the second hit is over as well.
  world().RunSeconds(HitFeedback::def.flashTime * 2);
  EXPECT_FALSE(feedback_->Flashing(e));
  EXPECT_EQ(e.bodyRender->color, before);
}

TEST_F(HitFeedbackTest, AHitFloatsItsDamageOverTheFighterColouredBySideThenTheNumberGoes) {
  struct Case {
    const char* who;
    CharacterType victim;
    engine::Color color;
  };
  const Case cases[] = {{"an enemy", CharacterType::Enemy, HitFeedback::def.enemyHitColor},
                        {"the player", CharacterType::Player, HitFeedback::def.friendHitColor}};
  // Both cases share one level, so the first number must be gone before the second hit, or the
  // count of one shown number would fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    Character* victim = nullptr;
    int before = 0;
    if (c.victim == CharacterType::Enemy) {
      Enemy& e = Target();
      before = e.hp;
      e.Hurt(40, CharacterType::Player);
      victim = &e;
    } else {
      before = player().hp;
      player().Hurt(10, CharacterType::Enemy);
      victim = &player();
    }
    // Read before the frame is stepped, so the difference is the HP this one hit took.
    const int hpNow = c.victim == CharacterType::Enemy ? static_cast<Enemy*>(victim)->hp : player().hp;
    Frames(1);
    const auto shown = feedback_->NumbersShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text, std::to_string(before - hpNow));
    EXPECT_EQ(shown[0]->color.r, c.color.r);
    EXPECT_GT(shown[0]->transform().position().y, victim->transform().position().y) << "the number sits over the fighter";
    // The extra tenth of a second carries the clock past the exact end of the number's life.
    world().RunSeconds(HitFeedback::def.numberTime + 0.1);
    EXPECT_TRUE(feedback_->NumbersShown().empty());
  }
}

TEST_F(HitFeedbackTest, AHitOnAnInvinciblePlayerShowsNothing) {
  player().muteki = true;
  player().Hurt(10, CharacterType::Enemy);
  Frames(1);
  // No event is pushed at all, so there is nothing for the feedback to draw from.
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(feedback_->NumbersShown().empty());
  EXPECT_FALSE(feedback_->Flashing(player()));
}

TEST_F(HitFeedbackTest, MoreHitsInAFrameThanTheNumbersPoolReuseTheOldestAndMakeNoMore) {
  Enemy& e = Target();
  for (std::size_t i = 0; i < HitFeedback::def.numbers + 10; ++i) e.Hurt(40, CharacterType::Player);
  // Counted before the frame that shows the numbers. An unchanged count afterwards means they came
  // from objects that already existed, though ten more hits arrived than the pool holds.
  const std::size_t children = level_->gameObject().transform().childCount();
  Frames(1);
  EXPECT_EQ(feedback_->NumbersShown().size(), HitFeedback::def.numbers);
  EXPECT_EQ(level_->gameObject().transform().childCount(), children);
}

TEST_F(HitFeedbackTest, AKillIsReportedOnceAndLeavesAShortBurst) {
  Enemy& e = Target();
  // Overrides the sturdy HP so that this blow kills.
  e.SetHP(1);
  e.Hurt(40, CharacterType::Player);
  Frames(1);
  // One blow, two events: the kill comes after the hit, and the burst is drawn for the kill.
  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[1].kind, CombatEvent::Kind::Kill);
  EXPECT_EQ(feedback_->burstsShown(), 1);
  world().RunSeconds(HitFeedback::def.burstTime + 0.1);
  EXPECT_EQ(feedback_->burstsShown(), 0);
}

}  // namespace
