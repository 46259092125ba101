#include "runtime/ResidentMemory.h"

#include <fstream>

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

}  // namespace engine::ResidentMemory
