#include "combat/Character.h"

#include "combat/CombatEvents.h"
#include "engine/Transform.h"

#include <algorithm>

int Character::AddDieEvent(ActionEvent handler) {
  DieEvent.push_back({nextHandlerId_, std::move(handler)});
  return nextHandlerId_++;
}

void Character::RemoveDieEvent(int id) {
  std::erase_if(DieEvent, [id](const Handler& h) { return h.id == id; });
}

void Character::Die() {
  // A handler may add or clear handlers (a revive re-initialises the fighter);
  // the ones registered when the death happened all run, in order.
  const std::vector<Handler> handlers = DieEvent;
  for (const Handler& h : handlers) h.run();
}

void Character::DieEventClear() {
  static const ActionEvent kNothing = [] {};
  DieEvent.clear();
  DieEvent.push_back({nextHandlerId_++, kNothing});
}

void Character::ReportHit(int taken) {
  CombatEvents::Report({CombatEvent::Kind::Hit, thisType, taken, transform().position(), this});
}

void Character::ReportKill() { CombatEvents::Report({CombatEvent::Kind::Kill, thisType, 0, transform().position(), this}); }
