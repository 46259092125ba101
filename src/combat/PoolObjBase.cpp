/*
 * Retires a finished object, so callers need not check whether a pool exists.
 */
#include "combat/PoolObjBase.h"

#include "combat/ObjectPool.h"
#include "engine/GameObject.h"
#include "engine/World.h"

void PoolObjBase::ReturnToPool() {
  if (ObjectPool::instance) ObjectPool::instance->SaveObjToPool(thisType, *this);
  else engine::Destroy(&gameObject());
}
