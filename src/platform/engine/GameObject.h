#pragma once
// A named node of the scene graph. It owns its children and its components;
// a root object is owned by its scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
 public:
  // Creates an object under parent, or as a root of the scene being built (the
  // active scene when none is being built).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Finds an active object by name among the roots of every loaded scene, then
  // by path below them ("Canvas/MainMenuPanel").
  static GameObject* FindGlobal(std::string_view path, bool includeInactive = false);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // "UnList/MainWeapon/Img": each segment names a direct child; the first match wins.
  GameObject* Find(std::string_view path) const;
  GameObject* FindChild(std::string_view name) const;
  int GetSiblingIndex() const;
  // A negative index moves the object to the last place.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  // Moves a root object (and its subtree) into another scene.
  void MoveToScene(Scene& target);

 private:
  friend class World;
  friend class Scene;
  friend class Component;
  GameObject(std::string n, Scene* sceneOfRoot);

  Component* AttachComponent(std::unique_ptr<Component> c);
  std::unique_ptr<GameObject> Detach();
  void RefreshActiveInHierarchy(bool parentActive);
  std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  Scene* rootScene_ = nullptr;  // set only while the object is a root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dyingNow_ = false;  // inside DestroyImmediate: nested destroys of this subtree wait for it
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  static_cast<Component*>(raw)->worksEveryFrame_ = kHasFrameHooks<T>;
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
  for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
