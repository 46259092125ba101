#pragma once
// A picture being drawn: straight-alpha colours, shapes filled from signed
// distance functions with one pixel of anti-aliasing.
#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;  // 0..1
  Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Distance in pixels from a point to a shape's edge: negative inside.
using Sdf = std::function<float(float x, float y)>;

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  // Paints colour over the pixel with the given share of coverage (source over).
  void Blend(int x, int y, Rgba colour, float coverage);
  // Paints every pixel inside the shape, edges anti-aliased.
  void Fill(const Sdf& shape, Rgba colour);
  // Sets every pixel from a function of its centre.
  void Paint(const std::function<Rgba(float x, float y)>& colourAt);
  // The pixels as 8-bit R, G, B, A bytes, row by row.
  std::vector<std::uint8_t> Rgba8() const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace art
