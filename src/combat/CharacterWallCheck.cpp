/*
 * Cancels the part of a move that would press into a touched side. Start gives each side's checker
 * its own list to work with, and OverWriteMoveDir asks only whether that list is empty, so a
 * leftover entry keeps its side blocked.
 */
#include "combat/CharacterWallCheck.h"

#include <algorithm>

#include "combat/WallCheckBase.h"
#include "physics/Collider.h"

void CharacterWallCheck::Start() {
  if (leftCollider) leftCollider->CheckerInit(WallCheckEnum::左, *this, leftTouched);
  if (rightCollider) rightCollider->CheckerInit(WallCheckEnum::右, *this, rightTouched);
  if (upCollider) upCollider->CheckerInit(WallCheckEnum::上, *this, upTouched);
  if (downCollider) downCollider->CheckerInit(WallCheckEnum::下, *this, downTouched);
}

engine::Vector3 CharacterWallCheck::OverWriteMoveDir(engine::Vector3 moveDir) const {
  if (moveDir == engine::Vector3{}) return {};
  const engine::Vector2 r = OverWriteMoveDir(moveDir.xy());
  return {r.x, r.y, moveDir.z};
}

engine::Vector2 CharacterWallCheck::OverWriteMoveDir(engine::Vector2 moveDir) const {
  engine::Vector2 r = moveDir;
  // Each axis is judged alone: (1, 1) with the right side touched becomes (0, 1), a slide upwards.
  if (moveDir.x > 0 && !rightTouched.empty()) r.x = 0;
  if (moveDir.x < 0 && !leftTouched.empty()) r.x = 0;
  if (moveDir.y > 0 && !upTouched.empty()) r.y = 0;
  if (moveDir.y < 0 && !downTouched.empty()) r.y = 0;
  return r;
}

void CharacterWallCheck::ClearAllMissing() {
  for (TouchList* list : {&leftTouched, &rightTouched, &upTouched, &downTouched})
    std::erase_if(*list, [](const engine::Ref<engine::Collider>& c) { return !c; });
}

// Forgets live contacts too, so no side blocks until a new one is recorded.
void CharacterWallCheck::ClearTouched() {
  for (TouchList* list : {&leftTouched, &rightTouched, &upTouched, &downTouched}) list->clear();
}
