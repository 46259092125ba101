#pragma once
// The colours of one placeholder, all from one hue that a hash of its path
// picks, so every resource path gets its own look and keeps it build after build.
#include <cstdint>
#include <string_view>

#include "Canvas.h"

namespace art {

struct Palette {
  Rgba fill;    // the shape
  Rgba dark;    // border and details
  Rgba light;   // highlights
  Rgba accent;  // a second hue, opposite on the wheel
  std::uint32_t bits;  // the rest of the hash, for small variations of a shape

  static Palette ForPath(std::string_view path);
  // FNV-1a of the UTF-8 text.
  static std::uint32_t Hash(std::string_view text);
  // hue in degrees, saturation and value 0..1.
  static Rgba Hsv(float hue, float saturation, float value, float alpha = 1.0f);
};

}  // namespace art
