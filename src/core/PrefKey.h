#pragma once
// One key of the preference store with its type and the value a fresh install
// reads. The game names a key only through PrefKeys (core/PrefKeys.h), so what
// is loaded and what is saved cannot drift apart.
#include <string>
#include <string_view>

enum class PrefKind { Int, Text };

struct PrefKey {
  std::string_view name;
  PrefKind kind;
  int intDefault = 0;
  std::string_view textDefault = {};

  // A read or write of the other kind is a fault of the caller: logged, and the
  // read yields the default.
  int GetInt() const;
  void SetInt(int value) const;
  std::string GetText() const;
  void SetText(std::string_view value) const;
  bool Has() const;
};
