#pragma once
// Checks on resource paths that come from data (catalogue entries, layouts,
// maps). A path is only ever opened below the assets folder, so anything that
// could climb out of it or name another file is refused before it is used.
#include <string>
#include <string_view>

namespace engine {

class ResourcePath {
 public:
  // Why path may not be opened, or nullptr when it is safe.
  static const char* Fault(std::string_view path);
  // The path as a log line can show it: control bytes (a NUL above all) escaped.
  static std::string Printable(std::string_view path);
};

}  // namespace engine
