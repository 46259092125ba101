/*
 * Keeps the preference values in a hash map and, while a level is open, an undo log of what each
 * change replaced. Set, Erase and Clear go through Remember before they touch the map; BeginLevel
 * marks the log's length and RollbackLevel unwinds to that mark. CommitLevel and RollbackLevel
 * need an open level, since they pop marks_ unchecked.
 */
#include "prefs/PrefsCache.h"

#include <utility>

namespace engine {

const PrefValue* PrefsCache::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefsCache::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  Remember(key, it);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void PrefsCache::Erase(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  Remember(key, it);
  values_.erase(it);
}

void PrefsCache::Clear() {
  for (auto it = values_.begin(); it != values_.end(); ++it) Remember(it->first, it);
  values_.clear();
}

void PrefsCache::BeginLevel() { marks_.push_back(undo_.size()); }

void PrefsCache::CommitLevel() {
  marks_.pop_back();
  // An inner commit keeps its entries, because the outer level may still roll back past them.
  if (marks_.empty()) undo_.clear();
}

void PrefsCache::RollbackLevel() {
  const size_t mark = marks_.back();
  marks_.pop_back();
  // Newest first, so a key changed twice ends at its oldest value: 1 set to 2 and then to 3 logs
  // 1, 2, and unwinding restores 2, then 1.
  while (undo_.size() > mark) {
    Undo& undo = undo_.back();
    if (undo.before) {
      values_.insert_or_assign(std::move(undo.key), std::move(*undo.before));
    } else {
      values_.erase(undo.key);
    }
    undo_.pop_back();
  }
}

std::vector<std::string> PrefsCache::ChangedKeys() const {
  std::vector<std::string> keys;
  for (const Undo& undo : undo_) keys.push_back(undo.key);
  return keys;
}

std::vector<std::string> PrefsCache::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

// The old value is moved, not copied: it is overwritten right after.
void PrefsCache::Remember(std::string_view key, Map::iterator it) {
  if (marks_.empty()) return;
  if (it == values_.end()) {
    undo_.push_back({std::string(key), std::nullopt});
  } else {
    undo_.push_back({std::string(key), std::move(it->second)});
  }
}

}  // namespace engine
