#pragma once
// An AI gunman. Equipped at random from the catalogue, it carries a small
// backpack that becomes loot when it dies; it picks the nearest of the player
// and the teammates as its target, closes in (or now and then backs away),
// aims and fires at its gun's cadence, reloads after a share of its magazine
// and dies into a loot container. On cultivate maps it is a melee monster.
#include <memory>

#include "combat/Character.h"
#include "combat/EnemyDef.h"
#include "core/GameManager.h"
#include "core/LevelNames.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace engine
class FillBar;
class GunItemData;

class Enemy : public Character {
 public:
  static constexpr EnemyDef def{};  // the template's values, the same for every copy

  engine::Transform* insPointT = nullptr;
  std::shared_ptr<GunItemData> useWeapon;
  ItemList backpackForDie;
  FillBar* enemySlider = nullptr;
  engine::SpriteRenderer* characterSprite = nullptr;
  engine::SpriteRenderer* headArmorSprite = nullptr;
  engine::SpriteRenderer* bodyArmorSprite = nullptr;
  engine::SpriteRenderer* weaponSprite = nullptr;
  engine::Transform* weaponRotT = nullptr;
  engine::Transform* shotT = nullptr;
  engine::AudioSource* shotSource = nullptr;  // the muzzle's sound source
  int hp = 0;
  int HPmax = def.HPmax;  // a cultivate map sets its monsters' own
  float moveSpeed = 0;
  int defense = 0;
  engine::Ref<engine::GameObject> atkTarget;
  float atkCheckDis = def.atkCheckDis;    // shorter for a cultivate monster
  float playerDismin = def.playerDismin;  // shorter for a cultivate monster
  float atkInterval = 1;
  float loadIntervalNum = 0;
  float thinkTimeMark = 0;
  bool runAway = false;
  float disToTarget = 0;
  float shotJoyAngle = 0;
  float shotInterval = 0;
  float gunScaleRatio = def.handGunScale;  // 1 once it holds a long gun
  float haveShotNum = 0;
  float enemyFindCD = 0;

  void InitEnemy(engine::Transform& point, MapType mapType);
  int HP() const { return hp; }
  void SetHP(int value);
  void Hurt(int hurtNum, CharacterType from) override;
  void EnemyDie();

  void Update() override;

 private:
  void RegisterDieHandlers(MapType mapType);
  void EquipWeapon(MapType mapType);
  void EquipArmor(MapType mapType);
  void ShowBody(MapType mapType);
  void Think(float dt);
  void Chase(engine::Vector3 d, float dt);
  void Aim(engine::Vector3 d, engine::Vector3 targetPos);
  void Fire();
  void Shot();
  void FindTarget();
  engine::Transform* Target() const;
};
