#include "prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "prefs/PrefsCache.h"
#include "prefs/PrefsCheckpointer.h"
#include "prefs/PrefsDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Long enough to wait out another instance's save, short enough not to hang start-up.
constexpr int kBusyTimeoutMs = 1000;
// Log pages that trigger a checkpoint: SQLite's own default.
constexpr int kCheckpointPages = 1000;
// Saves in a burst can outrun the checkpointer's thread and the log would grow without
// end; past this size the commit checkpoints by itself, as SQLite would.
constexpr int kInlineCheckpointPages = 4 * kCheckpointPages;

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

bool IsCorrupt(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The companions SQLite keeps beside the file; they travel with it so that the backup
// opens as it was and no stale log is replayed into the new store.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

bool AnyExists(const std::string& path) {
  std::error_code ec;
  if (fs::exists(path, ec)) return true;
  for (const char* suffix : kCompanions)
    if (fs::exists(path + suffix, ec)) return true;
  return false;
}

// Never overwrites an earlier backup: a second one within the same second gets a number.
std::string FreeBackupName(const std::string& path) {
  const std::string base = path + ".corrupt-" + LocalStamp();
  std::string name = base;
  for (int n = 2; AnyExists(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool MoveAside(const std::string& path, const std::string& reason) {
  const std::string backup = FreeBackupName(path);
  std::error_code ec;
  fs::rename(path, backup, ec);
  if (ec) {
    Log::Error("Preferences file " + Quoted(path) + " is not a readable store (" + reason +
               ") and could not be moved aside (" + ec.message() + "); progress is kept in memory only");
    return false;
  }
  for (const char* suffix : kCompanions) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, backup + suffix, ec);
  }
  Log::Error("Preferences file " + Quoted(path) + " is not a readable store (" + reason + "); moved it to " +
             Quoted(backup) + " and started a new one");
  return true;
}

bool MakeFolder(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec) || fs::create_directories(folder, ec)) return true;
  Log::Error("Preferences file " + Quoted(path) + " cannot be used (cannot create its folder: " + ec.message() +
             "); progress is kept in memory only");
  return false;
}

}  // namespace

struct PreferenceStore::Statements {
  Statement upsert, erase, eraseAll, savepoint, release, rollbackTo;
};

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& path, PrefsCache& cache) {
  if (!MakeFolder(path)) return nullptr;
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(path));
  Outcome outcome = store->Attach(cache);
  if (outcome == Outcome::Corrupt) {
    const std::string reason = store->error_;
    store.reset();  // the file must be closed before it is moved
    if (!MoveAside(path, reason)) return nullptr;
    cache.Clear();
    store.reset(new PreferenceStore(path));
    outcome = store->Attach(cache);
  }
  if (outcome != Outcome::Ready) {
    Log::Error("Preferences file " + Quoted(path) + " cannot be used (" + store->error_ +
               "); progress is kept in memory only");
    cache.Clear();
    return nullptr;
  }
  return store;
}

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
  checkpointer_.reset();
  statements_.reset();
  sqlite3_close(db_);
}

PreferenceStore::Outcome PreferenceStore::Attach(PrefsCache& cache) {
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, PrefsDisk::VfsName());
  if (rc == SQLITE_OK) rc = Check();
  if (rc == SQLITE_OK) rc = Configure();
  if (rc == SQLITE_OK) rc = Prepare();
  if (rc == SQLITE_OK) rc = Load(cache);
  if (rc == SQLITE_OK) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    StartCheckpoints();
    return Outcome::Ready;
  }
  if (error_.empty()) error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  if (db_ && ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_IOERR) && sqlite3_system_errno(db_) != 0) {
    error_ += ": " + std::generic_category().message(sqlite3_system_errno(db_));
  }
  return IsCorrupt(rc) ? Outcome::Corrupt : Outcome::Unusable;
}

// Looks before it writes: a damaged file must reach its backup with its bytes as found.
int PreferenceStore::Check() {
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string verdict;
  const int rc = QueryText("PRAGMA quick_check(1)", verdict);
  if (rc != SQLITE_OK) return rc;
  if (verdict != "ok") {
    error_ = verdict;
    return SQLITE_CORRUPT;
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    error_ = "the file is read-only";
    return SQLITE_READONLY;
  }
  return SQLITE_OK;
}

int PreferenceStore::Configure() {
  std::string mode;
  int rc = QueryText("PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return rc;
  if (mode != "wal") Log::Warning("Preferences file " + Quoted(path_) + ": no WAL journal here, using " + mode);
  // NORMAL syncs at checkpoints only: a killed process still leaves whole commits.
  rc = Exec("PRAGMA synchronous=NORMAL");
  if (rc != SQLITE_OK) return rc;
  return Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
}

int PreferenceStore::Prepare() {
  statements_ = std::make_unique<Statements>();
  const std::pair<Statement*, const char*> all[] = {
      {&statements_->upsert, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
      {&statements_->erase, "DELETE FROM prefs WHERE key = ?1"},
      {&statements_->eraseAll, "DELETE FROM prefs"},
      {&statements_->savepoint, "SAVEPOINT prefs"},
      {&statements_->release, "RELEASE prefs"},
      {&statements_->rollbackTo, "ROLLBACK TO prefs"},
  };
  for (const auto& [statement, sql] : all) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement->reset(raw);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

int PreferenceStore::Load(PrefsCache& cache) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &raw, nullptr);
  const Statement select(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    std::string key = ColumnText(raw, 0);
    const sqlite3_int64 number = sqlite3_column_int64(raw, 1);
    switch (sqlite3_column_type(raw, 1)) {
      case SQLITE_TEXT: cache.Set(key, ColumnText(raw, 1)); break;
      case SQLITE_INTEGER:
        if (number >= INT_MIN && number <= INT_MAX) {
          cache.Set(key, static_cast<int>(number));
          break;
        }
        [[fallthrough]];
      default:
        Log::Warning("Preferences file " + Quoted(path_) + ": key " + Quoted(key) +
                     " holds no int or string; it reads as absent");
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Replaces SQLite's automatic checkpoint, which would run inside the commit that crosses
// the threshold, with one on the checkpointer's thread.
void PreferenceStore::StartCheckpoints() {
  try {
    checkpointer_ = std::make_unique<PrefsCheckpointer>(path_);
  } catch (const std::system_error& e) {
    Log::Warning("Preferences file " + Quoted(path_) + ": checkpoints run on the main thread (" + e.what() + ")");
  }
  sqlite3_wal_hook(db_, &PreferenceStore::AfterCommit, this);
}

int PreferenceStore::AfterCommit(void* self, sqlite3* db, const char* name, int pages) {
  if (pages < kCheckpointPages) return SQLITE_OK;
  const auto* store = static_cast<PreferenceStore*>(self);
  if (pages >= kInlineCheckpointPages || !store->checkpointer_ || !store->checkpointer_->Request()) {
    sqlite3_wal_checkpoint(db, name);
  }
  return SQLITE_OK;
}

int PreferenceStore::QueryText(const char* sql, std::string& text) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) text = ColumnText(raw, 0);
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int PreferenceStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

bool PreferenceStore::WriteInt(std::string_view key, int value) {
  if (Lost()) return false;
  sqlite3_stmt* upsert = statements_->upsert.get();
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert, 2, value);
  return Step(upsert, "save key", key);
}

bool PreferenceStore::WriteString(std::string_view key, std::string_view value) {
  if (Lost()) return false;
  sqlite3_stmt* upsert = statements_->upsert.get();
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  return Step(upsert, "save key", key);
}

bool PreferenceStore::Delete(std::string_view key) {
  if (Lost()) return false;
  sqlite3_stmt* erase = statements_->erase.get();
  sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  return Step(erase, "delete key", key);
}

bool PreferenceStore::DeleteAll() { return !Lost() && Step(statements_->eraseAll.get(), "delete all keys"); }

void PreferenceStore::Begin() {
  if (depth_++ == 0) lostTransaction_ = saveFailed_ = false;
  if (!lostTransaction_) Step(statements_->savepoint.get(), "begin a save");
}

bool PreferenceStore::Commit() {
  // A save one of whose writes failed would land without that key: it is not released
  // but rolled back below, with the rest of the transaction.
  bool ok = !Lost() && !(depth_ == 1 && saveFailed_);
  if (ok) ok = Step(statements_->release.get(), "commit a save");
  --depth_;
  if (depth_ > 0) return ok;
  // A commit that failed may leave SQLite inside the transaction; later writes must not join it.
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  if (!ok)
    Log::Error("Preferences file " + Quoted(path_) + ": the save did not reach the file, which keeps the save before it; "
               "its values stay in memory for the next save");
  return ok;
}

void PreferenceStore::Rollback() {
  if (!Lost() && Step(statements_->rollbackTo.get(), "roll back a save")) {
    Step(statements_->release.get(), "roll back a save");
  }
  --depth_;
  if (depth_ == 0 && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
}

bool PreferenceStore::Step(sqlite3_stmt* statement, const char* action, std::string_view key) {
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) {
    sqlite3_reset(statement);
    return true;
  }
  std::string message = "Preferences file " + Quoted(path_) + ": could not " + action;
  if (!key.empty()) message += " " + Quoted(key);
  message += std::string(" (") + sqlite3_errmsg(db_) + ")";
  sqlite3_reset(statement);
  Log::Error(message);
  diskFull_ = (rc & 0xff) == SQLITE_FULL;
  if (depth_ > 0) saveFailed_ = true;
  return false;
}

// After some errors (disk full, I/O) SQLite rolls the whole transaction back itself. The
// rest of that save must then not be written key by key, or it would land half done.
bool PreferenceStore::Lost() {
  if (depth_ > 0 && !lostTransaction_ && sqlite3_get_autocommit(db_)) {
    lostTransaction_ = true;
    Log::Error("Preferences file " + Quoted(path_) + ": the save in progress was dropped after an error; "
               "its values are kept in memory only");
  }
  return depth_ > 0 && lostTransaction_;
}

}  // namespace engine
