/*
 * Forwards each call on a handle to its record, looked up anew through TweenSystem::FindPlaying;
 * no record means nothing happens and the setters still return the handle.
 */
#include "tween/Tween.h"

#include "tween/TweenSystem.h"

namespace engine {

bool Tween::IsPlaying() const { return TweenSystem::FindPlaying(*this) != nullptr; }

void Tween::Kill(bool complete) const {
  if (TweenRecord* r = TweenSystem::FindPlaying(*this)) TweenSystem::Kill(*r, complete);
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenRecord* r = TweenSystem::FindPlaying(*this)) r->ease = ease;
  return *this;
}

Tween Tween::SetUpdate(bool realTime) const {
  if (TweenRecord* r = TweenSystem::FindPlaying(*this)) r->realTime = realTime;
  return *this;
}

// A tween holds one callback, so a later call replaces the earlier one.
Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenRecord* r = TweenSystem::FindPlaying(*this)) r->onComplete = std::move(callback);
  return *this;
}

Tween Tween::SetLink(Object& owner) const {
  if (TweenRecord* r = TweenSystem::FindPlaying(*this)) r->link = Ref<Object>(&owner);
  return *this;
}

}  // namespace engine
