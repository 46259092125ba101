/*
 * Floats a reward text upwards from where it stands and hands it back to the pool through the call
 * registered by name in Awake.
 */
#include "combat/SliverReward.h"

#include <string>

#include "combat/ObjectPool.h"
#include "engine/Transform.h"
#include "render/TextRenderer.h"
#include "tween/Tweens.h"

void SliverReward::Awake() {
  RegisterInvokable("ReturnToPool", [this] { ReturnToPool(); });
}

void SliverReward::InitObj() {
  // The start height is read here, so the object must be placed before InitObj runs.
  originalPosY = transform().position().y;
  engine::tween::DOMoveY(transform(), originalPosY + def.rise, def.showTime).SetLink(*this);
  Invoke("ReturnToPool", def.showTime);
}

void SliverReward::InitNum(int num) {
  if (rewardNumText) rewardNumText->text = "+" + std::to_string(num);
}

void SliverReward::ReturnToPool() {
  if (ObjectPool::instance) ObjectPool::instance->SaveObjToPool(PoolObjType::银币奖励, *this);
}
