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

struct SvgPlacement {
  int width = 0, height = 0;  // pixels, before turning
  float turnDeg = 0;          // clockwise on screen
  bool mirrorX = false, mirrorY = false;
};

class SvgInfo {
 public:
  // The header of the file, or nothing with fault saying what is wrong.
  static std::optional<SvgHeader> Read(const std::filesystem::path& file, std::string& fault);
  // The same for the text of a file.
  static std::optional<SvgHeader> Parse(std::string_view text, std::string& fault);
  // The text of a file drawn as place says: its view box stretched to
  // place.width x place.height pixels (aspect not kept), mirrored and turned;
  // outWidth x outHeight is then the size to rasterise it at (the box that
  // holds it turned).
  static std::optional<std::string> Placed(std::string_view text, const SvgPlacement& place, int& outWidth,
                                           int& outHeight, std::string& fault);
};

}  // namespace engine
