#pragma once
// Drawing with the house outline: every shape filled (flat or with a soft
// gradient) and ringed in the dark ink at one width, so pictures made by
// different painters share one cartoon look.
#include <string_view>
#include <vector>

#include "Ink.h"
#include "Svg.h"

namespace art {

class Pen {
 public:
  Pen(Svg& svg, float outline) : svg_(svg), outline_(outline) {}

  Svg& svg() { return svg_; }
  float outline() const { return outline_; }

  void Box(float x, float y, float w, float h, float radius, Colour colour);
  void Poly(const std::vector<Point>& points, Colour colour);
  void Round(float cx, float cy, float r, Colour colour);
  void Oval(float cx, float cy, float rx, float ry, Colour colour);
  void Shape(const char* d, Colour colour);
  // A stroke of the outline ink (or of colour) without fill.
  void Stroke(const std::vector<Point>& points, float width);
  void Stroke(const std::vector<Point>& points, float width, Colour colour);
  // Shapes until End() drawn through transform, at the given opacity.
  void Begin(std::string_view transform, float opacity = 1) { svg_.Begin(transform, opacity); }
  void End() { svg_.End(); }
  // A light shine across the upper part of a box, for a glossy look.
  void Shine(float x, float y, float w, float h, float radius);

 private:
  Paint Fill(Colour colour);

  Svg& svg_;
  float outline_;
};

}  // namespace art
