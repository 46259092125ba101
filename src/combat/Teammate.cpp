/*
 * Runs a computer-controlled ally that trails the player and shoots at enemies. InitTeammate gives
 * it health, a place, a random gun and armour; StartReset ties it to the current level's player.
 * Each Update measures the distance to the player, moves, and then either engages the target it
 * has or looks for one. That distance decides both whether it walks, stands or jumps back and
 * whether it may fire. Shots are paced by shotInterval and counted towards a reload, while
 * findEnemyCD times the next search.
 */
#include "combat/Teammate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/AiGun.h"
#include "combat/CharacterLook.h"
#include "combat/CharacterWallCheck.h"
#include "combat/CombatPrefabs.h"
#include "combat/FillBar.h"
#include "combat/FreeSpot.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/ShotAnim.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/RougeRun.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "items/ArmorItemData.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "physics/BoxCollider2D.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"
#include "resources/Resources.h"

namespace {

// Draws of a catch-up spot before it settles for the player's own.
constexpr int kSpotTries = 12;

MapType CurrentMapType() {
  const Level* level = Level::Current();
  return level ? level->thisMapType : MapType::DarkZone;
}

bool InRougeZone() { return Level::Current() && CurrentMapType() == MapType::RougeZone; }

void ShowItem(engine::SpriteRenderer* sprite, const ItemDataBase* item) {
  if (sprite && item && ItemDicManager::instance)
    sprite->sprite = engine::Resources::LoadSprite(ItemDicManager::instance->TryToFindItemImg(item->itemIndex, false));
}

}  // namespace

// ---- set-up ----

void Teammate::InitTeammate(engine::Vector3 deviation) {
  // EffectiveHPMax includes the run's bonus, so with 200 extra on 1000 it starts at 1200 and the
  // bar is full.
  SetHP(EffectiveHPMax());
  const Level* level = Level::Current();
  const Player* player = level ? level->m_player.Get() : nullptr;
  if (player) transform().SetPosition(player->transform().position() + deviation);
  EquipWeapon();
  if (characterSprite) {
    const PlayerSkin skin = GameManager::instance ? GameManager::instance->nowSkin() : PlayerSkin::修狗;
    characterSprite->sprite = engine::Resources::LoadSprite(
        CurrentMapType() == MapType::CultivateZone ? std::string("PlayerSkin/修仙角色")
                                                   : "DogSkin/" + std::string(PlayerSkinName(skin)));
  }
  if (nameText) nameText->text = "队友";
  EquipArmor();
}

void Teammate::EquipWeapon() {
  const ItemDicManager* dic = ItemDicManager::instance;
  useWeapon = dic ? dic->RandomGetGun() : nullptr;
  // Nothing to hold: it still follows but never fires.
  if (!useWeapon) useWeapon = std::make_shared<GunItemData>();
  atkInterval = AiGun::AtkInterval(*useWeapon, atkInterval);
  // Rounded up to a whole number because Fire compares the shot count for equality: half of a
  // 15-round magazine is 7.5, so it reloads after 8 shots.
  loadIntervalNum = std::ceil(loadIntervalRatio * static_cast<float>(useWeapon->saveBulletsNum));
  if (!useWeapon->IsEmpty()) ShowItem(weaponSprite, useWeapon.get());
  gunScaleRatio = AiGun::HoldGun(*useWeapon, shotT);
  if (weaponSprite) weaponSprite->transform().SetLocalScale({gunScaleRatio, gunScaleRatio, gunScaleRatio});
}

void Teammate::EquipArmor() {
  const ItemDicManager* dic = ItemDicManager::instance;
  // Starts from zero so that equipping again replaces the old defence instead of adding to it.
  defense = 0;
  if (!dic) return;
  const std::shared_ptr<ArmorItemData> head = dic->RandomGetHeadArmor(), body = dic->RandomGetBodyArmor();
  for (const auto& [armor, sprite] : {std::pair{head, headArmorSprite}, std::pair{body, bodyArmorSprite}}) {
    // A missing piece adds no defence and leaves its sprite as it was.
    if (!armor) continue;
    ShowItem(sprite, armor.get());
    if (sprite) sprite->gameObject().SetActive(true);
    defense += armor->defendLevel;
  }
}

void Teammate::Start() { StartReset(); }

void Teammate::StartReset() {
  const Level* level = Level::Current();
  const Player* player = level ? level->m_player.Get() : nullptr;
  followTarget = player ? &player->gameObject() : nullptr;
  // Dropping the old target makes the next active Update search afresh.
  atkTarget = nullptr;
  moveSpeed = PlayerMoveSpeed() * moveSpeedRatio;
}

float Teammate::PlayerMoveSpeed() const { return Player::def.moveSpeed; }

// ---- health ----

int Teammate::EffectiveHPMax() const { return InRougeZone() ? HPMax + RougeRun::Get().teammateHPMaxUp : HPMax; }

void Teammate::SetHP(int value) {
  hp = value;
  const int max = EffectiveHPMax();
  if (enemySlider) enemySlider->SetFillAmount(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0);
}

void Teammate::Hurt(int hurtNum, CharacterType from) {
  // Further hits on a dead teammate end here, so its kill is reported and its removal started only
  // once.
  if (nowState == CharacterState::死亡) return;
  const int before = hp;
  SetHP(hp - GameManager::DamageCompute(hurtNum, defense, from));
  // Only health really lost is reported: a hit of 80 on 50 health leaves -30 and counts as 50.
  ReportHit(before - std::max(hp, 0));
  if (hp > 0) return;
  SetHP(0);
  nowState = CharacterState::死亡;
  ReportKill();
  EnemyDie();
}

void Teammate::EnemyDie() {
  // With a level running, the removal is left to the level; otherwise the object destroys itself.
  if (Level* level = Level::Current()) level->DeleteTeammateData(*this);
  else engine::Destroy(&gameObject());
}

// ---- the AI ----

engine::Transform* Teammate::Target() const {
  engine::GameObject* g = atkTarget.Get();
  return g ? &g->transform() : nullptr;
}

engine::Transform* Teammate::PlayerT() const {
  engine::GameObject* g = followTarget.Get();
  return g ? &g->transform() : nullptr;
}

void Teammate::FindTarget() {
  const Level* level = Level::Current();
  engine::Transform* t = level ? level->TeammateHateCheck(transform(), atkCheckDis) : nullptr;
  atkTarget = t ? &t->gameObject() : nullptr;
}

void Teammate::Update() {
  // While the battle panel is closed everything stands still, the shot cooldown and the search
  // timer included.
  if (nowState == CharacterState::死亡 || !PanelManager::BattlePanelOpen()) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* player = PlayerT();
  const engine::Vector3 own = transform().position();
  // Without a player the distance reads 0, so it stays put but still passes the range test in
  // Engage when atkCheckDis is positive.
  disToPlayer = player ? engine::Vector3::Distance(own, player->position()) : 0;
  if (shotInterval > 0) shotInterval -= dt;
  if (player) Follow(player->position() - own, dt);
  if (engine::Transform* target = Target()) {
    Engage(*target, dt);
    return;
  }
  FindTarget();
  if (!Target()) return;
  // A new target is engaged from the next frame on and kept for the full search time, 2 s by
  // default, before Engage searches again.
  findEnemyCD = findEnemyCDFull;
  moveSpeed = PlayerMoveSpeed() * moveSpeedRatio;
}

void Teammate::Follow(engine::Vector3 toPlayer, float dt) {
  // With limits of 2.5 and 12, it jumps back at 13 units, walks at 5 and stands still at 2.
  if (disToPlayer > playerDismax) {
    CallBackToPlayer();
    return;
  }
  const engine::Vector3 n = toPlayer.Normalized();
  if (disToPlayer <= playerDismin) return;
  engine::Vector3 step = engine::Vector3{n.x, n.y, 0} * (moveSpeed * dt);
  // The wall check gets the whole step and may change it, so it must see the step before Translate
  // applies it.
  if (wallChecker) step = wallChecker->OverWriteMoveDir(step);
  if (!(step == engine::Vector3{})) transform().Translate(step);
}

void Teammate::Engage(engine::Transform& target, float dt) {
  const engine::Vector3 targetPos = target.position();
  // It fires only while it keeps near the player, so it never wanders off into a fight of its own.
  if (disToPlayer < atkCheckDis) {
    // Aiming comes before firing because Shot takes its angle from weaponRotT, which Aim passes on
    // to be turned.
    Aim((targetPos - transform().position()).Normalized(), targetPos);
    Fire();
  }
  // The timer runs even when the teammate is too far from the player to fire. A search that finds
  // nobody clears the target, and Update then searches every frame.
  findEnemyCD -= dt;
  if (findEnemyCD < 0) {
    FindTarget();
    findEnemyCD = findEnemyCDFull;
  }
}

void Teammate::Aim(engine::Vector3 d, engine::Vector3 targetPos) {
  const bool right = targetPos.x - transform().position().x >= 0;
  if (look) look->Aim({d.x, d.y});
  shotJoyAngle = AiGun::Aim(d, right, weaponSprite, weaponRotT, nowState == CharacterState::换弹);
}

void Teammate::Fire() {
  // Any state other than 无, such as reloading, holds fire, although the cooldown keeps running
  // down in Update.
  if (shotInterval > 0 || nowState != CharacterState::无) return;
  Shot();
  haveShotNum += 1;
  // The shot that completes the count starts the reload and resets the count for the next round.
  if (haveShotNum == loadIntervalNum) {
    if (shotAnim) shotAnim->LoadBulletStart();
    haveShotNum = 0;
  }
  const float ratio = InRougeZone() ? RougeRun::Get().teammateShotSpeedRatio : 1;
  // A ratio of 2 turns an interval of 0.6 s into 0.3 s; a ratio of zero or less falls back to the
  // plain interval.
  shotInterval = ratio > 0 ? atkInterval / ratio : atkInterval;
}

void Teammate::Shot() {
  engine::Transform* target = Target();
  if (!shotT || !weaponRotT || !target || !useWeapon || useWeapon->IsEmpty()) return;
  // The deviation is the full width of the error: 15 gives an angle between -7.5 and 7.5 degrees.
  const float e = atkDeviation > 0 ? engine::Random::Range(-0.5f * atkDeviation, 0.5f * atkDeviation) : 0;
  AiGun::Shoot(*useWeapon, CharacterType::Teammate, *shotT, weaponRotT->eulerZ(),
               target->position() - transform().position(), e, shotSource);
  if (shotAnim) shotAnim->GunShotStart();
}

void Teammate::CallBackToPlayer() {
  engine::Transform* player = PlayerT();
  if (!player) return;
  const engine::Vector3 at = player->position();
  transform().SetPosition(at + FreeSpot::RandomOffset(at, callBackMin, callBackMax, kSpotTries));
  // Walls touched at the old place must be forgotten, or they would go on blocking steps at the
  // new one.
  if (wallChecker) wallChecker->ClearTouched();
}

void Teammate::OnCollisionStay2D(engine::Collider& other) {
  engine::GameObject& wall = other.gameObject();
  const auto* box = wall.GetComponent<engine::BoxCollider2D>();
  if (!box || !wall.CompareTag("Wall") || !Level::Current() || !PlayerT()) return;
  // Away from the nearest point of the wall; from deep inside, towards the player.
  const engine::Vector2 own = transform().position().xy(), centre = wall.transform().position().xy();
  const engine::Vector2 half = box->size * 0.5f;
  // Clamping the centre to the box gives its nearest point. With a wall from x = 9 to 11 and the
  // teammate at 8.7 level with it, that is 9, and the push goes left. A centre inside the box is
  // its own nearest point, which leaves no direction.
  const engine::Vector2 nearest{std::clamp(own.x, centre.x - half.x, centre.x + half.x),
                                std::clamp(own.y, centre.y - half.y, centre.y + half.y)};
  engine::Vector2 out = own - nearest;
  if (out.Magnitude() < 1e-4f) out = PlayerT()->position().xy() - own;
  // Standing exactly on the player as well leaves no direction to normalise, so it waits for a
  // later frame.
  if (out.Magnitude() < 1e-4f) return;
  const engine::Vector2 step = out.Normalized() * (moveSpeed * engine::Time::deltaTime());
  transform().Translate({step.x, step.y, 0});
}
