#include "tween/TweenSystem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/Image.h"

namespace engine {
namespace {

// Frame times summed in float fall a hair short of the duration.
constexpr float kDoneEpsilon = 1e-5f;

// Global, not per world, so that a handle from an earlier world never matches.
uint32_t g_lastSerial = 0;

uint32_t NextSerial() {
  if (++g_lastSerial == 0) ++g_lastSerial;
  return g_lastSerial;
}

float Mix(float a, float b, float eased) { return eased == 1 ? b : a + (b - a) * eased; }

Vector3 Blend(Vector3 v, const TweenTrack& t, float eased) {
  if (t.axes & kAxisX) v.x = Mix(t.from.x, t.to.x, eased);
  if (t.axes & kAxisY) v.y = Mix(t.from.y, t.to.y, eased);
  if (t.axes & kAxisZ) v.z = Mix(t.from.z, t.to.z, eased);
  return v;
}

bool NeedsTarget(TweenKind kind) { return kind != TweenKind::Float; }

}  // namespace

TweenSystem::TweenSystem() {
  slots_.reserve(64);
  order_.reserve(64);
  free_.reserve(64);
}

Tween TweenSystem::Start(TweenTrack track, float duration) {
  if (NeedsTarget(track.kind) ? !track.target : !track.setter) {
    Log::Error("Tween: nothing to drive, the tween does not start");
    return {};
  }
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<TweenRecord>());
    free_.reserve(slots_.capacity());
  }
  TweenRecord& r = *slots_[slot];
  r.target = Ref<Object>(track.target);
  r.track = std::move(track);
  r.serial = NextSerial();
  r.playing = true;
  r.duration = duration > 0 ? duration : 0;  // also turns NaN into 0
  r.bornFrame = Time::frameCount();
  order_.push_back(slot);
  return Tween(slot, r.serial);
}

TweenRecord* TweenSystem::FindPlaying(const Tween& t) {
  // Looked up afresh on every call, so a handle that outlives its tween, or its
  // world, finds nothing.
  const TweenSystem* sys = World::Exists() ? World::Current().FindSystem<TweenSystem>() : nullptr;
  return sys ? sys->Find(t) : nullptr;
}

TweenRecord* TweenSystem::Find(const Tween& t) const {
  if (t.serial_ == 0 || t.slot_ >= slots_.size()) return nullptr;
  TweenRecord& r = *slots_[t.slot_];
  return r.serial == t.serial_ && r.Live() ? &r : nullptr;
}

size_t TweenSystem::playingCount() const {
  size_t n = 0;
  for (uint32_t slot : order_) n += slots_[slot]->Live() ? 1 : 0;
  return n;
}

void TweenSystem::Tick(float dt, float unscaledDt) {
  // Tweens started during this loop are past the end of n and wait a frame.
  for (size_t i = 0, n = order_.size(); i < n; ++i) Advance(order_[i], dt, unscaledDt);
  Sweep();
}

void TweenSystem::Advance(uint32_t slot, float dt, float unscaledDt) {
  TweenRecord& r = *slots_[slot];
  if (!r.playing || r.bornFrame == Time::frameCount()) return;
  if (!r.Live()) {
    r.playing = false;  // its target is gone: end without a word
    return;
  }
  r.elapsed += r.realTime ? unscaledDt : dt;
  if (r.elapsed + kDoneEpsilon >= r.duration) Finish(r);
  else Apply(r, EaseValue(r.ease, r.elapsed / r.duration));
}

void TweenSystem::Kill(TweenRecord& r, bool complete) {
  if (complete) Finish(r);
  else r.playing = false;
}

void TweenSystem::Finish(TweenRecord& r) {
  // No longer playing before any user code runs, so a setter or callback that
  // kills or completes it again does nothing.
  r.playing = false;
  Apply(r, 1);
  std::function<void()> callback = std::move(r.onComplete);
  r.onComplete = nullptr;
  if (callback) callback();
}

void TweenSystem::Apply(TweenRecord& r, float eased) {
  const TweenTrack& t = r.track;
  Object* target = r.target.Get();
  switch (t.kind) {
    case TweenKind::Float: t.setter(Mix(t.from.x, t.to.x, eased)); return;
    case TweenKind::Position: {
      Transform& tr = static_cast<GameObject*>(target)->transform();
      tr.SetPosition(Blend(tr.position(), t, eased));
      return;
    }
    case TweenKind::LocalPosition: {
      Transform& tr = static_cast<GameObject*>(target)->transform();
      tr.SetLocalPosition(Blend(tr.localPosition(), t, eased));
      return;
    }
    case TweenKind::Scale: {
      Transform& tr = static_cast<GameObject*>(target)->transform();
      tr.SetLocalScale(Blend(tr.localScale(), t, eased));
      return;
    }
    case TweenKind::Alpha: static_cast<ui::Image*>(target)->color.a = Mix(t.from.x, t.to.x, eased); return;
    case TweenKind::FillAmount: static_cast<ui::Image*>(target)->SetFillAmount(Mix(t.from.x, t.to.x, eased)); return;
  }
}

void TweenSystem::Sweep() {
  size_t kept = 0;
  for (uint32_t slot : order_) {
    TweenRecord& r = *slots_[slot];
    if (r.playing) {
      order_[kept++] = slot;
      continue;
    }
    r = TweenRecord{};  // drops the setter's and callback's captures now
    free_.push_back(slot);
  }
  order_.resize(kept);
}

}  // namespace engine
