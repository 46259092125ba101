#pragma once
// The small signal pieces the sound recipes are built from. Everything is
// seeded and free of wall-clock state, so a recipe sounds the same every build.
#include <cmath>
#include <cstdint>
#include <numbers>

namespace art {

// White noise in [-1, 1] from a xorshift generator.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// One-pole low-pass; its complement (input minus output) is the high-pass.
class LowPass {
 public:
  void SetCutoff(float hz, float sampleRate) { a_ = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / sampleRate); }
  float Next(float in) { return y_ += a_ * (in - y_); }

 private:
  float a_ = 1.0f;
  float y_ = 0.0f;
};

// State-variable band-pass; resonance grows as q falls towards 0.
class BandPass {
 public:
  void Set(float hz, float q, float sampleRate) {
    f_ = 2.0f * std::sin(std::numbers::pi_v<float> * std::fmin(hz, sampleRate / 6.0f) / sampleRate);
    q_ = q;
  }
  float Next(float in) {
    low_ += f_ * band_;
    const float high = in - low_ - q_ * band_;
    band_ += f_ * high;
    return band_;
  }

 private:
  float f_ = 0.1f;
  float q_ = 1.0f;
  float low_ = 0.0f;
  float band_ = 0.0f;
};

}  // namespace art
