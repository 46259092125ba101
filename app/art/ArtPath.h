#pragma once
// Resource paths as the art tool writes them: checked so that no list line or
// catalogue name can climb out of the output folder or make an unusable file
// name, and turned into file-system paths from their UTF-8 text.
#include <filesystem>
#include <string>
#include <string_view>

namespace art {

class ArtPath {
 public:
  // Why path cannot name a generated file, or nullptr when it can.
  static const char* Fault(std::string_view path);
  // The file for path (with extension) below root; the text is UTF-8 on every platform.
  static std::filesystem::path File(const std::filesystem::path& root, std::string_view path, std::string_view extension);
  static std::filesystem::path FromUtf8(std::string_view text);
  static std::string ToUtf8(const std::filesystem::path& path);
  // The last segment of path ("物品Icon/默认/无武器" -> "无武器").
  static std::string LastSegment(std::string_view path);
};

}  // namespace art
