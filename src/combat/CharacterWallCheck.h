#pragma once
// Keeps a fighter out of walls: four trigger boxes, one on each side of its
// body, record what they overlap, and a frame's displacement loses its
// horizontal or vertical part when it would push into a touched side. Fighters
// thus slide along walls.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Collider;
}
class WallCheckBase;

class CharacterWallCheck : public engine::Component {
 public:
  using TouchList = std::vector<engine::Ref<engine::Collider>>;

  WallCheckBase* leftCollider = nullptr;  // set on the template
  WallCheckBase* rightCollider = nullptr;
  WallCheckBase* upCollider = nullptr;
  WallCheckBase* downCollider = nullptr;
  TouchList leftTouched, rightTouched, upTouched, downTouched;

  void Start() override;

  engine::Vector3 OverWriteMoveDir(engine::Vector3 moveDir) const;
  engine::Vector2 OverWriteMoveDir(engine::Vector2 moveDir) const;
  // Drops entries whose collider has been destroyed.
  void ClearAllMissing();
  void ClearTouched();
};
