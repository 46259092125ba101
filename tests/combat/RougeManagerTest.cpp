// The rogue run's cards: what each kind does to the player and the squad,
// the draw of three, and the escort pickup.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "combat/RougeTest.h"
#include "combat/VedioPrefab.h"
#include "engine/Log.h"
#include "host/HeadlessHostBridge.h"
#include "host/HostBridge.h"

namespace {

// Cards are looked up by type and applied straight away, bypassing the random draw, so each test
// controls exactly which effects are active.
class RougeManagerTest : public RougeTest {
 protected:
  RougeManager& run() { return *RougeManager::instance; }
  void Use(RougeRewardType type) { run().UseBuffCard(run().GetRougeCardByType(type)); }
};

// One row: the HP and maximum-HP bonus set before the card, then the HP and effective maximum
// expected after it. The effective maximum is the base of 1000 plus the bonus.
struct PlayerCardCase {
  const char* name;
  int hpBefore, hpMaxUpBefore;
  RougeRewardType card;
  int hpAfter, effectiveMaxAfter;
};

// The maximum card adds 100 to both the maximum and the current HP. The heal adds 20% of the
// effective maximum: 950 + 200 = 1150, past the maximum of 1000, and with a bonus of 100 it is 500
// + 220 = 720.
const PlayerCardCase kPlayerCards[] = {
    {"HPMaxAtFullHP", 1000, 0, RougeRewardType::角色生命上限提升, 1100, 1100},
    {"HealHasNoCap", 950, 0, RougeRewardType::角色生命回复, 1150, 1000},
    {"HealCountsTheBonus", 500, 100, RougeRewardType::角色生命回复, 720, 1100},
    {"DamageLeavesHP", 700, 0, RougeRewardType::角色武器伤害提升, 700, 1000},
};

TEST_F(RougeManagerTest, PlayerCardsRaiseHealthWithoutACap) {
  for (const PlayerCardCase& c : kPlayerCards) {
    // The rows share one player and one manager. The reset has to come before the bonus is set,
    // because it puts playerHPMaxUp back to 0.
    run().ResetRougeData();
    run().playerHPMaxUp = c.hpMaxUpBefore;
    player().SetHP(c.hpBefore);
    Use(c.card);
    EXPECT_EQ(player().HP(), c.hpAfter) << c.name;
    EXPECT_EQ(player().EffectiveHPMax(), c.effectiveMaxAfter) << c.name;
  }
}

TEST_F(RougeManagerTest, FireRateAndDamageCardsAddUpForTheirSide) {
  Use(RougeRewardType::角色武器射速提高);
  Use(RougeRewardType::角色武器射速提高);
  Use(RougeRewardType::队友武器射速提高);
  Use(RougeRewardType::角色武器伤害提升);
  Use(RougeRewardType::队友武器伤害提升);
  Use(RougeRewardType::队友武器伤害提升);
  // Two cards add 0.05 each to a ratio of 1. Multiplying them would give 1.1025, which the
  // tolerance is tight enough to reject.
  EXPECT_NEAR(run().playerShotSpeedRatio, 1.1f, 1e-5f);
  EXPECT_NEAR(run().teammateShotSpeedRatio, 1.05f, 1e-5f);
  // The base damage is 528 and each damage card adds a flat 10 for its own side only: one card for
  // the player, two for the teammates.
  EXPECT_EQ(GameManager::DamageCompute(30, 0, CharacterType::Player), 528 + 10);
  EXPECT_EQ(GameManager::DamageCompute(30, 0, CharacterType::Teammate), 528 + 20);
  // The player's cooldown after a shot is its gun's pace over the ratio.
  player().trigger.atkTime = 0;
  player().trigger.ResetAtkTime();
  EXPECT_NEAR(player().trigger.atkTime, player().atkSpeed / 1.1f, 1e-5f);
}

// The maximum card lifts the wounded one from 400 to 500 and the unhurt one from 1000 to 1100. The
// heal is then 20% of the raised maximum, 220 each, and takes the second to 1320, above its own
// maximum.
TEST_F(RougeManagerTest, TeammateCardsReachEveryTeammate) {
  Teammate& a = AddTeammate();
  Teammate& b = AddTeammate();
  a.SetHP(400);
  Use(RougeRewardType::队友生命上限提升);
  EXPECT_EQ(a.HP(), 500);
  EXPECT_EQ(b.HP(), 1100);
  EXPECT_EQ(b.EffectiveHPMax(), 1100);
  Use(RougeRewardType::队友生命回复);
  EXPECT_EQ(a.HP(), 720);
  EXPECT_EQ(b.HP(), 1320);
}

TEST_F(RougeManagerTest, TheSummonCardAddsExactlyThreeTeammates) {
  Use(RougeRewardType::召唤队友);
  // The list and the scene hierarchy are checked separately, since a teammate must be present in
  // both.
  EXPECT_EQ(rouge_->teammatesList.size(), 3u);
  EXPECT_EQ(rouge_->teammateInsT->childCount(), 3u);
}

TEST_F(RougeManagerTest, ThreeCardsAreThreeKindsAndNeverTheSummon) {
  // Collects the kinds over all 300 draws, while the inner set starts empty for each draw and
  // shows duplicates within one hand.
  std::set<RougeRewardType> seen;
  for (int i = 0; i < 300; ++i) {
    const std::vector<RougeRewardCard> cards = run().RandomCards(3);
    ASSERT_EQ(cards.size(), 3u);
    std::set<RougeRewardType> kinds;
    for (const RougeRewardCard& c : cards) {
      kinds.insert(c.rewardType);
      seen.insert(c.rewardType);
      EXPECT_NE(c.rewardType, RougeRewardType::召唤队友);
      EXPECT_FALSE(c.buffName.empty());
    }
    EXPECT_EQ(kinds.size(), 3u);
  }
  EXPECT_EQ(seen.size(), 8u) << "every other kind comes up";
  // Drops earlier messages so that the texts found below must come from the two bad requests.
  engine::Log::ClearCaptured();
  // Only eight kinds can be drawn, so nine distinct cards are impossible: the call logs an error
  // and returns no cards at all instead of a shorter hand.
  EXPECT_TRUE(run().RandomCards(9).empty());
  EXPECT_TRUE(engine::Log::Contains("引用超出"));
  // A type the lookup does not know still returns a card, with a reward of 0, and logs the error.
  EXPECT_EQ(run().GetRougeCardByType(static_cast<RougeRewardType>(42)).rewardNum, 0);
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
}

TEST_F(RougeManagerTest, ResetStartsARunOverAndASecondManagerGoes) {
  Use(RougeRewardType::角色生命上限提升);
  run().mapLevel = 3;
  RougeRun::ResetRougeData();
  EXPECT_EQ(run().mapLevel, 0);
  EXPECT_EQ(run().playerHPMaxUp, 0);
  engine::Log::ClearCaptured();
  RougeManager* first = RougeManager::instance;
  // The newcomer gives way and the first manager stays the instance. The frame that follows lets
  // the second object leave the scene before it is searched for by name.
  engine::GameObject::Create("Second")->AddComponent<RougeManager>();
  Frames(1);
  EXPECT_TRUE(engine::Log::Contains("双重管理器"));
  EXPECT_EQ(RougeManager::instance, first);
  EXPECT_EQ(engine::GameObject::FindGlobal("Second"), nullptr);
}

TEST_F(RougeManagerTest, TheEscortPickupAsksAtEachTouchAndGivesTwoOnAGrant) {
  // Casting to a reference throws if the current host is not the headless one, so the test cannot
  // go on with a host whose answers it does not control.
  auto& host = dynamic_cast<engine::HeadlessHostBridge&>(engine::HostBridge::Current());
  rouge_->InsVedio();
  ASSERT_EQ(rouge_->vedioT->childCount(), rouge_->vedioPoints.size());
  ASSERT_GE(rouge_->vedioPoints.size(), 1u);
  // This pickup has to survive the refused touch, since the same reference is used for the second
  // one. After the grant it is gone, so touch must not be called again.
  engine::Transform& pickup = *rouge_->vedioT->GetChild(0);
  const engine::Vector3 away = PlayerAt();
  // The answer is queued before the player arrives, as arriving triggers the request. Walking away
  // again ends the contact, so the next call counts as a new touch.
  auto touch = [&](bool grant) {
    host.QueueAdvertAnswer(grant);
    player().transform().SetPosition(pickup.position());
    Frames(2);
    player().transform().SetPosition(away);
    Frames(2);
  };
  const int shown = host.advertsShown();
  touch(false);
  EXPECT_EQ(host.advertsShown(), shown + 1);
  EXPECT_TRUE(rouge_->teammatesList.empty());
  touch(true);
  EXPECT_EQ(host.advertsShown(), shown + 2);
  EXPECT_EQ(rouge_->teammatesList.size(), 2u);
  EXPECT_EQ(rouge_->vedioT->childCount(), rouge_->vedioPoints.size() - 1);
}

}  // namespace
