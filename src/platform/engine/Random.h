#pragma once
// Seedable pseudo-random numbers. Integer ranges are [min, max) with the maximum
// excluded; real ranges are [min, max] with both ends included.
#include <cstdint>
#include <random>

namespace engine {

class Rng {
 public:
  explicit Rng(uint32_t seed = 0x5eed) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }
  // Uniform in [min, max); returns min when the range is empty.
  int Range(int min, int max);
  // Uniform in [min, max], both ends reachable.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends reachable.
  float Value();

 private:
  std::mt19937 gen_;
};

// The one shared generator behind the game's draws.
class Random {
 public:
  static void InitState(uint32_t seed) { Shared().Seed(seed); }
  static int Range(int min, int max) { return Shared().Range(min, max); }
  static float Range(float min, float max) { return Shared().Range(min, max); }
  static float Value() { return Shared().Value(); }
  static Rng& Shared();
};

}  // namespace engine
