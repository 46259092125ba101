/*
 * Sets up a pooled shot, moves it and settles what it touches. InitBullet records the firing side,
 * which later picks the hit rules, while the pool kind tells whether the shot is a claw. Running
 * out of time or landing a hit sends the object back to the pool, but an enemy's claw stays until
 * its time is up.
 */
#include "combat/Bullet.h"

#include "combat/Enemy.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "items/GunItemData.h"
#include "physics/Collider.h"
#include "render/SpriteRenderer.h"

namespace {
Level* RunningLevel() { return Level::Current(); }
}  // namespace

void Bullet::InitBullet(const GunItemData& gunData, CharacterType from, engine::Vector3 angle, engine::Vector3 dir,
                        engine::Transform* shotT, bool isKnife) {
  insFrom = from;
  if (isKnife) {
    InitMelee(shotT, def.knifeTime, def.knifeSpeed);
    hitDamage = def.knifeDamage;
  } else if (IsClaw()) {
    InitClaw(shotT);
  } else {
    InitFlight(gunData);
    hitDamage = gunData.damage;
  }
  Aim(angle, dir);
  if (!thisSprite) return;
  // Set on every call because the object is reused: a knife swing hides the picture, and the next
  // shot must show it again.
  thisSprite->SetEnabled(!isKnife);
  if (const auto& look = from == CharacterType::Enemy ? enemyLook : ourLook) thisSprite->sprite = look;
}

// For anything but a claw, only side, angle and direction are set here; speed, time and damage
// stay as the object already holds them.
void Bullet::InitBullet(int /*atk*/, CharacterType from, engine::Vector3 angle, engine::Vector3 dir,
                        engine::Transform* shotT) {
  insFrom = from;
  if (IsClaw()) InitClaw(shotT);
  Aim(angle, dir);
}

// Speed follows the ammunition and time follows range: shotDis 70 at speed 24 lasts 7 / 24, about
// 0.29 s.
void Bullet::InitFlight(const GunItemData& gunData) {
  switch (gunData.bulletType) {
    case BulletType::狙击枪子弹: moveSpeed = def.snipeMoveSpeed; break;
    case BulletType::手枪子弹:
    case BulletType::霰弹枪子弹:
    case BulletType::七点六二子弹:
    case BulletType::五点五六子弹: moveSpeed = def.defalutMoveSpeed; break;
    default: engine::Log::Error("类型错误"); return;
  }
  // The shot flies def.shotDisRatio × shotDis units whatever its speed.
  aliveTime = moveSpeed > 0 ? def.shotDisRatio * static_cast<float>(gunData.shotDis) / moveSpeed : 0;
}

void Bullet::InitMelee(engine::Transform* shotT, float time, float speed) {
  aliveTime = time;
  if (shotT) transform().SetParent(shotT, true);
  moveSpeed = speed;
  // Comes after the parenting, so the start is measured from shotT and the strike moves along with
  // it.
  transform().SetLocalPosition(def.meleeStart);
}

void Bullet::InitClaw(engine::Transform* shotT) {
  Level* level = RunningLevel();
  if (!level) return;
  InitMelee(shotT, def.clawTime, def.clawSpeed);
  const Level::CultivateMonster* monster = level->cultivateMonster();
  // A claw's strength belongs to the level's monster, not to a gun; with no monster it deals 0.
  hitDamage = monster ? monster->EnemyAtk : 0;
}

void Bullet::Aim(engine::Vector3 angle, engine::Vector3 dir) {
  transform().SetEulerZ(angle.z);
  // Unit length leaves the pace to moveSpeed alone. A direction shorter than 0.1 is too small to
  // trust and becomes straight right.
  moveDir = dir.Magnitude() < 0.1f ? engine::Vector3{1, 0, 0} : dir.Normalized();
}

void Bullet::Update() {
  const float dt = engine::Time::deltaTime();
  transform().Translate(moveDir * (moveSpeed * dt));
  // A time of zero or less at the start means no limit: such a shot flies until it hits something.
  if (aliveTime > 0) {
    aliveTime -= dt;
    if (aliveTime <= 0) ReturnToPool();
  }
}

void Bullet::OnTriggerEnter2D(engine::Collider& other) {
  // A bullet already back in the pool takes no further contacts of its last step.
  if (!gameObject().activeInHierarchy()) return;
  switch (insFrom) {
    case CharacterType::Player:
    case CharacterType::Teammate: HitFromOurSide(other); break;
    case CharacterType::Enemy: HitFromEnemy(other); break;
    default: engine::Log::Error("类型错误"); break;
  }
}

void Bullet::HitFromOurSide(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  if (Enemy* enemy = target.GetComponent<Enemy>()) {
    enemy->Hurt(hitDamage, insFrom);
    ReturnToPool();
    return;
  }
  if (target.CompareTag("Wall")) {
    ReturnToPool();
    return;
  }
  // With no handler set, or one that answers false, the shot flies on.
  if (hitSchoolObject && hitSchoolObject(target, hitDamage, insFrom)) ReturnToPool();
}

void Bullet::HitFromEnemy(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  bool hit = false;
  if (Player* player = target.GetComponent<Player>()) {
    player->Hurt(hitDamage, CharacterType::Enemy);
    // Fighters other than the player and teammates take no damage here, so enemies don't hurt each
    // other.
    hit = true;
  } else if (Character* c = target.GetComponent<Character>(); c && c->thisType == CharacterType::Teammate) {
    c->Hurt(hitDamage, CharacterType::Enemy);
    hit = true;
  } else if (target.CompareTag("Wall")) {
    hit = true;
  }
  // A claw strikes everything it passes through during its short life.
  if (hit && !IsClaw()) ReturnToPool();
}
