#include "runtime/ResidentMemory.h"

#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <unistd.h>

namespace engine::ResidentMemory {

long Kilobytes() {
  // statm: total pages, then resident pages.
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  if (!(statm >> total >> resident)) return 0;
  const long pageBytes = sysconf(_SC_PAGESIZE);
  return pageBytes > 0 ? resident * (pageBytes / 1024) : 0;
}

void ReturnFreedMemorySooner() {
#if defined(__GLIBC__)
  // Measured by the soak bot over an hour of game time (seed 2): +1.74 % of
  // resident memory after the warm-up with the defaults, +0.83 % with these.
  mallopt(M_TRIM_THRESHOLD, 64 * 1024);
  mallopt(M_TOP_PAD, 0);
#endif
}

}  // namespace engine::ResidentMemory
