#pragma once
// Base of every behaviour attached to a GameObject. The world calls the hooks:
// Awake when created (or first activated), OnEnable/OnDisable as it becomes
// active and enabled or stops being so, Start before its first Update, Update
// and LateUpdate every frame while active, OnDestroy before it goes.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component;

// True when T (or a class between it and Component) has an Update or LateUpdate
// of its own, or one that cannot be seen from outside (a private override).
template <class T>
inline constexpr bool kHasFrameHooks = !requires {
  requires std::same_as<decltype(&T::Update), void (Component::*)()>;
  requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts: "other" is the collider on the other object.
  virtual void OnTriggerEnter2D(Collider& /*other*/) {}
  virtual void OnTriggerStay2D(Collider& /*other*/) {}
  virtual void OnTriggerExit2D(Collider& /*other*/) {}
  virtual void OnCollisionEnter2D(Collider& /*other*/) {}
  virtual void OnCollisionStay2D(Collider& /*other*/) {}
  virtual void OnCollisionExit2D(Collider& /*other*/) {}

  // Runs co at once up to its first wait; it then belongs to this component and
  // stops when the component is disabled or destroyed.
  CoroutineHandle StartCoroutine(Co co);
  void StopCoroutine(CoroutineHandle h);
  void StopAllCoroutines();

  // Calls the method registered under name after delay seconds of game time.
  void Invoke(std::string_view name, float delay);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  // Runs the registered method now; false when there is none by that name.
  bool CallByName(std::string_view name);

 protected:
  void RegisterInvokable(std::string name, std::function<void()> method);

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not yet
  // Has an Update or LateUpdate that may change something every frame; set by
  // GameObject::AddComponent from the type (true for one it cannot see).
  bool worksEveryFrame_ = true;
  size_t registryIndex_ = 0;
  std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

}  // namespace engine
