#include "engine/Random.h"

namespace engine {

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // 64-bit span so that ranges such as [INT_MIN, INT_MAX) do not overflow.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  std::uniform_int_distribution<uint64_t> dist(0, span - 1);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(dist(gen_)));
}

float Rng::Value() {
  // 24 bits scaled by 1/(2^24 - 1) so that both 0 and 1 can come out.
  constexpr uint32_t kMax = (1u << 24) - 1;
  return static_cast<float>(static_cast<double>(gen_() >> 8) / kMax);
}

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

Rng& Random::Shared() {
  static Rng shared;
  return shared;
}

}  // namespace engine
