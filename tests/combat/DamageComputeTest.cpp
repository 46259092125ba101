// The damage formula, in single precision and truncated.
#include <gtest/gtest.h>

#include "combat/CombatTest.h"
#include "core/RougeRun.h"
#include "core/GameManager.h"

namespace {

// Checks GameManager::DamageCompute against a table of expected results, then inside a RougeZone
// level, where the current RougeRun's values are added on top.
struct DamageCase {
  int damage, defense;
  CharacterType from;
  int expected;
};

// Player rows at zero defense start at 48 and gain 16 per point of damage: 4 gives 64 + 48 = 112,
// 30 gives 480 + 48 = 528.
const DamageCase kOutsideRougeZone[] = {
    {30, 0, CharacterType::Player, 528},   {30, 0, CharacterType::Enemy, 810},
    {30, 10, CharacterType::Player, 316},  {30, 10, CharacterType::Enemy, 486},
    {0, 0, CharacterType::Player, 48},     {100, 25, CharacterType::Enemy, 969},
    {30, 0, CharacterType::Teammate, 528}, {4, 0, CharacterType::Player, 112},
    {5, 3, CharacterType::Enemy, 147},     {30, 0, static_cast<CharacterType>(7), 0},
};

TEST(DamageComputeTest, MatchesTheFormulaOutsideRougeZone) {
  for (const DamageCase& c : kOutsideRougeZone)
    EXPECT_EQ(GameManager::DamageCompute(c.damage, c.defense, c.from), c.expected)
        << c.damage << " vs defense " << c.defense << " from " << static_cast<int>(c.from);
}

class RougeDamageTest : public CombatTest {};

TEST_F(RougeDamageTest, AddsTheRunsBonusesInRougeZoneOnly) {
  RougeRun run;
  run.mapLevel = 3;
  run.playerFinalDamageUp = 7;
  run.teammateFinalDamageUp = 2;
  RougeRun::current = &run;
  LevelPlan plan;
  plan.type = MapType::RougeZone;
  MakeLevel(plan, false);
  // Compared with 810 and 528 outside the zone, the enemy gains 30 at map level 3, the player 7
  // and the teammate 2.
  EXPECT_EQ(GameManager::DamageCompute(30, 0, CharacterType::Enemy), 840);
  EXPECT_EQ(GameManager::DamageCompute(30, 0, CharacterType::Player), 535);
  EXPECT_EQ(GameManager::DamageCompute(30, 0, CharacterType::Teammate), 530);
  // The run stays current, so falling back to 810 shows that the map type decides.
  GameManager::instance->nowMatch.thisMapType = MapType::DarkZone;
  EXPECT_EQ(GameManager::DamageCompute(30, 0, CharacterType::Enemy), 810);
  // The run is a local, so the global pointer must let go of it before the test returns.
  RougeRun::current = nullptr;
}

}  // namespace
