#pragma once
// The pixel size of a PNG file, read from its IHDR chunk. Enough for layout
// (native sizes) without decoding the picture or pulling in an image library.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct PngSize {
  int width = 0;
  int height = 0;
};

class PngInfo {
 public:
  // The size, or nothing with fault saying what is wrong with the file.
  static std::optional<PngSize> ReadSize(const std::filesystem::path& file, std::string& fault);
};

}  // namespace engine
