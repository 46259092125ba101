#include "prefs/PlayerPrefs.h"

#include <memory>
#include <utility>
#include <variant>

#include "engine/Log.h"
#include "prefs/PreferenceStore.h"
#include "prefs/PrefsCache.h"

namespace engine {
namespace {

struct PrefsState {
  PrefsCache cache;
  std::unique_ptr<PreferenceStore> file;  // null: memory only
  uint64_t id = 1;                        // changes with every store, so stale Transactions stay inert
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

}  // namespace

bool PlayerPrefs::OpenFile(const std::string& path) {
  Close();
  PrefsCache cache;
  std::unique_ptr<PreferenceStore> file = PreferenceStore::Open(path, cache);
  if (!file) return false;
  State().cache = std::move(cache);
  State().file = std::move(file);
  return true;
}

void PlayerPrefs::OpenInMemory() { Close(); }

void PlayerPrefs::Close() {
  PrefsState& s = State();
  if (s.cache.Depth() > 0) Log::Warning("Preferences closed during a save; that save was rolled back");
  while (s.cache.Depth() > 0) {
    s.cache.RollbackLevel();
    if (s.file) s.file->Rollback();
  }
  s.file.reset();
  s.cache = PrefsCache();
  ++s.id;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const PrefValue* value = State().cache.Find(key);
  const int* number = value ? std::get_if<int>(value) : nullptr;
  return number ? *number : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  State().cache.Set(key, value);
  if (State().file) State().file->WriteInt(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const PrefValue* value = State().cache.Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  State().cache.Set(key, std::string(value));
  if (State().file) State().file->WriteString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return State().cache.Find(key) != nullptr; }

bool PlayerPrefs::HoldsInt(std::string_view key) {
  const PrefValue* value = State().cache.Find(key);
  return value && std::holds_alternative<int>(*value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  State().cache.Erase(key);
  if (State().file) State().file->Delete(key);
}

void PlayerPrefs::DeleteAll() {
  State().cache.Clear();
  if (State().file) State().file->DeleteAll();
}

std::string PlayerPrefs::Path() { return State().file ? State().file->Path() : std::string(); }

PlayerPrefs::Transaction::Transaction() : storeId_(State().id), depth_(State().cache.Depth() + 1) {
  State().cache.BeginLevel();
  if (State().file) State().file->Begin();
}

PlayerPrefs::Transaction::~Transaction() {
  if (!Current()) return;
  State().cache.RollbackLevel();
  if (State().file) State().file->Rollback();
}

void PlayerPrefs::Transaction::Commit() {
  if (done_ || storeId_ != State().id) return;
  if (!Current()) {
    Log::Error("Preferences: a save was committed while a save begun inside it was still open; ignored");
    return;
  }
  done_ = true;
  State().cache.CommitLevel();
  if (State().file) State().file->Commit();
}

// Inert once committed, once its store was closed, and while a save begun inside it is open.
bool PlayerPrefs::Transaction::Current() const {
  return !done_ && storeId_ == State().id && depth_ == State().cache.Depth();
}

}  // namespace engine
