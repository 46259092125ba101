#pragma once
// Everything that deals damage in a fight: gun bullets and pellets, the knife
// swing, flying swords and monster claws. A pooled object that flies straight
// at a fixed speed for a fixed time, hurts the first suitable thing it touches
// and goes back to the pool.
#include <functional>
#include <memory>

#include "combat/BulletDef.h"
#include "combat/PoolObjBase.h"
#include "core/CharacterType.h"
#include "engine/Math.h"
#include "resources/Sprite.h"

namespace engine {
class Collider;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class GunItemData;

class Bullet : public PoolObjBase {
 public:
  static constexpr BulletDef def{};  // the template's values, the same for every copy

  CharacterType insFrom = CharacterType::Player;
  float moveSpeed = 0;
  engine::Vector3 moveDir{1, 0, 0};
  int hitDamage = 0;
  float aliveTime = 0;
  engine::SpriteRenderer* thisSprite = nullptr;
  // Pictures of a shot from our side and from the enemies (template), so a
  // player tells incoming fire apart at a glance.
  std::shared_ptr<const engine::Sprite> ourLook, enemyLook;

  // A school object hit by a player or teammate bullet: the school objects
  // answer here (true when the collider was one and took the hit).
  static inline std::function<bool(engine::GameObject& target, int damage, CharacterType from)> hitSchoolObject;

  void InitBullet(const GunItemData& gunData, CharacterType from, engine::Vector3 angle, engine::Vector3 dir,
                  engine::Transform* shotT, bool isKnife);
  void InitBullet(int atk, CharacterType from, engine::Vector3 angle, engine::Vector3 dir, engine::Transform* shotT);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;

 private:
  void InitFlight(const GunItemData& gunData);
  void InitMelee(engine::Transform* shotT, float time, float speed);
  void InitClaw(engine::Transform* shotT);
  void Aim(engine::Vector3 angle, engine::Vector3 dir);
  void HitFromOurSide(engine::Collider& other);
  void HitFromEnemy(engine::Collider& other);
  bool IsClaw() const { return thisType == PoolObjType::爪击; }
};
