#pragma once
// The pool of the main scene: ready, hidden copies of the objects that appear
// many times a second (bullets, muzzle flashes, silver-coin pop-ups, swords,
// claws). Copies are handed out oldest first and taken back by their users; a
// kind that runs dry grows by one copy, and nothing is destroyed on the way.
#include <map>
#include <string>
#include <vector>

#include "combat/PoolObjBase.h"
#include "combat/RingQueue.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

class ObjectPool : public engine::Component {
 public:
  // One kind: its template (a resource path) and how many copies start-up makes.
  struct Pool {
    PoolObjType tag;
    std::string prefab;
    int size = 0;
  };

  static ObjectPool* instance;

  std::vector<Pool> pools;  // set on the pool's template
  std::map<PoolObjType, RingQueue<engine::Ref<PoolObjBase>>> poolDictionary;
  std::map<PoolObjType, std::string> targetObjDic;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A copy at trans's world position and rotation, attached under trans when
  // setParent; none (logged) for a kind with no pool.
  PoolObjBase* SpawnFromPool(PoolObjType tag, engine::Transform& trans, bool setParent);
  void SaveObjToPool(PoolObjType tag, PoolObjBase& obj);
  void ClearObjsByType(PoolObjType tag);
  void ReInsObjsByType(PoolObjType tag);

  // Ready copies of a kind (0 for a kind with no pool).
  size_t ReadyCount(PoolObjType tag) const;

 private:
  // A new hidden copy, queued; false when the template cannot be built.
  bool AddCopy(PoolObjType tag);
  int SizeOf(PoolObjType tag) const;
};
