#pragma once
// Records keyed by index, kept in the order they were added. The catalogue's draws
// and lists walk its tables in that order, and lookups by index are constant time.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class IndexedTable {
 public:
  using Entry = std::pair<int, T>;

  // False (and nothing added) when the key is already there.
  bool Add(int key, T&& value) {
    if (positions_.contains(key)) return false;
    positions_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  const T* Find(int key) const {
    const auto it = positions_.find(key);
    return it == positions_.end() ? nullptr : &entries_[it->second].second;
  }
  bool Contains(int key) const { return positions_.contains(key); }
  void Clear() {
    entries_.clear();
    positions_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, std::size_t> positions_;
};
