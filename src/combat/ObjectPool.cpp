/*
 * Keeps queues of hidden, ready objects, one queue per kind, so that fights reuse copies instead
 * of building them. Start records each kind's template and fills its queue through AddCopy, which
 * later also serves a queue that has run dry. SpawnFromPool takes the front copy, places and wakes
 * it, and its user gives it back through SaveObjToPool, which hides it and queues it at the end.
 * ClearObjsByType followed by ReInsObjsByType replaces the waiting copies of a kind.
 */
#include "combat/ObjectPool.h"

#include <string>

#include "items/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "resources/Resources.h"

ObjectPool* ObjectPool::instance = nullptr;

namespace {

constexpr EnumName<PoolObjType> kPoolObjTypeNames[] = {
    {PoolObjType::子弹, "子弹"},         {PoolObjType::开火特效, "开火特效"}, {PoolObjType::拾取道具, "拾取道具"},
    {PoolObjType::银币奖励, "银币奖励"}, {PoolObjType::普攻飞剑, "普攻飞剑"}, {PoolObjType::爪击, "爪击"},
    {PoolObjType::技能飞剑, "技能飞剑"},
};
static_assert(NamesEveryMember<PoolObjType, 0, 20>(kPoolObjTypeNames));

}  // namespace

std::string_view PoolObjTypeName(PoolObjType type) { return NameIn(kPoolObjTypeNames, type); }

void ObjectPool::Awake() {
  if (instance && instance != this) {
    // A second pool removes its whole game object and leaves the registered one in place.
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void ObjectPool::OnDestroy() {
  // The check matters for a duplicate: its destruction must not clear the pointer to the pool that
  // stays.
  if (instance == this) instance = nullptr;
}

void ObjectPool::Start() {
  for (const Pool& pool : pools) {
    targetObjDic[pool.tag] = pool.prefab;
    poolDictionary[pool.tag];  // a kind with size 0 still has its queue
    // One failed build ends the loop, so a bad template logs a single error rather than one for
    // each of, say, 200 copies.
    for (int i = 0; i < pool.size; ++i)
      if (!AddCopy(pool.tag)) break;
  }
}

bool ObjectPool::AddCopy(PoolObjType tag) {
  engine::GameObject* copy = engine::Resources::Instantiate(targetObjDic[tag], &gameObject());
  PoolObjBase* obj = copy ? copy->GetComponent<PoolObjBase>() : nullptr;
  if (!obj) {
    engine::Log::Error("Pool: the template " + targetObjDic[tag] + " of " + std::string(PoolObjTypeName(tag)) +
                       " builds no pooled object");
    if (copy) engine::Destroy(copy);
    return false;
  }
  // Hidden before it is queued, so whatever waits in the queue is inactive.
  copy->SetActive(false);
  poolDictionary[tag].push_back(obj);
  return true;
}

PoolObjBase* ObjectPool::SpawnFromPool(PoolObjType tag, engine::Transform& trans, bool setParent) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) {
    engine::Log::Error("Pool: " + std::string(PoolObjTypeName(tag)) + " does not exist");
    return nullptr;
  }
  RingQueue<engine::Ref<PoolObjBase>>& queue = found->second;
  PoolObjBase* obj = nullptr;
  // With two destroyed copies ahead of a live one, the loop drops two entries and returns the
  // third. If all are gone, the queue empties, AddCopy queues a new copy and the next pop gets it.
  while (!obj) {
    // A copy destroyed while it was out (with the level it was attached to) is skipped.
    if (queue.empty() && !AddCopy(tag)) return nullptr;
    obj = queue.pop_front().Get();
  }
  engine::Transform& t = obj->transform();
  if (setParent) t.SetParent(&trans, true);
  // Position and rotation are set after the parent, so they hold whichever parent the copy has.
  // InitObj then runs on a copy that is already in place but still hidden.
  t.SetPosition(trans.position());
  t.SetEulerZ(trans.eulerZ());
  obj->InitObj();
  obj->gameObject().SetActive(true);
  return obj;
}

void ObjectPool::SaveObjToPool(PoolObjType tag, PoolObjBase& obj) {
  poolDictionary[tag].push_back(&obj);
  obj.transform().SetParent(&transform(), true);
  obj.gameObject().SetActive(false);
}

void ObjectPool::ClearObjsByType(PoolObjType tag) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) return;
  const std::string name(PoolObjTypeName(tag));
  engine::Log::Info("Pool: " + name + " holds " + std::to_string(found->second.size()) + " before clearing");
  // Reaches only waiting copies. Those in use stay alive and can still come back through
  // SaveObjToPool.
  found->second.ForEach([](const engine::Ref<PoolObjBase>& obj) {
    if (PoolObjBase* o = obj.Get()) engine::Destroy(&o->gameObject());
  });
  found->second.clear();
  engine::Log::Info("Pool: " + name + " holds " + std::to_string(found->second.size()) + " after clearing");
}

void ObjectPool::ReInsObjsByType(PoolObjType tag) {
  auto found = poolDictionary.find(tag);
  // Refills only an empty queue, so a repeated call adds nothing. Copies in use are not counted:
  // with size 30 and 5 still out, 30 are built, and the queue reaches 35 once those return.
  if (found == poolDictionary.end() || !found->second.empty()) return;
  const int size = SizeOf(tag);
  for (int i = 0; i < size; ++i)
    if (!AddCopy(tag)) break;
}

int ObjectPool::SizeOf(PoolObjType tag) const {
  for (const Pool& pool : pools)
    if (pool.tag == tag) return pool.size;
  return 0;
}

size_t ObjectPool::ReadyCount(PoolObjType tag) const {
  auto found = poolDictionary.find(tag);
  return found == poolDictionary.end() ? 0 : found->second.size();
}
