#pragma once
// The order in which objects are drawn: scene by scene in load order, then
// depth first, a parent before its children, siblings by index.
namespace engine {
class GameObject;
}

namespace engine::ui {

bool DrawsBefore(const GameObject& a, const GameObject& b);
// Whether node is inside (or is) the tree of root.
bool IsInTree(const GameObject* node, const GameObject& root);

}  // namespace engine::ui
