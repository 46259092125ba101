#pragma once
// Where saved progress lives: the user's data folder, or one given on the
// command line.
#include <string>

namespace engine {

class DataFolder {
 public:
  // The per-user folder for this game (created if missing); "" if there is none.
  static std::string Default();
  // Makes sure dir exists; false (with a log line) when it cannot be made.
  static bool Ensure(const std::string& dir);
};

}  // namespace engine
