#include "combat/SpreadDraw.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"

void DrawSpread(int from, std::array<int, kSpreadPellets>& out) {
  constexpr int kMaxEntries = 64;
  std::array<int, kMaxEntries> pool{};
  const int n = std::clamp(from, 0, kMaxEntries);
  for (int i = 0; i < n; ++i) pool[i] = i;
  // The first places of a partial shuffle: each is uniform over what is left.
  for (int i = 0; i < kSpreadPellets; ++i) {
    if (i >= n) {
      out[i] = -1;
      continue;
    }
    std::swap(pool[i], pool[engine::Random::Range(i, n)]);
    out[i] = pool[i];
  }
}
