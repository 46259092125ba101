// "Prefabs/GameCore/ObjectPool": the pool of the main scene and its kinds.
#include "combat/CombatPrefabs.h"
#include "combat/ObjectPool.h"
#include "engine/GameObject.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

// ---- designer values: copies made at start-up (a kind grows by one when it runs dry) ----
constexpr int kBullets = 200;        // a crowded fight keeps a few hundred shots in the air
constexpr int kMuzzleFlashes = 40;   // one per shot for 0.08 s
constexpr int kSliverRewards = 8;    // pop-ups over destroyed school objects, 1 s each
constexpr int kSwords = 20;          // normal flying-sword attacks
constexpr int kClaws = 10;           // monster claws, 0.2 s each
constexpr int kSkillSwords = 30;     // skill swords, five to a spread

engine::GameObject* BuildPool(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("ObjectPool", parent);
  auto* pool = g->AddComponent<ObjectPool>();
  pool->pools = {
      {PoolObjType::子弹, kBullet, kBullets},
      {PoolObjType::开火特效, kMuzzleFlash, kMuzzleFlashes},
      {PoolObjType::银币奖励, kSliverReward, kSliverRewards},
      {PoolObjType::普攻飞剑, kSword, kSwords},
      {PoolObjType::爪击, kClaw, kClaws},
      {PoolObjType::技能飞剑, kSkillSword, kSkillSwords},
  };
  return g;
}

}  // namespace

void RegisterPool() { engine::Resources::RegisterTemplate(kObjectPool, BuildPool); }

}  // namespace CombatPrefabs
