// "Prefabs/GameCore/ObjectPool": the pool of the main scene and its kinds.
#include "combat/CombatPrefabs.h"
#include "combat/ObjectPool.h"
#include "combat/ObjectPoolDef.h"
#include "engine/GameObject.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

engine::GameObject* BuildPool(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("ObjectPool", parent);
  auto* pool = g->AddComponent<ObjectPool>();
  constexpr ObjectPoolDef def{};
  // Each entry ties a kind to its template and its value from ObjectPoolDef. 拾取道具 has no entry, so
  // this pool is given no template for it.
  pool->pools = {
      {PoolObjType::子弹, kBullet, def.bullets},
      {PoolObjType::开火特效, kMuzzleFlash, def.muzzleFlashes},
      {PoolObjType::银币奖励, kSliverReward, def.sliverRewards},
      {PoolObjType::普攻飞剑, kSword, def.swords},
      {PoolObjType::爪击, kClaw, def.claws},
      {PoolObjType::技能飞剑, kSkillSword, def.skillSwords},
  };
  return g;
}

}  // namespace

// Passes the builder itself, not a finished pool; the object comes into being when BuildPool runs.
void RegisterPool() { engine::Resources::RegisterTemplate(kObjectPool, BuildPool); }

}  // namespace CombatPrefabs
