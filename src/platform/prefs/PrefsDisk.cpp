/*
 * Puts a thin layer between SQLite and its default file system that can act as a full or failing
 * disk. VfsName registers a file system whose Open wraps each real file; SQLite then calls through
 * kMethods, which forwards to the real file's own methods. Write, Truncate and Sync first look at
 * the one process-wide Disk state, while reads, locks and shared memory pass through in every
 * state. As that state is shared, Fill, Break and Restore also act on files already open,
 * whichever thread uses them.
 */
#include "prefs/PrefsDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

using State = PrefsDisk::State;

// Shared by the main thread's connection and the checkpointer's.
struct Disk {
  std::atomic<State> state{State::Normal};
  std::mutex mutex;    // guards freeBytes
  int64_t freeBytes = 0;  // while Full: what the files may still grow by
};

Disk& TheDisk() {
  static Disk disk;
  return disk;
}

// SQLite hands out room for szOsFile bytes; the file system's own file follows ours.
struct ShimFile {
  // Must stay first: SQLite holds a pointer to this member, and Real casts it back to the whole
  // ShimFile.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }
const sqlite3_io_methods& Of(sqlite3_file* file) { return *Real(file)->pMethods; }
sqlite3_vfs* Root(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// Whether the file may become `end` bytes long; the growth is taken from what is free.
bool MayGrowTo(sqlite3_file* file, sqlite3_int64 end) {
  sqlite3_int64 size = 0;
  // A size that cannot be read counts as no room, so a write then reports SQLITE_FULL.
  if (Of(file).xFileSize(Real(file), &size) != SQLITE_OK) return false;
  if (end <= size) return true;
  Disk& disk = TheDisk();
  const std::lock_guard lock(disk.mutex);
  // With 5000 bytes free, growing a file from 4096 to 8192 takes 4096 and leaves 904; the same
  // growth again is refused. Check and subtraction share one lock, so two threads cannot spend the
  // same bytes.
  if (end - size > disk.freeBytes) return false;
  disk.freeBytes -= end - size;
  return true;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  switch (TheDisk().state.load()) {
    case State::Normal: break;
    case State::Full:
      if (!MayGrowTo(file, offset + amount)) return SQLITE_FULL;
      break;
    case State::Failing: return SQLITE_IOERR_WRITE;
  }
  return Of(file).xWrite(Real(file), data, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  switch (TheDisk().state.load()) {
    case State::Normal: break;
    case State::Full: {
      sqlite3_int64 before = 0;
      if (Of(file).xFileSize(Real(file), &before) != SQLITE_OK) return SQLITE_IOERR_TRUNCATE;
      // Truncating can also lengthen a file, and that growth is charged like a write's.
      if (size > before && !MayGrowTo(file, size)) return SQLITE_FULL;
      const int rc = Of(file).xTruncate(Real(file), size);
      if (rc == SQLITE_OK && size < before) {
        const std::lock_guard lock(TheDisk().mutex);
        TheDisk().freeBytes += before - size;  // a shorter file gives its room back
      }
      return rc;
    }
    case State::Failing: return SQLITE_IOERR_TRUNCATE;
  }
  return Of(file).xTruncate(Real(file), size);
}

// A full disk still syncs, since a sync is not counted as growth; only Failing stops it.
int Sync(sqlite3_file* file, int flags) {
  if (TheDisk().state.load() == State::Failing) return SQLITE_IOERR_FSYNC;
  return Of(file).xSync(Real(file), flags);
}

// The entries are matched by position to SQLite's struct, so their order must not change. Version
// 3 announces the two memory-map calls at the end, which check the real file's version themselves.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return Of(f).xClose(Real(f)); },
    [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
      return Of(f).xRead(Real(f), data, amount, offset);
    },
    Write,
    Truncate,
    Sync,
    [](sqlite3_file* f, sqlite3_int64* size) { return Of(f).xFileSize(Real(f), size); },
    [](sqlite3_file* f, int level) { return Of(f).xLock(Real(f), level); },
    [](sqlite3_file* f, int level) { return Of(f).xUnlock(Real(f), level); },
    [](sqlite3_file* f, int* out) { return Of(f).xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Of(f).xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return Of(f).xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Of(f).xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Of(f).xShmMap(Real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return Of(f).xShmLock(Real(f), offset, n, flags); },
    [](sqlite3_file* f) { Of(f).xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int remove) { return Of(f).xShmUnmap(Real(f), remove); },
    // A file system without memory maps: SQLite then reads through xRead.
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
      if (Of(f).iVersion < 3) return *out = nullptr, SQLITE_OK;
      return Of(f).xFetch(Real(f), offset, amount, out);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* p) {
      return Of(f).iVersion < 3 ? SQLITE_OK : Of(f).xUnfetch(Real(f), offset, p);
    },
};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // The real file's memory starts right behind the shim, in the extra room that MakeVfs asks for
  // through szOsFile.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  // Cleared first, so that an xOpen that fails without setting the methods leaves null here and
  // not whatever the memory held.
  shim->real->pMethods = nullptr;
  const int rc = Root(vfs)->xOpen(Root(vfs), name, shim->real, flags, outFlags);
  // SQLite closes a file whose methods are set, even after a failed open: so does the real one.
  shim->base.pMethods = shim->real->pMethods ? &kMethods : nullptr;
  return rc;
}

// Everything but opening a file goes straight to the file system below.
sqlite3_vfs MakeVfs(sqlite3_vfs* root) {
  sqlite3_vfs vfs{};
  // Capped at 2, because version 3 adds system-call hooks that are not filled in here: a root of
  // version 3 gives 2, one of version 1 stays 1.
  vfs.iVersion = root->iVersion >= 2 ? 2 : 1;  // version 2 adds xCurrentTimeInt64
  vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + root->szOsFile;
  vfs.mxPathname = root->mxPathname;
  vfs.zName = "pawstrike-prefs";
  // Root reads this back to find the file system that calls are forwarded to.
  vfs.pAppData = root;
  vfs.xOpen = Open;
  vfs.xDelete = [](sqlite3_vfs* v, const char* n, int syncDir) { return Root(v)->xDelete(Root(v), n, syncDir); };
  vfs.xAccess = [](sqlite3_vfs* v, const char* n, int flags, int* out) {
    return Root(v)->xAccess(Root(v), n, flags, out);
  };
  vfs.xFullPathname = [](sqlite3_vfs* v, const char* n, int size, char* out) {
    return Root(v)->xFullPathname(Root(v), n, size, out);
  };
  vfs.xDlOpen = [](sqlite3_vfs* v, const char* n) { return Root(v)->xDlOpen(Root(v), n); };
  vfs.xDlError = [](sqlite3_vfs* v, int size, char* out) { Root(v)->xDlError(Root(v), size, out); };
  vfs.xDlSym = [](sqlite3_vfs* v, void* lib, const char* symbol) { return Root(v)->xDlSym(Root(v), lib, symbol); };
  vfs.xDlClose = [](sqlite3_vfs* v, void* lib) { Root(v)->xDlClose(Root(v), lib); };
  vfs.xRandomness = [](sqlite3_vfs* v, int size, char* out) { return Root(v)->xRandomness(Root(v), size, out); };
  vfs.xSleep = [](sqlite3_vfs* v, int us) { return Root(v)->xSleep(Root(v), us); };
  vfs.xCurrentTime = [](sqlite3_vfs* v, double* now) { return Root(v)->xCurrentTime(Root(v), now); };
  vfs.xGetLastError = [](sqlite3_vfs* v, int size, char* out) { return Root(v)->xGetLastError(Root(v), size, out); };
  vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* now) { return Root(v)->xCurrentTimeInt64(Root(v), now); };
  return vfs;
}

}  // namespace

const char* PrefsDisk::VfsName() {
  // Static because SQLite keeps the pointer after registration. Initializing SQLite first makes
  // its default file system available to the lookup.
  static sqlite3_vfs vfs = [] {
    sqlite3_initialize();
    return MakeVfs(sqlite3_vfs_find(nullptr));
  }();
  // The 0 keeps this from becoming the default, so only connections that ask for it by name pass
  // through it. If registration fails the name is null, which SQLite's open call takes as its
  // default file system.
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  return registered ? vfs.zName : nullptr;
}

void PrefsDisk::Fill(int64_t freeBytes) {
  Disk& disk = TheDisk();
  {
    const std::lock_guard lock(disk.mutex);
    disk.freeBytes = freeBytes;
  }
  // Set after the allowance, so a thread that sees the switch to Full finds the new number.
  disk.state = State::Full;
}

void PrefsDisk::Break() { TheDisk().state = State::Failing; }
// freeBytes is left as it is: it counts only while Full, and Fill sets it anew on the way there.
void PrefsDisk::Restore() { TheDisk().state = State::Normal; }
PrefsDisk::State PrefsDisk::Current() { return TheDisk().state.load(); }

}  // namespace engine
