#pragma once
// Base of every object the pool hands out. InitObj runs each time a copy leaves
// the pool, before it is shown; the kinds that need a fresh start override it.
#include "combat/PoolObjType.h"
#include "engine/Component.h"

class PoolObjBase : public engine::Component {
 public:
  PoolObjType thisType = PoolObjType::子弹;  // set on the template

  virtual void InitObj() {}
  // Back to the pool under its own kind (or destroyed when there is no pool).
  void ReturnToPool();
};
