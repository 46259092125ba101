#include "engine/Time.h"

namespace engine {

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
}

void Time::Advance(float unscaledDt) {
  unscaledDeltaTime_ = unscaledDt;
  deltaTime_ = unscaledDt * timeScale_;
  unscaledTime_ += unscaledDt;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace engine
