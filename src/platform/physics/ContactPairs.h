#pragma once
// The pairs of colliders that touch, step by step, and the enter / stay / exit
// calls made from them. Box2D only says which pairs touch after its step; the
// calls are made here, afterwards, so a handler may destroy or deactivate
// objects, even at once: a pair that ends is flagged, never erased while calls
// are under way, and every call first checks that both colliders still exist.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class ContactPairs {
 public:
  // Collects the pairs that touch after a step.
  void BeginStep();
  void AddTouching(Collider& a, Collider& b);
  // Exits for the pairs that stopped touching, then for each touching pair its
  // enters (when new) and stays, in the order of the colliders' creation.
  void DeliverStep();

  // c stops taking part (disabled, deactivated, destroyed): the other side of
  // each of its pairs gets its exit at once; c's side gets nothing.
  void End(Collider& c);
  // The same without any calls, for a collider being destroyed; calls under way
  // that involve it stop.
  void Forget(const Collider& c);

  size_t touchingCount() const;

 private:
  enum Event { kEnter, kStay, kExit };
  struct Pair {
    uint64_t key;         // lower collider id << 32 | higher id
    Collider* side[2];    // side[0] has the lower id
    bool in[2];           // that side got its enter and not yet its exit
    bool exists[2];       // that side's collider has not been destroyed
    bool trigger;         // fixed when the pair begins
    bool ended;
  };

  void Merge();
  void EndIn(std::vector<Pair>& list, uint32_t id);
  static void ForgetIn(std::vector<Pair>& list, uint32_t id);
  void Enter(Pair& p, int s);
  void Exit(Pair& p, int s);
  void Notify(Pair& p, int s, Event e);

  std::vector<Pair> current_;   // sorted by key
  std::vector<Pair> next_;
  std::vector<Pair> touching_;
  std::vector<Pair> exits_;     // only while a step's calls are made
};

}  // namespace engine
