#pragma once
// A handle to one running tween: a small value that can be kept, copied and
// asked after the tween is long gone (it then reads as not playing and every
// call does nothing). The setters return the handle so they chain:
//   Tween t = tween::DOFade(image, 1, 0.25f).SetEase(Ease::Linear).SetUpdate(true);
#include <cstdint>
#include <functional>

#include "tween/Ease.h"

namespace engine {

class Object;

class Tween {
 public:
  Tween() = default;

  // Running: not yet complete, not killed, its target still there.
  bool IsPlaying() const;
  // Stops where it stands, with no completion callback; with complete, it jumps
  // to its end value and runs the callback first.
  void Kill(bool complete = false) const;

  // The default ease is OutQuad.
  Tween SetEase(Ease ease) const;
  // True: runs on real time, so it still plays while the time scale is 0.
  Tween SetUpdate(bool realTime) const;
  // Runs once, when the tween reaches its end (not when killed or its target goes).
  Tween OnComplete(std::function<void()> callback) const;
  // The tween also ends, silently, when owner is destroyed.
  Tween SetLink(Object& owner) const;

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenSystem;
  Tween(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}
  uint32_t slot_ = 0;
  uint32_t serial_ = 0;  // 0: no tween
};

}  // namespace engine
