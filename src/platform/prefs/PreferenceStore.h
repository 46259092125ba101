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

  void WriteInt(std::string_view key, int value);
  void WriteString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();

  // Nested levels map to savepoints; the outermost Commit is the durable one.
  void Begin();
  void Commit();
  void Rollback();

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
};

}  // namespace engine
