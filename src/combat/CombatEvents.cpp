#include "combat/CombatEvents.h"

CombatEvents* CombatEvents::Current() {
  return engine::World::Exists() ? &engine::World::Current().GetOrCreateSystem<CombatEvents>() : nullptr;
}

void CombatEvents::Report(const CombatEvent& e) {
  if (CombatEvents* q = Current()) q->Push(e);
}

void CombatEvents::Push(const CombatEvent& e) {
  if (pendingCount_ == kCapacity) {
    ++dropped_;
    return;
  }
  pending_[pendingCount_++] = e;
}

void CombatEvents::Tick(float, float) {
  // Copies rather than swaps: the arrays stay where they are, and Ref copies
  // cost no allocation.
  for (std::size_t i = 0; i < pendingCount_; ++i) published_[i] = pending_[i];
  for (std::size_t i = pendingCount_; i < publishedCount_; ++i) published_[i] = {};
  publishedCount_ = pendingCount_;
  pendingCount_ = 0;
}
