#pragma once
// Frame timing, written by the world at the start of each frame.
namespace engine {

class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static long long frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  // The frame time used headless and by scripts in the window.
  static constexpr float kFixedFrame = 1.0f / 60.0f;

 private:
  friend class World;
  static void Reset();
  static void Advance(float unscaledDt);
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline long long frameCount_ = 0;
  static inline float timeScale_ = 1;
};

}  // namespace engine
