#pragma once
// Which object layers (0..31) may touch; symmetric, everything touches by default.
#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { rows_.fill(~0u); }

  static bool IsValid(int layer) { return layer >= 0 && layer < kLayers; }
  bool Collides(int a, int b) const { return (rows_[a] >> b & 1u) != 0; }
  // Bit b set when a and b touch.
  uint32_t Row(int a) const { return rows_[a]; }
  void Set(int a, int b, bool collide) {
    if (Collides(a, b) == collide) return;
    rows_[a] ^= 1u << b;
    if (a != b) rows_[b] ^= 1u << a;
  }

 private:
  std::array<uint32_t, kLayers> rows_;
};

}  // namespace engine
