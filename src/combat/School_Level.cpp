/*
 * Makes the classroom the current level, then opens the goal hint for its map type if one is
 * registered.
 */
#include "combat/School_Level.h"

#include "combat/GoalHint.h"

void School_Level::Start() {
  BecomeCurrent();
  if (GoalHint* hint = GoalHint::Registry::Get()) hint->OpenHintPanel(thisMapType);
}
