/*
 * Advances a scaled and an unscaled game clock together from one real frame step.
 */
#include "engine/Time.h"

namespace engine {

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
  held_ = false;
}

void Time::Advance(float unscaledDt, bool held) {
  // Set before timeScale() is read below, which gives 0 while held.
  held_ = held;
  unscaledDeltaTime_ = unscaledDt;
  deltaTime_ = unscaledDt * timeScale();
  unscaledTime_ += unscaledDt;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
