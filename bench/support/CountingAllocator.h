#pragma once
// Counts the program's heap allocations, for benchmarks that show a path makes
// none. Linking bench/support replaces the global operator new and delete (every
// form) and, on glibc outside sanitizer builds, malloc and its kin as well, since
// C libraries such as Box2D allocate with malloc. Counts cover all threads.
#include <cstddef>

namespace bench {

class AllocationCounter {
 public:
  // Starts counting afresh.
  static void Reset();
  // Allocations (new, malloc, calloc, realloc, aligned forms) since the last Reset.
  static std::size_t Count();
  // Frees since the last Reset.
  static std::size_t Frees();
  // Whether C allocations are counted too (not in sanitizer builds).
  static bool CountsMalloc();
};

}  // namespace bench
