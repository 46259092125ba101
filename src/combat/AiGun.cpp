/*
 * Helpers that keep no state between calls: the caller passes the gun record, the transforms and
 * the angles each time. Aim turns the weapon and gives back its angle in degrees, and Shoot takes
 * weaponZ in degrees to turn each bullet's picture and to centre a shotgun's fan. Other guns fire
 * along toTarget instead.
 */
#include "combat/AiGun.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/Bullet.h"
#include "combat/CombatPrefabs.h"
#include "combat/CombatSound.h"
#include "combat/EnemyDef.h"
#include "combat/ObjectPool.h"
#include "combat/SpreadDraw.h"
#include "engine/Transform.h"
#include "render/SpriteRenderer.h"
#include "items/GunItemData.h"

namespace AiGun {
namespace {
// Every AI gunman holds and paces its gun as the enemy template says.
constexpr EnemyDef kGunman{};
}  // namespace

float AtkInterval(const GunItemData& gun, float fallback) {
  // A shotSpeed of 4 gives 0.25 s; zero or less has no usable inverse, so the caller's fallback
  // applies.
  if (gun.itemType == ItemType::狙击枪) return kGunman.sniperInterval;
  return gun.shotSpeed > 0 ? 1.0f / static_cast<float>(gun.shotSpeed) : fallback;
}

float Aim(engine::Vector3 d, bool targetOnRight, engine::SpriteRenderer* weaponSprite, engine::Transform* weaponRotT,
          bool reloading) {
  // acos covers only 0 to 180 degrees, so the sign comes from y: (0, -1) gives 90, then -90. The
  // clamp stops a rounded 1.0000001 from yielding NaN.
  float angle = std::acos(std::clamp(d.x, -1.0f, 1.0f)) * engine::kRad2Deg;
  if (d.y < 0) angle = -angle;
  if (weaponSprite) {
    engine::Transform& gun = weaponSprite->transform();
    engine::Vector3 s = gun.localScale();
    // Tests the sign before flipping, so repeated calls on the same side don't turn the picture
    // over each time.
    if ((targetOnRight && s.y <= 0) || (!targetOnRight && s.y > 0)) {
      s.y = -s.y;
      gun.SetLocalScale(s);
    }
  }
  if (!reloading && weaponRotT) weaponRotT->SetLocalEulerZ(angle);
  return angle;
}

float HoldGun(const GunItemData& gun, engine::Transform* shotT) {
  const bool handGun = gun.bulletType == BulletType::手枪子弹;
  if (shotT) shotT->SetLocalPosition(handGun ? kGunman.handGunMuzzle : kGunman.longGunMuzzle);
  return handGun ? kGunman.handGunScale : 1;
}

void Shoot(const GunItemData& gun, CharacterType shooter, engine::Transform& shotT, float weaponZ,
           engine::Vector3 toTarget, float deviation, engine::AudioSource* source) {
  ObjectPool* pool = ObjectPool::instance;
  if (!pool || gun.IsEmpty()) return;
  CombatSound::Play(SE_Type::射击音效, source, false);
  pool->SpawnFromPool(PoolObjType::开火特效, shotT, true);
  auto fire = [&](engine::Vector2 dir) {
    if (auto* bullet = dynamic_cast<Bullet*>(pool->SpawnFromPool(PoolObjType::子弹, shotT, false)))
      bullet->InitBullet(gun, shooter, {0, 0, weaponZ}, {dir.x, dir.y, 0}, nullptr, false);
  };
  if (gun.itemType == ItemType::霰弹枪) {
    const std::vector<float>& spread = CombatPrefabs::SG_RangeList();
    std::array<int, kSpreadPellets> picks{};
    // The count passed leaves out the last angle, and a negative pick fires nothing. With weaponZ
    // 90, deviation 2 and spread -5, a pellet leaves at 87 degrees.
    DrawSpread(static_cast<int>(spread.size()) - 1, picks);
    for (int i : picks)
      if (i >= 0) fire(engine::Rotate({1, 0}, weaponZ + deviation + spread[i]));
  } else {
    fire(engine::Rotate(toTarget.xy(), deviation));
  }
}

}  // namespace AiGun
