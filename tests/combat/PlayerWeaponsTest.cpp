// The player's arms: reloads from the stock, the fire stick's cadence by gun
// kind, shotgun spreads, wear and broken guns, and no new objects from firing.
#include <gtest/gtest.h>

#include <set>

#include "combat/Bullet.h"
#include "combat/CombatPrefabs.h"
#include "combat/CombatTest.h"
#include "combat/ObjectPool.h"
#include "combat/ShotAnim.h"
#include "combat/SpreadDraw.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "items/ItemDicManager.h"
#include "render/TextRenderer.h"

namespace {

// Equips catalogue guns, fires and reloads them, and reads magazines, stocks, durability and hints
// to see what each action cost. Hold puts a gun into its slot and in hand. Shots are then fired
// either through trigger events with frames running, where press time and cadence matter, or by
// calling ShotBullet with trigger.atkTime set to zero, which skips the cooldown. Pool counts show
// how many bullets a shot takes and that steady fire creates nothing new.
class PlayerWeaponsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    MakeLevel({});
  }
  GameManager& gm() { return *GameManager::instance; }
  // Equips a catalogue gun in a slot and takes it in hand.
  void Hold(NowUseWeaponType slot, int gunIndex) {
    // The loadout has to be written before ChangeGun, which is told only the slot and takes the
    // gun from there. A slot without a branch here keeps what it had.
    auto gun = ItemDicManager::instance->GetGunByIndex(gunIndex);
    if (slot == NowUseWeaponType::主武器) gm().loadout.nowUseMainWeapon = gun;
    if (slot == NowUseWeaponType::副武器) gm().loadout.nowUseSupWeapon = gun;
    if (slot == NowUseWeaponType::手枪) gm().loadout.nowUseHandGun = gun;
    player().ChangeGun(slot);
  }
  // Shots fired during the next seconds, with a magazine that never runs dry.
  std::vector<double> ShotTimes(double seconds) {
    std::vector<double> times;
    for (double until = engine::Time::time() + seconds; engine::Time::time() < until;) {
      // Refilled before every frame, so any value below 100 afterwards means a shot in that frame.
      // Only the main slot is watched, so the gun must be held there.
      player().mainWeaponBulletNum = 100;
      Frames(1);
      if (player().mainWeaponBulletNum < 100) times.push_back(engine::Time::time());
    }
    return times;
  }
  std::string Hint() { return player().hintText->gameObject().activeSelf() ? player().hintText->text : ""; }
};

// Rounds before and after a reload. Magazine plus stock is the same on both sides of each case,
// since a reload only moves rounds.
struct ReloadCase {
  int magazine, stock;
  int expectedMagazine, expectedStock;
};

TEST_F(PlayerWeaponsTest, ReloadReturnsTheMagazineFirstThenTakesAFullOneIfThereIsOne) {
  const ReloadCase cases[] = {
      {12, 10, 22, 0},   // rifle of 30: the 12 go back, then 22 come out
      {30, 0, 30, 0},    // full magazine, empty stock: unchanged
      {0, 100, 30, 70},  // the starting kit
      {5, 40, 30, 15},
      {29, 1, 30, 0},
  };
  Hold(NowUseWeaponType::主武器, 101);
  for (const ReloadCase& c : cases) {
    player().mainWeaponBulletNum = c.magazine;
    gm().loadout.ARBulletNum = c.stock;
    player().LoadBullet(NowUseWeaponType::主武器, gm().loadout.nowUseMainWeapon, false);
    EXPECT_EQ(player().mainWeaponBulletNum, c.expectedMagazine) << c.magazine << "+" << c.stock;
    EXPECT_EQ(gm().loadout.ARBulletNum, c.expectedStock) << c.magazine << "+" << c.stock;
  }
}

TEST_F(PlayerWeaponsTest, ReloadingTheSecondarySlotTouchesOnlyItsMagazineAndCalibre) {
  Hold(NowUseWeaponType::副武器, 501);  // carbine, 5.56, 20 rounds
  // The 7 rounds here and the 50 in the other stock are there to be left alone: a reload that
  // picked the wrong slot or calibre would change them. The right stock drops from 50 to 30 for a
  // magazine of 20.
  player().mainWeaponBulletNum = 7;
  gm().loadout.ARBulletNum = 50;
  gm().loadout.SMGBulletNum = 50;
  player().LoadBullet(NowUseWeaponType::副武器, gm().loadout.nowUseSupWeapon, false);
  EXPECT_EQ(player().supWeaponBulletNum, 20);
  EXPECT_EQ(gm().loadout.SMGBulletNum, 30);
  EXPECT_EQ(player().mainWeaponBulletNum, 7);
  EXPECT_EQ(gm().loadout.ARBulletNum, 50);
}

TEST_F(PlayerWeaponsTest, ReloadingWithNothingAnywhereHintsUnlessSilent) {
  Hold(NowUseWeaponType::手枪, 301);
  gm().loadout.HGBulletNum = 0;
  // The last argument is the silent flag: the same failed reload gives no hint with true and one
  // with false.
  player().LoadBullet(NowUseWeaponType::手枪, gm().loadout.nowUseHandGun, true);
  EXPECT_EQ(Hint(), "");
  player().LoadBullet(NowUseWeaponType::手枪, gm().loadout.nowUseHandGun, false);
  EXPECT_EQ(Hint(), "   弹药不足！");
  EXPECT_EQ(player().handGunBulletNum, 0);
}

TEST_F(PlayerWeaponsTest, AHandgunCannotBeHeldInALongGunSlot) {
  gm().loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(301);
  player().ChangeGun(NowUseWeaponType::主武器);
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  // The gun stays in the loadout slot but is not taken in hand.
  EXPECT_NE(player().nowUseGun, gm().loadout.nowUseMainWeapon);
}

TEST_F(PlayerWeaponsTest, ATapFiresExactlyOneShot) {
  Hold(NowUseWeaponType::主武器, 101);
  player().mainWeaponBulletNum = 30;
  player().trigger.EventTriggerDown();
  // Five frames are about 0.08 seconds, well under the tap limit, so the press counts as a tap.
  // The thirty frames after the release would reveal a second shot.
  Frames(5);
  player().trigger.EventTriggerUp();
  Frames(30);
  EXPECT_EQ(player().mainWeaponBulletNum, 29);
}

TEST_F(PlayerWeaponsTest, HoldingFiresFromAFifthOfASecondOnAtTheGunsCadence) {
  Hold(NowUseWeaponType::主武器, 602);  // SMG: 10 shots a second, atkSpeed 0.1
  ASSERT_FLOAT_EQ(player().atkSpeed, 0.1f);
  const double pressed = engine::Time::time();
  player().trigger.EventTriggerDown();
  const std::vector<double> times = ShotTimes(1.2);
  // Firing starts about 0.2 seconds in, which leaves one second at ten shots a second. Nine allows
  // for the loss of a shot at the edges.
  ASSERT_GE(times.size(), 9u);
  EXPECT_GT(times.front() - pressed, ShotTrigger::kTapTime);
  // The first shot can land up to two frames after the limit, since time advances in whole frames;
  // the tiny extra absorbs rounding.
  EXPECT_LT(times.front() - pressed, ShotTrigger::kTapTime + 2 * engine::Time::kFixedFrame + 1e-6);
  for (size_t i = 1; i < times.size(); ++i)
    EXPECT_NEAR(times[i] - times[i - 1], 0.1, engine::Time::kFixedFrame + 1e-6) << "shot " << i;
  player().trigger.EventTriggerUp();
  EXPECT_TRUE(ShotTimes(0.5).empty());  // a long hold fires nothing more on release
}

TEST_F(PlayerWeaponsTest, ASniperFiresOnlyOnReleaseAndOnlyOnceTheCooldownIsOver) {
  Hold(NowUseWeaponType::主武器, 401);  // one shot a second
  player().mainWeaponBulletNum = 5;
  player().trigger.EventTriggerDown();
  EXPECT_TRUE(player().snipeReady());
  Frames(60);
  // A full second of holding costs no round: for this gun the press only starts the aiming.
  EXPECT_EQ(player().mainWeaponBulletNum, 5);
  player().trigger.EventTriggerUp();
  // Checked without running a frame, so the shot has to leave inside EventTriggerUp itself.
  EXPECT_EQ(player().mainWeaponBulletNum, 4);
  EXPECT_FALSE(player().snipeReady());
  player().trigger.EventTriggerDown();
  // Ten frames are about 0.17 seconds, far less than the one-second cooldown since the shot, so
  // this release must not fire.
  Frames(10);
  player().trigger.EventTriggerUp();
  EXPECT_EQ(player().mainWeaponBulletNum, 4);
}

TEST_F(PlayerWeaponsTest, DuringTheCooldownFiringDoesNothingNotEvenTheEmptyHint) {
  Hold(NowUseWeaponType::主武器, 101);
  player().mainWeaponBulletNum = 0;
  // atkTime is the cooldown still to run. While it is above zero ShotBullet stops before it looks
  // at the magazine, so the empty hint appears only once it is zero.
  player().trigger.atkTime = 0.5f;
  player().ShotBullet();
  EXPECT_EQ(Hint(), "");
  player().trigger.atkTime = 0;
  player().ShotBullet();
  EXPECT_EQ(Hint(), "   弹匣子弹不足!");
}

TEST_F(PlayerWeaponsTest, ShotgunsFireFiveDistinctPelletsFromTheirSlotsShareOfTheSpread) {
  const std::vector<float>& spread = CombatPrefabs::SG_RangeList();
  ASSERT_GE(spread.size(), 9u);
  for (NowUseWeaponType slot : {NowUseWeaponType::主武器, NowUseWeaponType::副武器}) {
    Hold(slot, 201);
    // Both magazines are filled because the loop fires from each slot in turn.
    player().mainWeaponBulletNum = player().supWeaponBulletNum = 5;
    const size_t ready = ObjectPool::instance->ReadyCount(PoolObjType::子弹);
    player().ShotBullet();
    player().trigger.atkTime = 0;
    // No frame runs between the two counts, so no pellet can have come back and the difference is
    // exactly what the shot took.
    EXPECT_EQ(ready - ObjectPool::instance->ReadyCount(PoolObjType::子弹), 5u);
  }
  // The draw itself: five different entries among the first `from`.
  for (int from : {7, 8}) {
    // The draw is random, so many rounds are needed for a repeated or out-of-range pick to show
    // up.
    for (int round = 0; round < 200; ++round) {
      std::array<int, kSpreadPellets> picks{};
      DrawSpread(from, picks);
      const std::set<int> distinct(picks.begin(), picks.end());
      EXPECT_EQ(distinct.size(), 5u);
      EXPECT_GE(*distinct.begin(), 0);
      EXPECT_LT(*distinct.rbegin(), from);
    }
  }
}

TEST_F(PlayerWeaponsTest, AGunThatAlwaysWearsBreaksOnTheShotThatTakesItBelowOne) {
  Hold(NowUseWeaponType::主武器, 401);  // sniper rifles wear on every shot
  ASSERT_FLOAT_EQ(ItemDicManager::instance->gunDurabilityRatioDic[ItemType::狙击枪], 1.0f);
  // Each shot wears off 10, so 25 goes to 15 and then 5. The third would take it to -5, below one,
  // and the gun breaks.
  gm().loadout.nowUseMainWeapon->durability = 25;
  player().mainWeaponBulletNum = 5;
  gm().loadout.RFBulletNum = 3;
  for (int shot = 1; shot <= 2; ++shot) {
    player().trigger.atkTime = 0;
    player().ShotBullet();
    EXPECT_EQ(gm().loadout.nowUseMainWeapon->durability, 25 - 10 * shot);
  }
  player().trigger.atkTime = 0;
  player().ShotBullet();
  EXPECT_EQ(gm().loadout.nowUseMainWeapon->itemIndex, -1);
  EXPECT_EQ(Hint(), "   武器已损坏!");
  // The two rounds left in it go back to the stock at once, and leaving the level
  // later finds nothing to return and reports nothing.
  EXPECT_EQ(player().mainWeaponBulletNum, 0);
  // Three of the five rounds were fired; the two left join the 3 in stock and make 5.
  EXPECT_EQ(gm().loadout.RFBulletNum, 5);
  // Messages logged earlier in the test would otherwise count against the check below.
  engine::Log::ClearCaptured();
  player().ReturnAllBullet();
  EXPECT_EQ(gm().loadout.RFBulletNum, 5);
  EXPECT_FALSE(engine::Log::Contains("类型错误"));
}

TEST_F(PlayerWeaponsTest, SwitchingIsRefusedWhileReloading) {
  Hold(NowUseWeaponType::主武器, 101);
  // Starts the reload animation, which holds the player in a state that blocks the change of
  // weapon.
  player().shotAnim->LoadBulletStart();
  player().ChangeGun(NowUseWeaponType::近战武器);
  EXPECT_EQ(player().nowUseWeaponType, NowUseWeaponType::主武器);
  // Clip length in seconds times 60 frames, plus two spare frames so that the end of the reload is
  // safely passed.
  Frames(static_cast<int>(player().shotAnim->loadBulletClipTime * 60) + 2);
  EXPECT_EQ(player().nowState, CharacterState::无);
  player().ChangeGun(NowUseWeaponType::近战武器);
  EXPECT_EQ(player().nowUseGunType, GunType::刀);
  EXPECT_FLOAT_EQ(player().atkSpeed, 0.5f);
}

TEST_F(PlayerWeaponsTest, FiringMakesNoObjectOnceThePoolIsWarm) {
  Hold(NowUseWeaponType::主武器, 602);
  player().trigger.EventTriggerDown();
  // The trigger stays held from here on. This first second lets the pool grow to what steady fire
  // needs before the objects are counted.
  ShotTimes(1);  // warm-up
  const size_t objects = PooledObjects();
  // Five seconds at ten shots a second make about 50. Asking for 40 proves that the gun really
  // kept firing while the count stood still.
  EXPECT_GE(ShotTimes(5).size(), 40u);
  EXPECT_EQ(PooledObjects(), objects);
}

}  // namespace
