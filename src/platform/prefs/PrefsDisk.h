#pragma once
// The layer the preference store reaches the disk through. It hands every call on to
// SQLite's own file system and, when told to, behaves as a disk that is full or failing
// would, below the store: SQLite then meets the fault where it meets a real one, in the
// write of a log frame or a page. Tests and driver scripts use it to see what a save
// does on such a disk.
#include <cstdint>

namespace engine {

class PrefsDisk {
 public:
  enum class State { Normal, Full, Failing };

  // The file system to open store connections with; made known to SQLite on first use.
  static const char* VfsName();
  // From now on the store's files may grow by `freeBytes` more in all; a write past
  // that fails as on a full disk (SQLITE_FULL). Writes within a file's size still land.
  static void Fill(int64_t freeBytes = 0);
  // Every write and sync fails as on a disk gone bad (SQLITE_IOERR).
  static void Break();
  // The disk as it is.
  static void Restore();
  static State Current();
};

}  // namespace engine
