/*
 * Keeps the object tree consistent: who owns a node, where it stands among its siblings, and
 * whether it is active given its ancestors. Nodes are held by unique_ptr in either a parent's
 * child list or a scene's root list, and SiblingList picks the right one for the reordering and
 * detaching code. Moves go through Detach, after which the caller must set the new link and store
 * the pointer. Activity changes flow down the tree through RefreshActiveInHierarchy, which also
 * tells the world about each component.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

GameObject::GameObject(std::string n, Scene* sceneOfRoot) : name(std::move(n)), rootScene_(sceneOfRoot) {}

GameObject::~GameObject() {
  // Children first, newest component first, so that nothing outlives its owner.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

// Roots that share a name are tried in turn: one whose path fails, or whose match is inactive when
// inactive ones are not wanted, does not end the search. An empty rest means the root itself is
// the match.
GameObject* GameObject::FindGlobal(std::string_view path, bool includeInactive) {
  World& w = World::Current();
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (size_t s = 0; s < w.sceneCount(); ++s) {
    Scene& scene = w.sceneAt(s);
    for (size_t i = 0; i < scene.rootCount(); ++i) {
      GameObject* root = scene.GetRoot(i);
      if (root->name != first) continue;
      GameObject* found = rest.empty() ? root : root->Find(rest);
      if (found && (includeInactive || found->activeInHierarchy())) return found;
    }
  }
  return nullptr;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->rootScene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to hold it back, so it counts as having an active one.
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // The children depend only on this flag and their own, so an unchanged value lets the whole
  // subtree be skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  World& w = World::Current();
  // Index loops: a callback may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) w.RefreshComponent(*components_[i]);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(now);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Must be set before registration, because gameObject() dereferences this pointer unchecked.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  World::Current().RegisterComponent(*raw);
  return raw;
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

// An empty path gives this object itself, and a trailing slash is ignored: "A/" finds A and then
// runs out of path.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    node = node->FindChild(path.substr(0, slash));
    if (!node) return nullptr;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(node);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
  return parent_ ? parent_->children_ : scene()->roots_;
}

int GameObject::GetSiblingIndex() const {
  const auto& list = SiblingList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(list.size()) - 1;
  // The index is the final position, counted with the object already taken out. In a list of four,
  // moving 1 to 3 erases first, then inserts at the end of the remaining three.
  const int to = (index < 0 || index > last) ? last : index;
  if (from < 0 || from == to) return;
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
}

// Leaves the object with neither parent nor scene, so scene() returns null until the caller links
// it again. Dropping the returned pointer destroys the object.
std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = SiblingList();
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  // Ownership is taken before the erase, which would otherwise delete this object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  rootScene_ = nullptr;
  return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  // A null newParent only means "no change" if the object is already a root, which rootScene_
  // shows.
  if (newParent == parent_ && (newParent || rootScene_)) return;
  // The walk starts at newParent itself, so parenting an object to itself is refused too.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent: an object cannot become its own descendant");
      return;
    }
  }
  const Vector3 worldPos = transform_.position();
  const float worldRot = transform_.eulerZ();
  const Vector3 worldScale = transform_.lossyScale();
  // Read before Detach, which clears the links that scene() follows.
  Scene* oldScene = scene();
  auto owned = Detach();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
  } else {
    rootScene_ = oldScene;
    oldScene->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetEulerZ(worldRot);
    const Vector3 ps = newParent ? newParent->transform_.lossyScale() : Vector3::One();
    // World scale 3 under a parent scale of 2 gives local scale 1.5. On an axis where the parent
    // scale is 0, the world value is kept as the local one.
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : v; };
    transform_.SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }
  // Runs last, so component callbacks see the new parent and transform.
  RefreshActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

void GameObject::MoveToScene(Scene& target) {
  if (parent_) {
    Log::Error("MoveToScene: only root objects can move between scenes");
    return;
  }
  if (rootScene_ == &target) return;
  auto owned = Detach();
  rootScene_ = &target;
  target.roots_.push_back(std::move(owned));
}

}  // namespace engine
