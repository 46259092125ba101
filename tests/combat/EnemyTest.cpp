// Enemies: what they carry, their cadence and reloads, whom they chase, and
// the container they leave.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "combat/CharacterLook.h"
#include "combat/CombatTest.h"
#include "combat/RewardBox.h"
#include "combat/ShotAnim.h"
#include "engine/Random.h"
#include "items/ArmorItemData.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "render/SpriteRenderer.h"

namespace {

// Spawns enemies in a level and watches them through their public state, either at once or after
// stepping frames. Tests that need a particular weapon draw enemies through EnemyWithGun, while
// the others take whatever SpawnEnemyAt rolls. MakeLevel has to come before any spawn, and
// settings that steer the roll, such as the match difficulty, before MakeLevel.
class EnemyTest : public CombatTest {
 protected:
  // An enemy far from the player, re-rolled until its gun passes the test.
  template <class Pred>
  Enemy& EnemyWithGun(Pred pred) {
    // Seeding before each spawn makes the draw repeatable: the same seed gives the same enemy on
    // each run, so a test does not pass or fail by luck.
    for (uint32_t seed = 1; seed < 500; ++seed) {
      engine::Random::InitState(seed);
      Enemy& e = SpawnEnemyAt({40, 40});
      if (pred(*e.useWeapon)) return e;
      // Rejected enemies go at once, so only the accepted one is left in the level.
      engine::DestroyImmediate(&e.gameObject());
    }
    ADD_FAILURE() << "no enemy drew such a gun";
    // A reference has to be returned even after the failure is recorded, so the caller goes on
    // with an enemy of any gun.
    return SpawnEnemyAt({40, 40});
  }
};

TEST_F(EnemyTest, ADarkZoneEnemyCarriesGunArmourAmmunitionAndOneExchangeItemAllWorn) {
  MakeLevel({});
  // The loadout is rolled at random, so one enemy proves little; thirty give the ranges and the
  // filter a fair trial.
  for (int round = 0; round < 30; ++round) {
    Enemy& e = SpawnEnemyAt({40, 40});
    ASSERT_EQ(e.backpackForDie.size(), 5u);
    EXPECT_TRUE(IsGunType(e.backpackForDie[0]->itemType));
    EXPECT_EQ(e.backpackForDie[0], e.useWeapon);
    EXPECT_EQ(e.backpackForDie[1]->itemType, ItemType::防弹头盔);
    EXPECT_EQ(e.backpackForDie[2]->itemType, ItemType::防弹衣);
    EXPECT_EQ(e.backpackForDie[3]->itemType, ItemType::子弹);
    EXPECT_EQ(e.backpackForDie[4]->itemType, ItemType::换金道具);
    // The item table's entry holds the full durability; the carried gun is a worn record of it.
    const int fullGun = ItemDicManager::instance->GetGunByIndex(e.useWeapon->itemIndex)->durability;
    // Both bounds are truncated to whole points: for a full durability of 50, 0.15 gives 7.5 and
    // so a lower bound of 7.
    EXPECT_GE(e.useWeapon->durability, static_cast<int>(0.15f * fullGun));
    EXPECT_LE(e.useWeapon->durability, static_cast<int>(0.3f * fullGun));
    for (int i : {1, 2}) {
      EXPECT_GE(e.backpackForDie[i]->durability, static_cast<int>(0.05f * ArmorItemData::kFullDurability));
      EXPECT_LE(e.backpackForDie[i]->durability, static_cast<int>(0.3f * ArmorItemData::kFullDurability));
    }
    const auto& filter = ItemDicManager::instance->darkLevelNormalFilter->filterIndexs;
    for (const auto& item : e.backpackForDie) {
      if (item->itemType == ItemType::子弹) continue;  // ammunition follows the gun, not the filter
      EXPECT_NE(std::find(filter.begin(), filter.end(), item->itemIndex), filter.end()) << item->itemIndex;
    }
    engine::DestroyImmediate(&e.gameObject());
  }
}

// Enemies wear the dog's default skin, as the player does at first: only their
// tint tells them apart on screen.
TEST_F(EnemyTest, AnEnemyInThePlayersSkinIsTintedApart) {
  MakeLevel({});
  Enemy& e = SpawnEnemyAt({40, 40});
  ASSERT_NE(e.characterSprite, nullptr);
  ASSERT_NE(player().bodyRender, nullptr);
  EXPECT_EQ(e.characterSprite->sprite->path, "DogSkin/修狗");
  EXPECT_EQ(player().bodyRender->sprite->path, "DogSkin/修狗");
  EXPECT_NE(e.characterSprite->color, player().bodyRender->color);
}

TEST_F(EnemyTest, WithAThirtyRoundGunItReloadsAfterEveryFifteenShots) {
  MakeLevel({});
  Enemy& e = EnemyWithGun([](const GunItemData& g) { return g.saveBulletsNum == 30 && g.itemType != ItemType::狙击枪; });
  EXPECT_EQ(e.loadIntervalNum, 15);
  // Standing still three units away keeps the player in reach for the whole run, and muteki keeps
  // the player alive under the fire.
  e.moveSpeed = 0;
  e.transform().SetPosition(player().transform().position() + engine::Vector3{3, 0, 0});
  player().muteki = true;
  int reloads = 0, shots = 0;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    const float before = e.haveShotNum;
    // The state before the frame is kept so that a reload is counted once, on the frame it begins,
    // and not on each frame it lasts.
    const bool reloading = e.nowState == CharacterState::换弹;
    Frames(1);
    // The shot that starts a reload sets haveShotNum back to 0 instead of raising it, so it is not
    // counted here.
    if (e.haveShotNum == before + 1) ++shots;
    if (!reloading && e.nowState == CharacterState::换弹) {
      ++reloads;
      EXPECT_EQ(before, 14) << "reload " << reloads;  // the fifteenth shot starts it
      EXPECT_EQ(e.haveShotNum, 0);
    }
  }
  EXPECT_GE(reloads, 2);
  // Two full rounds of fifteen show up as 2 * 14 = 28, since each fifteenth shot goes uncounted
  // above.
  EXPECT_GE(shots, 28);
}

TEST_F(EnemyTest, ASniperEnemyFiresEveryOnePointTwoSeconds) {
  // Set before the level is made and the enemies are drawn, or no seed would yield a sniper.
  GameManager::instance->nowMatch.diff = DarkLevelDiff::Hard;  // snipers come only at Hard
  MakeLevel({});
  Enemy& e = EnemyWithGun([](const GunItemData& g) { return g.itemType == ItemType::狙击枪; });
  EXPECT_FLOAT_EQ(e.atkInterval, 1.2f);
}

TEST_F(EnemyTest, AnEnemyShotFromBeyondItsSightTurnsOnThePlayer) {
  MakeLevel({});
  Enemy& e = SpawnEnemyAt({30, 0});
  // A few frames without a target prove that 30 units is out of sight, so the target found next
  // comes from the hit.
  Frames(5);
  EXPECT_FALSE(e.atkTarget);
  e.Hurt(1, CharacterType::Player);
  // Checked with no frame in between: Hurt itself sets the target.
  EXPECT_EQ(e.atkTarget.Get(), &player().gameObject());
  const engine::Vector3 before = e.transform().position();
  Frames(30);
  EXPECT_LT(engine::Vector3::Distance(e.transform().position(), player().transform().position()),
            engine::Vector3::Distance(before, player().transform().position()));
}

TEST_F(EnemyTest, AVersionTwoEnemyNeverMovesButStillAimsAndFires) {
  LevelPlan plan;
  plan.version = LevelVersion::Version2;
  // The one enemy comes from the plan's point, not from SpawnEnemyAt, so it goes through the
  // level's own Version2 set-up.
  plan.enemyPoints = {{5, 0}};
  MakeLevel(plan);
  ASSERT_EQ(level_->insEnemyPoints.size(), 1u);
  Enemy& e = *level_->enemyInsT->GetChild(0)->gameObject().GetComponent<Enemy>();
  EXPECT_EQ(e.moveSpeed, 0);
  const engine::Vector3 at = e.transform().position();
  Frames(120);
  EXPECT_EQ(e.transform().position(), at);
  // Lost HP is the proof that it fired and hit.
  EXPECT_LT(player().hp, player().def.HPMax);
  // The angle may come out as 180 or -180, which are the same direction, hence the absolute value.
  EXPECT_NEAR(std::fabs(e.shotJoyAngle), 180, 1);  // the player is to its left
  ASSERT_NE(e.look, nullptr);
  EXPECT_FALSE(e.look->facingRight());  // and it faces that way, standing
  EXPECT_EQ(e.look->walkFrame(), 0);
}

TEST_F(EnemyTest, AKilledEnemyLeavesAContainerWithExactlyWhatItCarried) {
  MakeLevel({});
  Enemy& e = SpawnEnemyAt({12, 7});
  // Copied before the hit, because the enemy is gone once the frame has run.
  const ItemList carried = e.backpackForDie;
  e.Hurt(100000, CharacterType::Player);
  Frames(1);
  ASSERT_EQ(level_->boxInsT->childCount(), 1u);
  RewardBox& box = *level_->boxInsT->GetChild(0)->gameObject().GetComponent<RewardBox>();
  EXPECT_EQ(box.boxType, BoxType::EnemyBox);
  EXPECT_EQ(box.saveItems, carried);  // the same records, in the same order
  EXPECT_EQ(box.transform().position(), (engine::Vector3{12, 7, 0}));
  EXPECT_EQ(level_->enemyInsT->childCount(), 0u);
}

}  // namespace
