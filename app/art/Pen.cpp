/*
 * Forwards each shape to the Svg with a paint made by Fill, which is where the pen's outline width
 * enters. Strokes and the shine pass their own paint instead, so that width does not touch them.
 */
#include "Pen.h"

namespace art {

Paint Pen::Fill(Colour colour) { return ink::Filled(ink::Soft(svg_, colour), outline_); }

void Pen::Box(float x, float y, float w, float h, float radius, Colour colour) {
  svg_.Rect(x, y, w, h, radius, Fill(colour));
}

void Pen::Poly(const std::vector<Point>& points, Colour colour) { svg_.Polygon(points, Fill(colour)); }

void Pen::Round(float cx, float cy, float r, Colour colour) { svg_.Circle(cx, cy, r, Fill(colour)); }

void Pen::Oval(float cx, float cy, float rx, float ry, Colour colour) { svg_.Ellipse(cx, cy, rx, ry, Fill(colour)); }

void Pen::Shape(const char* d, Colour colour) { svg_.Path(d, Fill(colour)); }

void Pen::Stroke(const std::vector<Point>& points, float width) { Stroke(points, width, ink::C(ink::kOutline)); }

void Pen::Stroke(const std::vector<Point>& points, float width, Colour colour) {
  svg_.Polyline(points, ink::Stroked(colour, width));
}

void Pen::Shine(float x, float y, float w, float h, float radius) {
  // White at 0.35 opacity with no ring, so the colour beneath shows through.
  svg_.Rect(x, y, w, h, radius, {"#ffffff", "none", 0, 0.35f});
}

}  // namespace art
