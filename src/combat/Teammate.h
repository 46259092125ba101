#pragma once
// An AI gunman on the player's side, only in rogue runs. It follows the
// player, appears beside it again when left too far behind, shoots the
// nearest enemy in range at its gun's pace (faster with the run's fire-rate
// buffs), reloads like an enemy gunman and is gone when it dies. It carries no
// loot and its equipment never wears. The loader carries it from wave to wave.
#include <memory>

#include "combat/Character.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace engine
class FillBar;
class GunItemData;

class Teammate : public Character {
 public:
  std::shared_ptr<GunItemData> useWeapon;
  FillBar* enemySlider = nullptr;
  engine::SpriteRenderer* characterSprite = nullptr;
  engine::SpriteRenderer* headArmorSprite = nullptr;
  engine::SpriteRenderer* bodyArmorSprite = nullptr;
  engine::SpriteRenderer* weaponSprite = nullptr;
  engine::TextRenderer* nameText = nullptr;
  engine::Transform* weaponRotT = nullptr;
  engine::Transform* shotT = nullptr;
  engine::AudioSource* shotSource = nullptr;  // the muzzle's sound source
  int hp = 0;
  int HPMax = 1000;  // template
  float moveSpeed = 0;
  int defense = 0;
  engine::Ref<engine::GameObject> followTarget;  // the player
  engine::Ref<engine::GameObject> atkTarget;
  float atkCheckDis = 0;           // template
  float playerDismin = 0;          // template
  float playerDismax = 0;          // template
  float moveSpeedRatio = 0;        // template
  float atkInterval = 1;
  float loadIntervalNum = 0;
  float loadIntervalRatio = 0.5f;  // template
  float atkDeviation = 0;          // template
  float shotJoyAngle = 0;
  float shotInterval = 0;
  float gunScaleRatio = 0.5f;
  float haveShotNum = 0;
  float disToPlayer = 0;
  float findEnemyCD = 0;
  float findEnemyCDFull = 2;
  // Where a catch-up lands: this far from the player on each axis.
  float callBackMin = 1.5f, callBackMax = 5;  // template

  // Equips it and puts it at the player's position plus deviation.
  void InitTeammate(engine::Vector3 deviation);
  // (Re)binds it to the running level's player.
  void StartReset();
  int HP() const { return hp; }
  // Stores the value uncapped; the bar shows it against the effective maximum.
  void SetHP(int value);
  // HPMax, plus the run's teammate bonus in RougeZone.
  int EffectiveHPMax() const;
  void Hurt(int hurtNum, CharacterType from) override;
  void EnemyDie();
  // Appears 1.5–5 units from the player on each axis, on a spot it can stand on.
  void CallBackToPlayer();

  void Start() override;
  void Update() override;
  // Pressed into a wall (at a corner its side boxes miss): it steps back out.
  void OnCollisionStay2D(engine::Collider& other) override;

 private:
  void EquipWeapon();
  void EquipArmor();
  void Follow(engine::Vector3 toPlayer, float dt);
  void Engage(engine::Transform& target, float dt);
  void Aim(engine::Vector3 d, engine::Vector3 targetPos);
  void Fire();
  void Shot();
  void FindTarget();
  engine::Transform* Target() const;
  engine::Transform* PlayerT() const;
  float PlayerMoveSpeed() const;
};
