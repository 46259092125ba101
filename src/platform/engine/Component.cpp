/*
 * Gives a component its enabled state, coroutines and delayed calls, nearly all by passing itself
 * to the current World, which must exist for those calls. Methods to be called by name are kept in
 * the component's own list, where registration has to come before CallByName.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Component::~Component() {
  // A component can outlive the world, and then there is nothing to unregister from.
  if (World::Exists()) World::Current().UnregisterComponent(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the refresh, so the world sees the new state.
  enabled_ = on;
  World::Current().RefreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

CoroutineHandle Component::StartCoroutine(Co co) { return World::Current().StartCoroutine(*this, std::move(co)); }
void Component::StopCoroutine(CoroutineHandle h) { World::Current().StopCoroutine(*this, h); }
void Component::StopAllCoroutines() { World::Current().StopAllCoroutines(*this); }

void Component::Invoke(std::string_view name, float delay) { World::Current().Invoke(*this, name, delay); }
void Component::CancelInvoke(std::string_view name) { World::Current().CancelInvoke(*this, name, false); }
// The true flag asks for all calls, so the name is left empty.
void Component::CancelInvoke() { World::Current().CancelInvoke(*this, {}, true); }
bool Component::IsInvoking(std::string_view name) const { return World::Current().IsInvoking(*this, name); }

void Component::RegisterInvokable(std::string name, std::function<void()> method) {
  // Replacing an existing entry keeps names unique, so CallByName can stop at the first match.
  for (auto& [n, m] : invokables_) {
    if (n == name) {
      m = std::move(method);
      return;
    }
  }
  invokables_.emplace_back(std::move(name), std::move(method));
}

bool Component::CallByName(std::string_view name) {
  for (auto& [n, m] : invokables_) {
    if (n == name) {
      m();
      return true;
    }
  }
  return false;
}

}  // namespace engine
