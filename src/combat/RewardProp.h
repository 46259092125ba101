#pragma once
// One item lying on the ground (dropped by the player); "get" puts it into the
// backpack, and it stays where it is when the backpack is full.
#include <memory>

#include "combat/RewardBase.h"

namespace engine {
class SpriteRenderer;
}
class ItemDataBase;

class RewardProp : public RewardBase {
 public:
  std::shared_ptr<ItemDataBase> saveProp;
  engine::SpriteRenderer* gunImg = nullptr;

  void InitRewardGun(std::shared_ptr<ItemDataBase> propData);
  void GetProp();
  void Interaction() override { GetProp(); }
};
