#pragma once
// Money and counts are 32-bit; a sum that would leave the range stops at its
// end instead of overflowing (which C++ leaves undefined).
#include <climits>
#include <cstdint>

inline int SaturatingAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}
