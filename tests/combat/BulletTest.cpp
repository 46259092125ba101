// Bullets in flight: reach, the knife, and who a shot hurts.
#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/CombatTest.h"
#include "combat/ObjectPool.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "render/SpriteRenderer.h"

namespace {

class BulletTest : public CombatTest {
 protected:
  // The spot object only marks where the bullet leaves the pool. What comes back has no gun data
  // for this shot yet, so each test calls InitBullet before it steps a frame.
  Bullet& Take(engine::Vector2 at) {
    engine::GameObject* spot = engine::GameObject::Create("Spot");
    spot->transform().SetPosition(at);
    return *dynamic_cast<Bullet*>(ObjectPool::instance->SpawnFromPool(PoolObjType::子弹, spot->transform(), false));
  }
  // How far the bullet flies before it is back in the pool.
  float Flight(Bullet& b) {
    // The position is read before each frame, so the frame that sends the bullet back is not
    // measured and the result can be up to one step, moveSpeed / 60, short. That is why the
    // callers allow about one step. The cap of 600 frames ends the loop if the bullet never goes
    // back.
    const engine::Vector3 from = b.transform().position();
    engine::Vector3 last = from;
    for (int i = 0; i < 600 && b.gameObject().activeSelf(); ++i) {
      last = b.transform().position();
      Frames(1);
    }
    return engine::Vector3::Distance(from, last);
  }
};

TEST_F(BulletTest, SniperAndRifleRoundsOfTheSameReachFlyTheSameDistanceAtDifferentSpeeds) {
  MakeLevel({});
  // Both guns are copies, so setting shotDis below leaves the shared item data as it was for other
  // tests.
  GunItemData rifle = *ItemDicManager::instance->GetGunByIndex(101);
  GunItemData sniper = *ItemDicManager::instance->GetGunByIndex(401);
  rifle.shotDis = sniper.shotDis = 100;
  Bullet& a = Take({0, 50});
  a.InitBullet(rifle, CharacterType::Player, {}, {1, 0, 0}, nullptr, false);
  const float reach = a.def.shotDisRatio * 100;
  // Kept by value: once its flight ends the first bullet is back in the pool, and the next Take
  // may hand out the same object.
  const float rifleSpeed = a.moveSpeed;
  EXPECT_FLOAT_EQ(a.aliveTime * a.moveSpeed, reach);
  // The last frame's step is taken too, as the time runs out.
  EXPECT_NEAR(Flight(a), reach, 1.01f * a.moveSpeed / 60);
  Bullet& b = Take({0, 60});
  b.InitBullet(sniper, CharacterType::Player, {}, {1, 0, 0}, nullptr, false);
  EXPECT_GT(b.moveSpeed, rifleSpeed);
  EXPECT_FLOAT_EQ(b.aliveTime * b.moveSpeed, reach);
  EXPECT_NEAR(Flight(b), reach, 1.01f * b.moveSpeed / 60);
}

TEST_F(BulletTest, AKnifeSwingReachesSixtyThreeHundredthsAndAlwaysHitsForThirty) {
  MakeLevel({});
  GunItemData strong = *ItemDicManager::instance->GetGunByIndex(405);
  engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
  Bullet& knife = Take({0, 0});
  knife.InitBullet(strong, CharacterType::Player, {}, {1, 0, 0}, &muzzle->transform(), true);
  EXPECT_EQ(knife.hitDamage, 30);
  EXPECT_EQ(knife.transform().parent(), &muzzle->transform());
  EXPECT_FALSE(knife.thisSprite->enabled());
  EXPECT_NEAR(knife.aliveTime * knife.moveSpeed, 0.63f, 1e-5f);
  // The tolerance is one frame's step at 6.3 units a second, 0.105 units.
  EXPECT_NEAR(Flight(knife), 0.63f, 6.3f / 60);
}

TEST_F(BulletTest, OurShotsHurtEnemiesAndStopWhileEnemyShotsPassThroughEnemies) {
  MakeLevel({});
  Enemy& target = SpawnEnemyAt({20, 0});
  // Standing still at x = 20, the enemy is 2 units ahead of both shots.
  target.moveSpeed = 0;
  const GunItemData rifle = *ItemDicManager::instance->GetGunByIndex(101);

  Bullet& stray = Take({18, 0});
  stray.InitBullet(rifle, CharacterType::Enemy, {}, {1, 0, 0}, nullptr, false);
  Frames(20);
  EXPECT_EQ(target.hp, target.HPmax);
  EXPECT_FALSE(stray.gameObject().activeSelf());  // ran out of time, not stopped

  Bullet& ours = Take({18, 0});
  ours.InitBullet(rifle, CharacterType::Player, {}, {1, 0, 0}, nullptr, false);
  Frames(10);
  // The expected loss comes from the game's own formula and data, so a change of the rifle's
  // damage or the enemy's defense does not break the test.
  EXPECT_EQ(target.hp, target.HPmax - GameManager::DamageCompute(rifle.damage, target.defense, CharacterType::Player));
  EXPECT_FALSE(ours.gameObject().activeSelf());
  EXPECT_EQ(target.atkTarget.Get(), &player().gameObject());  // shot by the player: it turns on the player
}

TEST_F(BulletTest, EnemyShotsStopAtTheFirstWall) {
  MakeLevel({});
  AddWall({5, 30}, {1, 4});
  Bullet& b = Take({3, 30});
  b.InitBullet(*ItemDicManager::instance->GetGunByIndex(401), CharacterType::Enemy, {}, {1, 0, 0}, nullptr, false);
  // The wall is 1 wide around x = 5, so its near face is at 4.5, 1.5 units from the start. A limit
  // of 2.0 leaves half a unit for the bullet's size and step.
  EXPECT_LT(Flight(b), 2.0f);
}

}  // namespace
