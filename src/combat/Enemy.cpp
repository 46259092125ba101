/*
 * Spawns, runs and kills an AI fighter. InitEnemy sets speed, health, gun, look and armour for the
 * map and fills backpackForDie on the way. After that Update drives each frame: it finds a target,
 * moves towards or away from it, and within atkCheckDis aims and fires. Hurt takes health off and,
 * at zero, marks the enemy dead and runs the die handlers, which take it off the level and in some
 * modes report the kill. nowState ties these together: death stops Update and Hurt, and a reload
 * holds fire.
 */
#include "combat/Enemy.h"

#include <algorithm>
#include <cmath>

#include "combat/AiGun.h"
#include "combat/CharacterLook.h"
#include "combat/Bullet.h"
#include "combat/CharacterWallCheck.h"
#include "combat/CombatPrefabs.h"
#include "combat/FillBar.h"
#include "combat/Level.h"
#include "combat/ObjectPool.h"
#include "combat/Player.h"
#include "core/Balance.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/RougeRun.h"
#include "combat/ShotAnim.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "items/ArmorItemData.h"
#include "items/BulletItemData.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "items/SellItemData.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace {

// The extraction mode's filter of the chosen difficulty; none (logged when
// asked to) for any other value.
const std::vector<int>* DifficultyFilter(bool report) {
  // Dereferenced unchecked below, so callers must first make sure the catalogue exists.
  const ItemDicManager* dic = ItemDicManager::instance;
  // Without a game manager the difficulty counts as Normal. A filter the catalogue lacks gives
  // null without a log.
  switch (GameManager::instance ? GameManager::instance->nowMatch.diff : DarkLevelDiff::Normal) {
    case DarkLevelDiff::Normal: return dic->darkLevelNormalFilter ? &dic->darkLevelNormalFilter->filterIndexs : nullptr;
    case DarkLevelDiff::Hard: return dic->darkLevelHardFilter ? &dic->darkLevelHardFilter->filterIndexs : nullptr;
  }
  if (report) engine::Log::Error("难度错误");
  return nullptr;
}

void Wear(ItemDataBase& item, Balance::WearRange wear) { item.durability = Balance::Worn(item.durability, wear); }

void ShowItem(engine::SpriteRenderer* sprite, const ItemDataBase* item) {
  if (sprite && item) sprite->sprite = engine::Resources::LoadSprite(ItemDicManager::instance->TryToFindItemImg(item->itemIndex, false));
}

bool Filtered(MapType mapType) { return mapType == MapType::DarkZone || mapType == MapType::ChickenZone; }

}  // namespace

// Health and weapon follow mapType, while handlers, look and armour follow the running level's own
// type; the two agree when no level is running.
void Enemy::InitEnemy(engine::Transform& point, MapType mapType) {
  const Level* level = Level::Current();
  const MapType levelType = level ? level->thisMapType : mapType;
  insPointT = &point;
  const float playerSpeed = level && level->m_player ? level->m_player->def.moveSpeed : PlayerDef{}.moveSpeed;
  moveSpeed = playerSpeed * def.moveSpeedRatio;
  RegisterDieHandlers(levelType);
  // Speed 0 makes these enemies stationary: Update then skips Chase and Think returns at once, but
  // they still aim and fire.
  if (level && level->thisVersion == LevelVersion::Version2 &&
      (levelType == MapType::ChickenZone || levelType == MapType::DarkZone))
    moveSpeed = 0;
  const Level::CultivateMonster* monster = level ? level->cultivateMonster() : nullptr;
  if (mapType == MapType::RougeZone) {
    // The wave's toughness raises the maximum too, so that the bar starts full and never overfills.
    HPmax = def.HPmax + Balance::kRogueEnemyHPPerWave * RougeRun::Get().mapLevel;
    SetHP(HPmax);
  } else if (mapType == MapType::CultivateZone) {
    HPmax = monster ? monster->EnemyHP : HPmax;
    SetHP(HPmax);
  } else {
    SetHP(HPmax);
  }
  transform().SetPosition(point.position());
  // The gun comes first: ShowBody draws it at the gunScaleRatio set here, and EquipArmor packs
  // rounds for its bulletType.
  EquipWeapon(mapType);
  ShowBody(levelType);
  if (levelType == MapType::CultivateZone) defense = monster ? monster->EnemyDefense : 0;
  else EquipArmor(levelType);
}

void Enemy::RegisterDieHandlers(MapType levelType) {
  // Clearing first keeps a second InitEnemy from stacking handlers. EnemyDie is added ahead of the
  // level's event because that event can start a cultivate round, which counts enemysList at once.
  DieEventClear();
  AddDieEvent([this] { EnemyDie(); });
  if (levelType == MapType::CultivateZone || levelType == MapType::ChickenZone)
    AddDieEvent([] {
      if (Level* level = Level::Current()) level->EnemyDieEvent();
    });
}

void Enemy::EquipWeapon(MapType mapType) {
  const ItemDicManager* dic = ItemDicManager::instance;
  useWeapon = nullptr;
  if (!dic) return;
  if (mapType == MapType::DarkZone) {
    if (const std::vector<int>* filter = DifficultyFilter(true)) useWeapon = dic->RandomGetGunByFilter(*filter);
  } else {
    useWeapon = dic->RandomGetGun();
  }
  if (!useWeapon) {
    // Nothing to hold: the enemy still chases but never fires.
    useWeapon = std::make_shared<GunItemData>();
    // Returns before the backpack push, so the empty gun does not become loot.
    return;
  }
  Wear(*useWeapon, Balance::kEnemyGunWear);
  // The backpack shares this same gun object, so the wear just applied shows in the loot too.
  backpackForDie.push_back(useWeapon);
  if (mapType == MapType::CultivateZone) atkInterval = def.monsterInterval;
  else atkInterval = AiGun::AtkInterval(*useWeapon, atkInterval);
  if (useWeapon->itemType == ItemType::狙击枪) atkInterval = def.sniperInterval;
  // Rounded up to a whole number because Fire compares the shot count with it by equality: a
  // magazine of 30 gives 15, one of 7 gives 4 rather than 3.5, which the count would never meet.
  loadIntervalNum = std::ceil(def.loadIntervalRatio * static_cast<float>(useWeapon->saveBulletsNum));
  // Applied last, so it also speeds up the sniper pace: a total bonus of 0.5 turns 1.2 s into 0.8
  // s. Dividing keeps the interval above zero however high the wave.
  if (mapType == MapType::RougeZone)
    atkInterval /= 1 + Balance::kRogueEnemyFireRatePerWave * static_cast<float>(RougeRun::Get().mapLevel);
  ShowItem(weaponSprite, useWeapon.get());
  gunScaleRatio = AiGun::HoldGun(*useWeapon, shotT);
}

void Enemy::ShowBody(MapType levelType) {
  const bool cultivate = levelType == MapType::CultivateZone;
  // Relies on the order of MapType: a value outside DarkZone to CultivateZone is logged and leaves
  // the look unchanged.
  if (levelType < MapType::DarkZone || levelType > MapType::CultivateZone) {
    engine::Log::Error("类型错误");
    return;
  }
  if (characterSprite) {
    characterSprite->sprite = engine::Resources::LoadSprite(cultivate ? "CultivateSkin/修仙敌人" : "DogSkin/修狗");
    characterSprite->color = cultivate ? engine::Color::White() : def.bodyTint;
  }
  for (engine::SpriteRenderer* s : {weaponSprite, headArmorSprite, bodyArmorSprite})
    if (s) s->gameObject().SetActive(!cultivate);
  if (cultivate) {
    // The strike distance has to stay above playerDismin, or the monster would stop walking before
    // it could hit: it halts at 1 and strikes under 1.5.
    atkCheckDis = def.monsterAtkCheckDis;
    playerDismin = def.monsterPlayerDismin;
  }
  if (weaponSprite) weaponSprite->transform().SetLocalScale({gunScaleRatio, gunScaleRatio, gunScaleRatio});
}

void Enemy::EquipArmor(MapType levelType) {
  const ItemDicManager* dic = ItemDicManager::instance;
  if (!dic) return;
  // A null filter means the unfiltered draws below.
  const std::vector<int>* filter = Filtered(levelType) ? DifficultyFilter(false) : nullptr;
  std::shared_ptr<ArmorItemData> head = filter ? dic->RandomGetHeadArmorByFilter(*filter) : dic->RandomGetHeadArmor();
  std::shared_ptr<ArmorItemData> body = filter ? dic->RandomGetBodyArmorByFilter(*filter) : dic->RandomGetBodyArmor();
  // Starts from 0 and sums both pieces, so levels 2 and 3 give a defense of 5, and a missing piece
  // adds nothing.
  defense = 0;
  for (const auto& [armor, sprite] : {std::pair{head, headArmorSprite}, std::pair{body, bodyArmorSprite}}) {
    if (!armor) continue;
    Wear(*armor, Balance::kEnemyArmorWear);
    ShowItem(sprite, armor.get());
    defense += armor->defendLevel;
    backpackForDie.push_back(armor);
  }
  if (useWeapon && !useWeapon->IsEmpty())
    if (std::shared_ptr<BulletItemData> rounds = dic->TryToFindBullet(useWeapon->bulletType)) backpackForDie.push_back(rounds);
  std::shared_ptr<SellItemData> sell;
  if (levelType == MapType::RougeZone || levelType == MapType::SchoolZone) sell = dic->RandomGetSell();
  else if (filter) sell = dic->RandomGetSellByFilter(*filter);
  if (sell) backpackForDie.push_back(sell);
}

// Does not clamp: Hurt may pass a negative value and sets 0 itself afterwards.
void Enemy::SetHP(int value) {
  hp = value;
  if (enemySlider) enemySlider->SetFillAmount(HPmax > 0 ? static_cast<float>(value) / HPmax : 0);
}

void Enemy::Hurt(int hurtNum, CharacterType from) {
  if (nowState == CharacterState::死亡) return;
  // A hit from the player wakes an enemy that has no target, even from beyond hateCheckDis; one
  // already fighting keeps its target.
  if (from == CharacterType::Player && !Target())
    if (const Level* level = Level::Current(); level && level->m_player) atkTarget = &level->m_player->gameObject();
  const int before = hp;
  SetHP(hp - GameManager::DamageCompute(hurtNum, defense, from));
  // Reports the health really lost: with 30 left and 50 damage, hp becomes -20 and the report says
  // 30.
  ReportHit(before - std::max(hp, 0));
  if (hp > 0) return;
  SetHP(0);
  // Set before Die runs, so a further hit arriving during the handlers returns at the top instead
  // of killing twice.
  nowState = CharacterState::死亡;
  ReportKill();
  Die();
}

void Enemy::EnemyDie() {
  if (Level* level = Level::Current()) level->DeleteEnmeyData(*this);
}

// ---- the AI ----

engine::Transform* Enemy::Target() const {
  engine::GameObject* g = atkTarget.Get();
  return g ? &g->transform() : nullptr;
}

// Overwrites the old target even when nobody is in range, so a new look can also end a fight.
void Enemy::FindTarget() {
  const Level* level = Level::Current();
  engine::Transform* t = level ? level->EnemyHateCheck(transform(), def.hateCheckDis) : nullptr;
  atkTarget = t ? &t->gameObject() : nullptr;
}

void Enemy::Update() {
  if (nowState == CharacterState::死亡 || !PanelManager::BattlePanelOpen()) return;
  const float dt = engine::Time::deltaTime();
  Think(dt);
  // Counts down before the target check, so the gun gets ready while nobody is in sight.
  if (shotInterval > 0) shotInterval -= dt;
  engine::Transform* target = Target();
  if (!target) {
    FindTarget();
    if (Target()) enemyFindCD = def.enemyFindCDFull;
    return;
  }
  const engine::Vector3 own = transform().position();
  const engine::Vector3 targetPos = target->position();
  disToTarget = engine::Vector3::Distance(own, targetPos);
  const engine::Vector3 d = (targetPos - own).Normalized();
  if (moveSpeed != 0) Chase(d, dt);
  if (disToTarget >= atkCheckDis) return;
  Aim(d, targetPos);
  Fire();
  // Reached only within atkCheckDis, so a target that runs out of firing range is chased without a
  // new look, even past hateCheckDis.
  enemyFindCD -= dt;
  if (enemyFindCD < 0) {
    FindTarget();
    enemyFindCD = def.enemyFindCDFull;
  }
}

void Enemy::Think(float dt) {
  if (moveSpeed == 0) return;
  thinkTimeMark -= dt;
  if (thinkTimeMark > 0) return;
  // An even chance, kept until the next decision, so the enemy does not change its mind every
  // frame.
  runAway = engine::Random::Range(0.0f, 2.0f) > 1;
  thinkTimeMark = def.thinkingTime;
}

void Enemy::Chase(engine::Vector3 d, float dt) {
  engine::Vector3 step{};
  // With playerDismin 4 it closes in above 4, stands between 3.6 and 4, and below 3.6 backs away
  // if runAway is set. The gap keeps it from jittering around one distance.
  if (disToTarget > playerDismin) step = engine::Vector3{d.x, d.y, 0} * (moveSpeed * dt);
  else if (disToTarget < def.backAwayShare * playerDismin && runAway) step = engine::Vector3{-d.x, -d.y, 0} * (moveSpeed * dt);
  if (wallChecker) step = wallChecker->OverWriteMoveDir(step);
  if (!(step == engine::Vector3{})) transform().Translate(step);
}

void Enemy::Aim(engine::Vector3 d, engine::Vector3 targetPos) {
  const bool right = targetPos.x - transform().position().x >= 0;
  if (look) look->Aim({d.x, d.y});
  shotJoyAngle = AiGun::Aim(d, right, weaponSprite, weaponRotT, nowState == CharacterState::换弹);
}

void Enemy::Fire() {
  // The state must be 无, so a reload in progress blocks the shot.
  if (shotInterval > 0 || nowState != CharacterState::无) return;
  Shot();
  haveShotNum += 1;
  if (haveShotNum == loadIntervalNum) {
    if (shotAnim) shotAnim->LoadBulletStart();
    haveShotNum = 0;
  }
  shotInterval = atkInterval;
}

void Enemy::Shot() {
  ObjectPool* pool = ObjectPool::instance;
  engine::Transform* target = Target();
  if (!pool || !shotT || !weaponRotT || !target) return;
  // A spread of 20 gives -10 to 10 degrees; 10 degrees off at 7 units passes about 1.2 units to
  // the side, well clear of a 0.45 body radius.
  const float e = def.atkDeviation > 0 ? engine::Random::Range(-0.5f * def.atkDeviation, 0.5f * def.atkDeviation) : 0;
  const float weaponZ = weaponRotT->eulerZ();
  const engine::Vector3 toTarget = target->position() - transform().position();
  const Level* level = Level::Current();
  // Monsters claw instead of shooting, so this comes before the empty-gun test, and the random
  // deviation is not used.
  if (level && level->thisMapType == MapType::CultivateZone) {
    if (auto* claw = dynamic_cast<Bullet*>(pool->SpawnFromPool(PoolObjType::爪击, *shotT, true)))
      claw->InitBullet(0, CharacterType::Enemy, {0, 0, weaponZ}, toTarget, shotT);
    return;
  }
  if (!useWeapon || useWeapon->IsEmpty()) return;
  AiGun::Shoot(*useWeapon, CharacterType::Enemy, *shotT, weaponZ, toTarget, e, shotSource);
  if (shotAnim) shotAnim->GunShotStart();
}
