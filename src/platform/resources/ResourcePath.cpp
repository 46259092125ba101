/*
 * Judges resource paths by their text alone, without asking the disk, and escapes control bytes
 * for log lines.
 */
#include "resources/ResourcePath.h"

#include <cctype>
#include <cstdio>

namespace engine {

const char* ResourcePath::Fault(std::string_view path) {
  if (path.empty()) return "the path is empty";
  if (path.find('\0') != std::string_view::npos) return "the path holds a NUL byte";
  // Two dots in a row are refused anywhere, so "a..b" fails as "../a" does.
  if (path.find("..") != std::string_view::npos) return "the path contains \"..\"";
  if (path.front() == '/' || path.front() == '\\') return "the path is absolute";
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
    return "the path names a drive";
  return nullptr;
}

std::string ResourcePath::Printable(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char ch : path) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte != 0x7f) {
      out += ch;
      continue;
    }
    // Holds a backslash, an x, two digits and the closing NUL: a newline becomes \x0a.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
  }
  return out;
}

}  // namespace engine
