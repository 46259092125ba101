/*
 * Keeps a picture as floating-point pixels with straight alpha, starting fully transparent. Fill
 * samples a distance function at pixel centres and passes the coverage to Blend, while Paint
 * overwrites pixels without blending. Rgba8 rounds the result to bytes at the end.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::Blend(int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float src = std::clamp(colour.a * coverage, 0.0f, 1.0f);
  if (src <= 0.0f) return;
  Rgba& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // An opaque source or an empty target needs no mixing. Below this point src is above 0, so the
  // division by `out` is defined.
  if (src >= 1.0f || dst.a <= 0.0f) {
    dst = colour.WithAlpha(src);
    return;
  }
  const float out = src + dst.a * (1.0f - src);
  const auto mix = [&](float s, float d) { return (s * src + d * dst.a * (1.0f - src)) / out; };
  dst = {mix(colour.r, dst.r), mix(colour.g, dst.g), mix(colour.b, dst.b), out};
}

void Canvas::Fill(const Sdf& shape, Rgba colour) {
  // Distances change by at most one pixel per pixel moved, so the distance at a
  // block's centre tells whether the whole block is outside, inside, or on an edge.
  constexpr int kBlock = 8;
  // Half the diagonal of an 8-pixel block is about 5.66; the extra 0.5 covers the soft edge,
  // giving about 6.16. A shape function that understates or overstates distances by more than the
  // slack can lose pieces of its edge.
  constexpr float kReach = kBlock * 0.7072f + 0.5f;
  for (int by = 0; by < height_; by += kBlock)
    for (int bx = 0; bx < width_; bx += kBlock) {
      const int ex = std::min(bx + kBlock, width_), ey = std::min(by + kBlock, height_);
      const float centre = shape(static_cast<float>(bx + ex) / 2, static_cast<float>(by + ey) / 2);
      if (centre > kReach) continue;
      const bool inside = centre < -kReach;
      for (int y = by; y < ey; ++y)
        for (int x = bx; x < ex; ++x) {
          // Coverage is 0.5 - d, capped at 1: a pixel centre on the edge gets 0.5, one 0.25
          // outside gets 0.25.
          const float d = inside ? -1.0f : shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
          if (d < 0.5f) Blend(x, y, colour, std::min(1.0f, 0.5f - d));
        }
    }
}

void Canvas::Paint(const std::function<Rgba(float x, float y)>& colourAt) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      pixels_[static_cast<std::size_t>(y) * width_ + x] = colourAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
}

std::vector<std::uint8_t> Canvas::Rgba8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (const Rgba& p : pixels_) {
    bytes.push_back(byte(p.r));
    bytes.push_back(byte(p.g));
    bytes.push_back(byte(p.b));
    bytes.push_back(byte(p.a));
  }
  return bytes;
}

}  // namespace art
