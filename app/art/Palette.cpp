/*
 * Derives a whole set of colours from one text hash. ForPath spends different parts of the hash on
 * hue, saturation and the leftover bits, then calls Hsv four times; equal text gives equal colours
 * because nothing else feeds in.
 */
#include "Palette.h"

#include <cmath>

namespace art {

std::uint32_t Palette::Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char ch : text) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 16777619u;
  }
  return hash;
}

Rgba Palette::Hsv(float hue, float saturation, float value, float alpha) {
  // The double fmod wraps negative hues and hues past 360, which ForPath's hue + 180 can produce:
  // 480 becomes 120, so h is 2 and case 2 applies.
  const float h = std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f) / 60.0f;
  const float c = value * saturation;
  const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  const float m = value - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, alpha};
}

Palette Palette::ForPath(std::string_view path) {
  const std::uint32_t hash = Hash(path);
  const float hue = static_cast<float>(hash % 360u);
  // Two bits vary the saturation so that neighbouring hues still differ.
  const float saturation = 0.55f + 0.12f * static_cast<float>((hash >> 9) % 3u);
  return {Hsv(hue, saturation, 0.82f), Hsv(hue, saturation, 0.32f), Hsv(hue, saturation * 0.35f, 1.0f),
          Hsv(hue + 180.0f, 0.6f, 0.9f), hash >> 11};
}

}  // namespace art
