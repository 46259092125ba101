/*
 * Hides the progress display on Awake, if one is bound.
 */
#include "combat/LeaveTarget.h"

#include "engine/GameObject.h"

void LeaveTarget::Awake() {
  if (targetSlider) targetSlider->SetActive(false);
}
