#pragma once
// Signed distance functions of the primitives the placeholder shapes are made
// of, and the ways of combining them. Units are pixels.
#include <utility>
#include <vector>

#include "Canvas.h"

namespace art {

class Shapes {
 public:
  using Point = std::pair<float, float>;

  static Sdf Circle(float cx, float cy, float radius);
  // A box of half-size hw × hh with corners rounded by radius.
  static Sdf Box(float cx, float cy, float hw, float hh, float radius);
  // A line from a to b, radius thick on each side.
  static Sdf Capsule(Point a, Point b, float radius);
  // A closed polygon through the points (any winding).
  static Sdf Polygon(std::vector<Point> points);
  // A star of `points` tips, turned by `turn` radians.
  static Sdf Star(float cx, float cy, float outer, float inner, int points, float turn);

  static Sdf Union(std::vector<Sdf> parts);
  // The band within `half` of the edge: an outline.
  static Sdf Outline(Sdf shape, float half);
  // The shape shrunk by `by` pixels (grown when negative).
  static Sdf Inset(Sdf shape, float by);
  // The part of the shape that is also inside `mask`.
  static Sdf Intersect(Sdf shape, Sdf mask);
};

}  // namespace art
