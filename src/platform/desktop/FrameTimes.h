#pragma once
// How long the window's frames take, from the start of a frame to the return of
// its present: what decides whether the display's rate holds. Kept in a fixed
// histogram of 0.1 ms steps (up to kLongest; longer frames count in the last
// step and in the maximum), so recording a frame costs no allocation. A script
// resets it once a level has loaded and reads it after the fight.
#include <array>
#include <cstdint>

namespace engine::desktop {

class FrameTimes {
 public:
  static constexpr double kStep = 1e-4;    // s
  static constexpr double kLongest = 0.2;  // s
  static constexpr double kRefresh = 1.0 / 60;
  static constexpr double kLong = 1.0 / 30;  // a frame this long drops at least one refresh

  struct Summary {
    int64_t frames = 0;
    double meanMs = 0, p99Ms = 0, maxMs = 0;
    int64_t overRefresh = 0;  // frames longer than a 60 Hz refresh
    int64_t overLong = 0;     // frames longer than 33 ms
  };

  void Add(double seconds);
  void Reset();
  Summary Read() const;

 private:
  static constexpr int kSteps = static_cast<int>(kLongest / kStep) + 1;
  std::array<int64_t, kSteps> counts_{};
  int64_t frames_ = 0, overRefresh_ = 0, overLong_ = 0;
  double sum_ = 0, max_ = 0;
};

}  // namespace engine::desktop
