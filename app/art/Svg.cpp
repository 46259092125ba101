/*
 * Assembles an SVG document as text: shape calls append elements to the body, gradients collect in
 * a separate definitions section, and Text joins the header, definitions and body. Linear and
 * Radial return a reference to use as the fill of a later shape. Begin, BeginFit and End share a
 * depth count that sets the indent and must be back at zero when Text is called. Callers' strings
 * go in as they stand, so they must already be valid attribute text.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ArtError.h"

namespace art {

Svg::Svg(int width, int height) : width_(width), height_(height) {}

// Writes the shortest form: 100 at two decimals is printed as 100.00, then loses its zeros and its
// point. decimals must be at least 1, because the point is what stops the trimming from eating the
// zeros of 100 itself.
std::string Svg::Num(float value, int decimals) {
  char text[48];
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(static_cast<double>(value) * scale) / scale;
  // A small negative such as -0.001 rounds to minus zero, which equals 0.0 and is replaced, so no
  // "-0" is written.
  std::snprintf(text, sizeof text, "%.*f", decimals, rounded == 0.0 ? 0.0 : rounded);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

// Only stores the attribute, which Text puts on the root element; a second call replaces the
// first.
void Svg::Slice(int left, int top, int right, int bottom) {
  slice_ = " data-slice=\"" + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
           std::to_string(bottom) + "\"";
}

namespace {

std::string Stops(const std::vector<Stop>& stops) {
  std::string out;
  for (const Stop& s : stops) {
    out += "<stop offset=\"" + Svg::Num(s.offset) + "\" stop-color=\"" + s.colour + "\"";
    if (s.opacity < 1) out += " stop-opacity=\"" + Svg::Num(s.opacity) + "\"";
    out += "/>";
  }
  return out;
}

// Shares of the shape's box are written as percentages: SDL_image's
// rasteriser reads a bare number as user units even in the box's own units.
std::string Percent(float share) { return Svg::Num(share * 100) + "%"; }

}  // namespace

// Element and body together are the key, so an identical gradient is defined once: two different
// ones become g1 and g2, and asking for the first again returns g1 and adds nothing. The body
// holds the remaining attributes, the bracket that ends the opening tag, and the stops.
std::string Svg::Gradient(const std::string& element, const std::string& body) {
  auto [at, added] = gradientIds_.try_emplace(element + body);
  if (added) {
    at->second = "g" + std::to_string(++gradients_);
    defs_ += "<" + element + " id=\"" + at->second + "\"" + body + "</" + element + ">\n";
  }
  return "url(#" + at->second + ")";
}

std::string Svg::Linear(const std::vector<Stop>& stops, float x1, float y1, float x2, float y2) {
  return Gradient("linearGradient", " x1=\"" + Percent(x1) + "\" y1=\"" + Percent(y1) + "\" x2=\"" + Percent(x2) +
                                        "\" y2=\"" + Percent(y2) + "\">" + Stops(stops));
}

std::string Svg::Radial(const std::vector<Stop>& stops, float cx, float cy, float r) {
  return Gradient("radialGradient",
                  " cx=\"" + Percent(cx) + "\" cy=\"" + Percent(cy) + "\" r=\"" + Percent(r) + "\">" + Stops(stops));
}

void Svg::Shape(std::string_view element, const std::string& geometry, const Paint& paint) {
  std::string out = "<" + std::string(element) + geometry + " fill=\"" + paint.fill + "\"";
  // A stroke needs both a colour and a positive width; otherwise its attributes are left out.
  if (paint.stroke != "none" && paint.width > 0) {
    out += " stroke=\"" + paint.stroke + "\" stroke-width=\"" + Num(paint.width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  }
  if (paint.opacity < 1) out += " opacity=\"" + Num(paint.opacity) + "\"";
  body_ += std::string(open_ + 1, ' ') + out + "/>\n";
}

void Svg::Rect(float x, float y, float w, float h, float radius, const Paint& paint) {
  std::string g = " x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\"";
  // Only rx is written, since SVG uses it for ry as well. A 40 by 10 box with radius 8 gets 5.
  if (radius > 0) g += " rx=\"" + Num(std::min({radius, w / 2, h / 2})) + "\"";
  Shape("rect", g, paint);
}

void Svg::Circle(float cx, float cy, float r, const Paint& paint) {
  Shape("circle", " cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"", paint);
}

void Svg::Ellipse(float cx, float cy, float rx, float ry, const Paint& paint) {
  Shape("ellipse", " cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) + "\"", paint);
}

void Svg::Line(Point from, Point to, const Paint& paint) {
  Shape("line", " x1=\"" + Num(from.x) + "\" y1=\"" + Num(from.y) + "\" x2=\"" + Num(to.x) + "\" y2=\"" + Num(to.y) + "\"",
        paint);
}

std::string Svg::PointList(const std::vector<Point>& points) {
  std::string out;
  for (const Point& p : points) out += (out.empty() ? "" : " ") + Num(p.x) + "," + Num(p.y);
  return out;
}

void Svg::Polyline(const std::vector<Point>& points, const Paint& paint) {
  Shape("polyline", " points=\"" + PointList(points) + "\"", paint);
}

void Svg::Polygon(const std::vector<Point>& points, const Paint& paint) {
  Shape("polygon", " points=\"" + PointList(points) + "\"", paint);
}

void Svg::Path(std::string_view d, const Paint& paint) { Shape("path", " d=\"" + std::string(d) + "\"", paint); }

// Each call needs a matching End; shapes drawn in between inherit the transform and opacity.
void Svg::Begin(std::string_view transform, float opacity) {
  body_ += std::string(open_ + 1, ' ') + "<g transform=\"" + std::string(transform) + "\"" +
           (opacity < 1 ? " opacity=\"" + Num(opacity) + "\"" : std::string()) + ">\n";
  // Raised after the tag is written, and lowered in End before the closing tag, so both tags line
  // up.
  ++open_;
}

void Svg::End() {
  if (open_ == 0) throw ArtError("an SVG group was closed that was never opened");
  --open_;
  body_ += std::string(open_ + 1, ' ') + "</g>\n";
}

// Opens a group that scales a design to the canvas and centres it, to be closed with End. A 100 by
// 100 design on a 200 by 100 canvas gets scale 1 and offset 50, 0; with cover it gets scale 2 and
// offset 0, -50, so the top and bottom overflow.
void Svg::BeginFit(float designW, float designH, bool cover) {
  const float sx = static_cast<float>(width_) / designW, sy = static_cast<float>(height_) / designH;
  const float s = cover ? std::max(sx, sy) : std::min(sx, sy);
  // The translation stands first, so it is in canvas pixels and not scaled. The scale keeps four
  // decimals because its error grows with the coordinates: 0.125 cut to 0.13 would move 384 from
  // 48 to 49.9.
  Begin("translate(" + Num((static_cast<float>(width_) - designW * s) / 2) + " " +
        Num((static_cast<float>(height_) - designH * s) / 2) + ") scale(" + Num(s, 4) + ")");
}

// Changes nothing, so it can be called again after more shapes are added; it throws while a group
// is still open.
std::string Svg::Text() const {
  if (open_ != 0) throw ArtError("an SVG group was opened and never closed");
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
                    w + " " + h + "\"" + slice_ + ">\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  return out + body_ + "</svg>\n";
}

}  // namespace art
