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
  // The scale game time runs at: 0 while held, whatever the screens set.
  static float timeScale() { return held_ ? 0 : timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  // Held while something outside the game covers it (an advert): game time
  // stands still, and the scale the screens set comes back when it ends.
  static bool held() { return held_; }
  // The frame time used headless and by scripts in the window.
  static constexpr float kFixedFrame = 1.0f / 60.0f;

 private:
  friend class World;
  static void Reset();
  static void Advance(float unscaledDt, bool held);
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline long long frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline bool held_ = false;
};

}  // namespace engine
