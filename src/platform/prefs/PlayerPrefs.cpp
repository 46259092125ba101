/*
 * Keeps the preferences in a memory cache and mirrors each change to the file, if one is open.
 * Reads use the cache alone; a write changes the cache first, then the file, and a key the file
 * refused waits in unsaved until a later write or save lands it. A Transaction opens one level in
 * the cache and one in the file, and both must be closed together. All of it shares one state
 * without locks, so calls must not overlap between threads.
 */
#include "prefs/PlayerPrefs.h"

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "prefs/PreferenceStore.h"
#include "prefs/PrefsCache.h"

namespace engine {
namespace {

using WriteFault = PlayerPrefs::WriteFault;

struct PrefsState {
  PrefsCache cache;
  std::unique_ptr<PreferenceStore> file;  // null: memory only
  uint64_t id = 1;                        // changes with every store, so stale Transactions stay inert
  std::set<std::string, std::less<>> unsaved;  // keys whose value in memory the file may lack
  WriteFault fault = WriteFault::None;
  // Only ever counts up; Close does not reset it.
  int streaks = 0;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

void Failed(const std::vector<std::string>& keys) {
  PrefsState& s = State();
  s.unsaved.insert(keys.begin(), keys.end());
  // Three failing writes in a row add one streak, because fault is None only at the first. Callers
  // must have a file open, as the next line uses it.
  if (s.fault == WriteFault::None) ++s.streaks;
  s.fault = s.file->DiskFull() ? WriteFault::DiskFull : WriteFault::Other;
}

void UpToDate() {
  State().unsaved.clear();
  State().fault = WriteFault::None;
}

// A write outside a save lands at once or waits for the next save; inside one, the
// save's Commit decides.
void Wrote(std::string_view key, bool landed) {
  PrefsState& s = State();
  // The result of a single write is dropped here: the store remembers a failure within the save
  // and makes its Commit return false.
  if (s.cache.Depth() > 0) return;
  if (!landed) return Failed({std::string(key)});
  if (auto it = s.unsaved.find(key); it != s.unsaved.end()) s.unsaved.erase(it);
  // With two keys unsaved, landing one leaves the fault standing until the other lands too.
  if (s.unsaved.empty()) UpToDate();
}

// What earlier writes could not store goes into the save about to commit, so that it
// lands whole with it, never key by key.
void RewriteUnsaved() {
  PrefsState& s = State();
  for (const std::string& key : s.unsaved) {
    const PrefValue* value = s.cache.Find(key);
    // No value in memory means the key was deleted there, so the delete is what the file still
    // lacks. Results are not checked: a failed write makes the coming file Commit fail, and the
    // keys stay in unsaved.
    if (!value) s.file->Delete(key);
    else if (const int* number = std::get_if<int>(value)) s.file->WriteInt(key, *number);
    else s.file->WriteString(key, std::get<std::string>(*value));
  }
}

}  // namespace

bool PlayerPrefs::OpenFile(const std::string& path) {
  Close();
  PrefsCache cache;
  std::unique_ptr<PreferenceStore> file = PreferenceStore::Open(path, cache);
  if (!file) return false;
  // Loaded into a local cache and moved in only on success; on failure the empty memory store left
  // by Close stays in use.
  State().cache = std::move(cache);
  State().file = std::move(file);
  return true;
}

void PlayerPrefs::OpenInMemory() { Close(); }

void PlayerPrefs::Close() {
  PrefsState& s = State();
  if (s.cache.Depth() > 0) Log::Warning("Preferences closed during a save; that save was rolled back");
  // Cache and file step back together, innermost level first, before the file is released.
  while (s.cache.Depth() > 0) {
    s.cache.RollbackLevel();
    if (s.file) s.file->Rollback();
  }
  if (!s.unsaved.empty())
    Log::Error("Preferences closed with " + std::to_string(s.unsaved.size()) + " values that never reached the file");
  UpToDate();
  s.file.reset();
  s.cache = PrefsCache();
  // Transactions still alive hold the old id, so their Commit returns false and their destructor
  // leaves the new store alone.
  ++s.id;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const PrefValue* value = State().cache.Find(key);
  const int* number = value ? std::get_if<int>(value) : nullptr;
  return number ? *number : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  State().cache.Set(key, value);
  if (State().file) Wrote(key, State().file->WriteInt(key, value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const PrefValue* value = State().cache.Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  State().cache.Set(key, std::string(value));
  if (State().file) Wrote(key, State().file->WriteString(key, value));
}

bool PlayerPrefs::HasKey(std::string_view key) { return State().cache.Find(key) != nullptr; }

bool PlayerPrefs::HoldsInt(std::string_view key) {
  const PrefValue* value = State().cache.Find(key);
  return value && std::holds_alternative<int>(*value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  State().cache.Erase(key);
  if (State().file) Wrote(key, State().file->Delete(key));
}

void PlayerPrefs::DeleteAll() {
  PrefsState& s = State();
  // Taken before the clear: if the file refuses, these keys must be remembered so that the next
  // save deletes them there.
  const std::vector<std::string> keys = s.cache.Keys();
  s.cache.Clear();
  if (!s.file) return;
  const bool landed = s.file->DeleteAll();
  if (s.cache.Depth() > 0) return;
  if (landed) UpToDate();
  else Failed(keys);
}

std::string PlayerPrefs::Path() { return State().file ? State().file->Path() : std::string(); }

PlayerPrefs::WriteFault PlayerPrefs::Unsaved() { return State().fault; }
int PlayerPrefs::FailingStreaks() { return State().streaks; }

// The level is counted before BeginLevel opens it, hence the + 1: the outermost save has depth 1,
// one inside it 2.
PlayerPrefs::Transaction::Transaction() : storeId_(State().id), depth_(State().cache.Depth() + 1) {
  State().cache.BeginLevel();
  if (State().file) State().file->Begin();
}

PlayerPrefs::Transaction::~Transaction() {
  if (!Current()) return;
  State().cache.RollbackLevel();
  if (State().file) State().file->Rollback();
}

bool PlayerPrefs::Transaction::Commit() {
  if (done_ || storeId_ != State().id) return false;
  if (!Current()) {
    Log::Error("Preferences: a save was committed while a save begun inside it was still open; ignored");
    return false;
  }
  // Set before the outcome is known, so after a refused commit the destructor does not undo the
  // values in memory.
  done_ = true;
  PrefsState& s = State();
  const bool outermost = depth_ == 1;
  // Read while the level is still open, for Failed below; an inner save leaves its keys to the
  // outermost one.
  const std::vector<std::string> keys = outermost ? s.cache.ChangedKeys() : std::vector<std::string>();
  s.cache.CommitLevel();
  if (!s.file) return true;
  // Must come before the file's Commit, so that the older values belong to the same save.
  if (outermost) RewriteUnsaved();
  const bool landed = s.file->Commit();
  if (!outermost) return landed;
  if (landed) UpToDate();
  else Failed(keys);
  return landed;
}

// Inert once committed, once its store was closed, and while a save begun inside it is open.
bool PlayerPrefs::Transaction::Current() const {
  return !done_ && storeId_ == State().id && depth_ == State().cache.Depth();
}

}  // namespace engine
