#include "physics/ContactPairs.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "physics/Collider.h"

namespace engine {
namespace {

using Hook = void (Component::*)(Collider&);
// [trigger][event]
constexpr Hook kHooks[2][3] = {
    {&Component::OnCollisionEnter2D, &Component::OnCollisionStay2D, &Component::OnCollisionExit2D},
    {&Component::OnTriggerEnter2D, &Component::OnTriggerStay2D, &Component::OnTriggerExit2D},
};

uint32_t LowId(uint64_t key) { return static_cast<uint32_t>(key >> 32); }
uint32_t HighId(uint64_t key) { return static_cast<uint32_t>(key); }

}  // namespace

void ContactPairs::BeginStep() { touching_.clear(); }

void ContactPairs::AddTouching(Collider& a, Collider& b) {
  Collider* lo = a.id() < b.id() ? &a : &b;
  Collider* hi = lo == &a ? &b : &a;
  const uint64_t key = static_cast<uint64_t>(lo->id()) << 32 | hi->id();
  touching_.push_back({key, {lo, hi}, {false, false}, {true, true}, a.isTrigger || b.isTrigger, false});
}

void ContactPairs::DeliverStep() {
  Merge();
  for (size_t k = 0; k < exits_.size(); ++k) {
    Pair& p = exits_[k];
    if (p.ended) continue;
    Exit(p, 0);
    Exit(p, 1);
    p.ended = true;
  }
  exits_.clear();
  for (size_t k = 0; k < current_.size(); ++k) {
    Pair& p = current_[k];
    for (int s = 0; s < 2; ++s)
      if (!p.ended && !p.in[s]) Enter(p, s);
    for (int s = 0; s < 2; ++s)
      if (!p.ended && p.in[s]) Notify(p, s, kStay);
  }
}

// Walks last step's pairs and this step's touching pairs, both sorted: a pair in
// both carries on, one only touching now begins, one only in the old list ends.
void ContactPairs::Merge() {
  std::sort(touching_.begin(), touching_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
  next_.clear();
  exits_.clear();
  size_t i = 0, j = 0;
  while (i < current_.size() || j < touching_.size()) {
    if (i < current_.size() && current_[i].ended) {
      ++i;
    } else if (j == touching_.size() || (i < current_.size() && current_[i].key < touching_[j].key)) {
      exits_.push_back(current_[i++]);
    } else if (i == current_.size() || touching_[j].key < current_[i].key) {
      next_.push_back(touching_[j++]);
    } else {
      next_.push_back(current_[i++]);
      ++j;
    }
  }
  current_.swap(next_);
}

void ContactPairs::End(Collider& c) {
  EndIn(exits_, c.id());
  EndIn(current_, c.id());
}

void ContactPairs::Forget(const Collider& c) {
  ForgetIn(exits_, c.id());
  ForgetIn(current_, c.id());
}

void ContactPairs::EndIn(std::vector<Pair>& list, uint32_t id) {
  // Index loop over a list that calls never grow; a nested call may end more pairs.
  for (size_t k = 0; k < list.size(); ++k) {
    Pair& p = list[k];
    if (p.ended || (LowId(p.key) != id && HighId(p.key) != id)) continue;
    const int survivor = LowId(p.key) == id ? 1 : 0;
    p.ended = true;
    p.in[1 - survivor] = false;
    Exit(p, survivor);
  }
}

// Ended pairs too: an exit for this collider may be under way.
void ContactPairs::ForgetIn(std::vector<Pair>& list, uint32_t id) {
  for (Pair& p : list) {
    if (LowId(p.key) != id && HighId(p.key) != id) continue;
    p.exists[LowId(p.key) == id ? 0 : 1] = false;
    p.ended = true;
    p.in[0] = p.in[1] = false;
  }
}

size_t ContactPairs::touchingCount() const {
  return static_cast<size_t>(std::count_if(current_.begin(), current_.end(), [](const Pair& p) { return !p.ended; }));
}

void ContactPairs::Enter(Pair& p, int s) {
  p.in[s] = true;
  Notify(p, s, kEnter);
}

void ContactPairs::Exit(Pair& p, int s) {
  if (!p.in[s]) return;
  p.in[s] = false;
  Notify(p, s, kExit);
}

void ContactPairs::Notify(Pair& p, int s, Event e) {
  Collider& self = *p.side[s];
  Collider& other = *p.side[1 - s];
  const Hook hook = kHooks[p.trigger ? 1 : 0][e];
  // While both colliders exist their objects do, and a handler can only add to
  // an object's components (removal waits for the end of the frame).
  const auto& components = self.gameObject().components();
  for (size_t i = 0; p.exists[0] && p.exists[1] && i < components.size(); ++i) {
    if (e != kExit && (p.ended || !p.in[s])) break;
    Component* c = components[i].get();
    if (c->isActiveAndEnabled() && !c->IsDestroying()) (c->*hook)(other);
  }
}

}  // namespace engine
