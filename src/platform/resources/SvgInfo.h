#pragma once
// The natural size and nine-slice borders of an SVG file, read from the
// attributes of its root element without drawing it: layout and headless runs
// need the size, and only the desktop renderer rasterises. The reader looks at
// the start of the file only and accepts plain numbers, so a hostile or broken
// file gives a fault, never a huge allocation or a crash.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "resources/Sprite.h"

namespace engine {

struct SvgHeader {
  float width = 0;   // the root's width and height: the natural size
  float height = 0;
  SpriteBorder border;  // data-slice="L T R B", zero without it
};

class SvgInfo {
 public:
  // The header of the file, or nothing with fault saying what is wrong.
  static std::optional<SvgHeader> Read(const std::filesystem::path& file, std::string& fault);
  // The same for the text of a file.
  static std::optional<SvgHeader> Parse(std::string_view text, std::string& fault);
  // The text of a file with its root made width x height pixels, its view box
  // stretched to fill them (aspect not kept), ready to rasterise at that size.
  static std::optional<std::string> Resized(std::string_view text, int width, int height, std::string& fault);
};

}  // namespace engine
