#include "ui/HierarchyOrder.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine::ui {
namespace {

constexpr size_t kMaxDepth = 64;

// Ancestors of g from its root down to g itself; the count is returned.
size_t Lineage(const GameObject& g, std::array<const GameObject*, kMaxDepth>& out) {
  std::array<const GameObject*, kMaxDepth> up{};
  size_t n = 0;
  for (const GameObject* p = &g; p && n < kMaxDepth; p = p->parent()) up[n++] = p;
  for (size_t i = 0; i < n; ++i) out[i] = up[n - 1 - i];
  return n;
}

size_t SceneIndex(const GameObject& g) {
  World& w = World::Current();
  for (size_t i = 0; i < w.sceneCount(); ++i)
    if (&w.sceneAt(i) == g.scene()) return i;
  return w.sceneCount();
}

}  // namespace

bool DrawsBefore(const GameObject& a, const GameObject& b) {
  if (a.scene() != b.scene()) return SceneIndex(a) < SceneIndex(b);
  std::array<const GameObject*, kMaxDepth> la{}, lb{};
  const size_t na = Lineage(a, la), nb = Lineage(b, lb);
  for (size_t i = 0; i < na && i < nb; ++i)
    if (la[i] != lb[i]) return la[i]->GetSiblingIndex() < lb[i]->GetSiblingIndex();
  return na < nb;  // an ancestor draws before what lies below it
}

bool IsInTree(const GameObject* node, const GameObject& root) {
  for (; node; node = node->parent())
    if (node == &root) return true;
  return false;
}

}  // namespace engine::ui
