#pragma once
// One side box of a fighter's wall check. Every collider the physics layers
// let it overlap counts as blocking; the box keeps them in its owner's list
// for its side.
#include "core/CharacterType.h"
#include "combat/CharacterWallCheck.h"
#include "engine/Component.h"

namespace engine {
class BoxCollider2D;
}

class WallCheckBase : public engine::Component {
 public:
  CharacterWallCheck* thisTarget = nullptr;
  WallCheckEnum thisDir = WallCheckEnum::左;
  CharacterWallCheck::TouchList* touched = nullptr;  // the owner's list for this side
  engine::BoxCollider2D* thisCollider = nullptr;

  void Start() override;
  void CheckerInit(WallCheckEnum dir, CharacterWallCheck& target, CharacterWallCheck::TouchList& touchList);
  bool OnBoxStay() const;
  void CheckerSwtich(bool open);

  void OnTriggerStay2D(engine::Collider& other) override;
  void OnTriggerExit2D(engine::Collider& other) override;
};
