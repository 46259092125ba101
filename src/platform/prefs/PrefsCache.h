#pragma once
// The preference values in memory. While a transaction is open every change keeps
// the value it replaced, so a dropped transaction can put the old values back.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

using PrefValue = std::variant<int, std::string>;

class PrefsCache {
 public:
  const PrefValue* Find(std::string_view key) const;
  void Set(std::string_view key, PrefValue value);
  void Erase(std::string_view key);
  void Clear();

  // Levels nest; a committed inner level leaves its old values to the outer one.
  void BeginLevel();
  void CommitLevel();
  void RollbackLevel();
  int Depth() const { return static_cast<int>(marks_.size()); }
  // The keys changed since the outermost open level began (some more than once).
  std::vector<std::string> ChangedKeys() const;
  std::vector<std::string> Keys() const;

 private:
  // Lets a string_view find a key without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
  };
  using Map = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;
  struct Undo {
    std::string key;
    std::optional<PrefValue> before;  // nullopt: the key did not exist
  };

  void Remember(std::string_view key, Map::iterator it);

  Map values_;
  std::vector<Undo> undo_;
  std::vector<size_t> marks_;  // undo_ size at the start of each open level
};

}  // namespace engine
