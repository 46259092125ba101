/*
 * Builds each shape as a closure that returns a position's distance to the edge: negative inside,
 * zero on it, positive outside. Primitives measure that distance themselves, while the combining
 * functions take over the closures they are given and rework their results. Captures are by value,
 * so a shape may outlive the arguments it was built from.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace art {
namespace {

// Plain length: std::hypot guards against overflow that pixel distances never reach, and costs much more.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

Sdf Shapes::Circle(float cx, float cy, float radius) {
  return [=](float x, float y) { return Length(x - cx, y - cy) - radius; };
}

Sdf Shapes::Box(float cx, float cy, float hw, float hh, float radius) {
  // A radius above the smaller half-size is cut to it: hw 10, hh 4 and radius 6 give 4, a fully
  // round end.
  radius = std::min({radius, hw, hh});
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hw + radius;
    const float qy = std::fabs(y - cy) - hh + radius;
    // The first term is the distance outside, the second the depth inside, and one of them is
    // always zero. For a half-size of 10 and no radius, an offset of 13, 14 gives 5 and the centre
    // gives -10.
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Sdf Shapes::Capsule(Point a, Point b, float radius) {
  return [=](float x, float y) {
    const float px = x - a.first, py = y - a.second;
    const float bx = b.first - a.first, by = b.second - a.second;
    const float length = bx * bx + by * by;
    // With both ends on one point the division is skipped and the capsule becomes a circle.
    const float h = length > 0.0f ? std::clamp((px * bx + py * by) / length, 0.0f, 1.0f) : 0.0f;
    return Length(px - bx * h, py - by * h) - radius;
  };
}

Sdf Shapes::Polygon(std::vector<Point> points) {
  return [points = std::move(points)](float x, float y) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // j starts at the last point, so the closing edge is measured too.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [ax, ay] = points[j];
      const auto [bx, by] = points[i];
      const float ex = bx - ax, ey = by - ay;
      const float wx = x - ax, wy = y - ay;
      const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
      nearest = std::min(nearest, Length(wx - ex * h, wy - ey * h));
      // Crossing count of a ray to the right decides inside.
      if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
}

Sdf Shapes::Star(float cx, float cy, float outer, float inner, int points, float turn) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    // The quarter turn back puts the first tip at the top, as y grows downwards.
    const float angle = turn - std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / points;
    const float r = i % 2 == 0 ? outer : inner;
    corners.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  return Polygon(std::move(corners));
}

Sdf Shapes::Union(std::vector<Sdf> parts) {
  return [parts = std::move(parts)](float x, float y) {
    // With no parts this value stays, so nothing counts as inside.
    float d = std::numeric_limits<float>::max();
    for (const Sdf& part : parts) d = std::min(d, part(x, y));
    return d;
  };
}

Sdf Shapes::Outline(Sdf shape, float half) {
  return [shape = std::move(shape), half](float x, float y) { return std::fabs(shape(x, y)) - half; };
}

Sdf Shapes::Inset(Sdf shape, float by) {
  return [shape = std::move(shape), by](float x, float y) { return shape(x, y) + by; };
}

Sdf Shapes::Intersect(Sdf shape, Sdf mask) {
  return [shape = std::move(shape), mask = std::move(mask)](float x, float y) {
    return std::max(shape(x, y), mask(x, y));
  };
}

}  // namespace art
