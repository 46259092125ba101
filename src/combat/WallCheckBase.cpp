/*
 * Keeps a list of the colliders touching one side of a fighter, fed by trigger events and read
 * through OnBoxStay. CheckerInit must supply the list first; until then events are ignored and
 * nothing blocks.
 */
#include "combat/WallCheckBase.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "physics/BoxCollider2D.h"

void WallCheckBase::Start() { thisCollider = gameObject().GetComponent<engine::BoxCollider2D>(); }

void WallCheckBase::CheckerInit(WallCheckEnum dir, CharacterWallCheck& target, CharacterWallCheck::TouchList& touchList) {
  thisDir = dir;
  thisTarget = &target;
  touched = &touchList;
}

bool WallCheckBase::OnBoxStay() const { return touched && !touched->empty(); }

void WallCheckBase::CheckerSwtich(bool open) {
  // Cleared on opening and closing alike, so contacts from before the switch don't go on blocking.
  if (touched) touched->clear();
  gameObject().SetActive(open);
}

void WallCheckBase::OnTriggerStay2D(engine::Collider& other) {
  if (!touched) return;
  // Stay events repeat while the overlap lasts; adding a collider once lets a single erase on exit
  // remove it.
  if (std::find(touched->begin(), touched->end(), &other) == touched->end()) touched->push_back(&other);
}

void WallCheckBase::OnTriggerExit2D(engine::Collider& other) {
  if (!touched) return;
  if (auto it = std::find(touched->begin(), touched->end(), &other); it != touched->end()) touched->erase(it);
}
