#pragma once
// The SQLite file behind the preferences: one table of key/value rows, in WAL mode so
// that a process killed mid-save leaves either the old or the new values.
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsCache;
class PrefsCheckpointer;

class PreferenceStore {
 public:
  // Opens or creates the file and loads its values into `cache`. A file that is not a
  // readable store is moved aside and a new one made. Returns nullptr, after logging
  // why, when the location cannot be used.
  static std::unique_ptr<PreferenceStore> Open(const std::string& path, PrefsCache& cache);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  const std::string& Path() const { return path_; }

  // Each returns false, after logging SQLite's reason, when the write failed. Inside a
  // save a failed write dooms the whole save: its Commit then rolls it back.
  bool WriteInt(std::string_view key, int value);
  bool WriteString(std::string_view key, std::string_view value);
  bool Delete(std::string_view key);
  bool DeleteAll();

  // Nested levels map to savepoints; the outermost Commit is the durable one. It returns
  // false when the save did not reach the file: it is rolled back and the file keeps
  // the save before it whole.
  void Begin();
  bool Commit();
  void Rollback();
  // Whether the last write that failed found no room on the disk.
  bool DiskFull() const { return diskFull_; }

 private:
  enum class Outcome { Ready, Corrupt, Unusable };
  struct Statements;

  explicit PreferenceStore(std::string path);
  Outcome Attach(PrefsCache& cache);
  int Check();
  int Configure();
  int Prepare();
  int Load(PrefsCache& cache);
  void StartCheckpoints();
  static int AfterCommit(void* self, sqlite3* db, const char* name, int pages);
  int QueryText(const char* sql, std::string& text);
  int Exec(const char* sql);
  bool Step(sqlite3_stmt* statement, const char* action, std::string_view key = {});
  bool Lost();

  std::string path_;
  std::string error_;  // why Attach failed
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::unique_ptr<PrefsCheckpointer> checkpointer_;  // null: checkpoints run inline
  int depth_ = 0;
  bool lostTransaction_ = false;  // SQLite dropped the open transaction after an error
  bool saveFailed_ = false;       // a write of the open save failed: it must not be committed
  bool diskFull_ = false;
};

}  // namespace engine
