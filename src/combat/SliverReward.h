#pragma once
// The floating "+N" silver-coin text over a destroyed school object: it rises
// half a unit over one second and goes back to the pool.
#include "combat/PoolObjBase.h"
#include "combat/SliverRewardDef.h"
#include "render/TextRenderer.h"

class SliverReward : public PoolObjBase {
 public:
  static constexpr SliverRewardDef def{};  // the template's values, the same for every copy

  engine::TextRenderer* rewardNumText = nullptr;
  float originalPosY = 0;

  void Awake() override;
  void InitObj() override;
  void InitNum(int num);
  void ReturnToPool();
};
