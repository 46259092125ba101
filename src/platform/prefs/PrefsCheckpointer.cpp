#include "prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

#include <utility>

#include "engine/Log.h"
#include "prefs/PrefsDisk.h"

namespace engine {

PrefsCheckpointer::PrefsCheckpointer(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

bool PrefsCheckpointer::Request() {
  if (failed_) return false;
  std::string failure;
  {
    const std::lock_guard lock(mutex_);
    failure = failure_;
    pending_ = failure.empty();
  }
  if (!failure.empty()) {
    failed_ = true;
    Log::Warning("Preferences file '" + path_ + "': background checkpoint failed (" + failure +
                 "); checkpoints now run on the main thread");
    return false;
  }
  wake_.notify_one();
  return true;
}

void PrefsCheckpointer::Run() {
  sqlite3* db = nullptr;
  int opened = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, PrefsDisk::VfsName());
  // A connection that has read nothing does not know the file is in WAL mode, and its
  // checkpoints would quietly do nothing.
  if (opened == SQLITE_OK) opened = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (stop_) break;
    pending_ = false;
    lock.unlock();
    // Passive: never waits for the main thread; what it cannot copy now it copies next time.
    const int rc =
        opened == SQLITE_OK ? sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) : opened;
    lock.lock();
    // A disk that is full now may have room by the next checkpoint: only other faults stop the thread.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && (rc & 0xff) != SQLITE_FULL) {
      failure_ = sqlite3_errstr(rc);
      break;
    }
  }
  lock.unlock();
  sqlite3_close(db);
}

}  // namespace engine
