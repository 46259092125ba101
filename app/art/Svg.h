#pragma once
// An SVG picture being written, limited to what SDL_image's rasteriser draws:
// rect, circle, ellipse, line, polyline, polygon and path, groups with a
// transform, flat paints and linear or radial gradients. No text, filters,
// patterns, clipping or CSS, so a picture looks the same in the game as in a
// vector editor.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// How a shape is filled and outlined (strokes with round joins and caps):
// colours are "#rrggbb", "none" or a gradient's "url(#id)".
struct Paint {
  std::string fill = "none";
  std::string stroke = "none";
  float width = 0;
  float opacity = 1;
};

struct Stop {
  float offset;
  std::string colour;
  float opacity = 1;
};

struct Point {
  float x, y;
};

class Svg {
 public:
  Svg(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // The border widths a nine-slice draw keeps unstretched (left, top, right, bottom).
  void Slice(int left, int top, int right, int bottom);

  // A gradient from (x1, y1) to (x2, y2) in the shape's box (0..1); returns its "url(#id)".
  std::string Linear(const std::vector<Stop>& stops, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 1);
  // A gradient round (cx, cy) with radius r in the shape's box (0..1).
  std::string Radial(const std::vector<Stop>& stops, float cx = 0.5f, float cy = 0.5f, float r = 0.5f);

  void Rect(float x, float y, float w, float h, float radius, const Paint& paint);
  void Circle(float cx, float cy, float r, const Paint& paint);
  void Ellipse(float cx, float cy, float rx, float ry, const Paint& paint);
  void Line(Point from, Point to, const Paint& paint);
  void Polyline(const std::vector<Point>& points, const Paint& paint);
  void Polygon(const std::vector<Point>& points, const Paint& paint);
  // d is SVG path data ("M 0 0 L 10 0 Z").
  void Path(std::string_view d, const Paint& paint);

  // Shapes until End() are drawn through transform ("translate(4 2) scale(2)").
  void Begin(std::string_view transform, float opacity = 1);
  void End();
  // Draws a design of designW x designH into the whole picture, aspect kept:
  // contained (all of it shows) or covering (it fills the picture, edges cut).
  void BeginFit(float designW, float designH, bool cover = false);

  // The document; every Begin must have its End.
  std::string Text() const;

  // A number as SVG writes it: at most `decimals` decimals, no trailing zeros.
  static std::string Num(float value, int decimals = 2);

 private:
  void Shape(std::string_view element, const std::string& geometry, const Paint& paint);
  static std::string PointList(const std::vector<Point>& points);
  // The url of the gradient element with this body, written once however often it is asked for.
  std::string Gradient(const std::string& element, const std::string& body);

  int width_;
  int height_;
  std::string slice_;
  std::string defs_;
  std::map<std::string, std::string> gradientIds_;  // a definition already written, and its id
  std::string body_;
  int gradients_ = 0;
  int open_ = 0;
};

}  // namespace art
