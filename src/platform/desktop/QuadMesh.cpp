#include "desktop/QuadMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

// Where a ray from the centre at deg meets the edge of the unit square (0..1).
Vector2 EdgePoint(float deg) {
  const Vector2 d{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)};
  const float reach = std::max(std::fabs(d.x), std::fabs(d.y));
  return {0.5f + 0.5f * d.x / reach, 0.5f + 0.5f * d.y / reach};
}

// The angle a radial fill starts at, for its origin: bottom, right, top, left.
float StartAngle(int origin) {
  switch (origin) {
    case 1: return 0;
    case 2: return 90;
    case 3: return 180;
    default: return -90;
  }
}

}  // namespace

void QuadMesh::AddRect(Vector2 min, Vector2 max) {
  local_.insert(local_.end(), {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}});
  indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
}

// A fan from the centre over the swept part of the square, with a point at
// every corner the sweep passes so that the edge stays straight.
void QuadMesh::AddRadial(const DrawQuad& q) {
  const float start = StartAngle(q.fillOrigin);
  const float sweep = 360.0f * Clamp01(q.fillAmount) * (q.clockwise ? -1.0f : 1.0f);
  const float end = start + sweep;
  local_.push_back({0.5f, 0.5f});
  local_.push_back(EdgePoint(start));
  const float step = q.clockwise ? -90.0f : 90.0f;
  // The first corner beyond start in the direction of the sweep.
  float corner = q.clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
  if (corner == start) corner += step;
  for (; q.clockwise ? corner > end : corner < end; corner += step) local_.push_back(EdgePoint(corner));
  local_.push_back(EdgePoint(end));
  for (int i = 1; i + 1 < static_cast<int>(local_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
}

void QuadMesh::Build(const DrawQuad& q, const PixelMapping& mapping) {
  local_.clear();
  vertices_.clear();
  indices_.clear();
  const float amount = Clamp01(q.fillAmount);
  if (q.fill != FillMethod::None && !(amount > 0)) return;  // NaN shows nothing too
  if (q.size.x == 0 || q.size.y == 0) return;
  if (q.fill == FillMethod::None || amount >= 1) AddRect({0, 0}, {1, 1});
  else if (q.fill == FillMethod::Horizontal)
    q.fillOrigin == 1 ? AddRect({1 - amount, 0}, {1, 1}) : AddRect({0, 0}, {amount, 1});
  else if (q.fill == FillMethod::Vertical)
    q.fillOrigin == 1 ? AddRect({0, 1 - amount}, {1, 1}) : AddRect({0, 0}, {1, amount});
  else AddRadial(q);

  for (const Vector2& p : local_) {
    Vector2 offset{(p.x - 0.5f) * q.size.x, (p.y - 0.5f) * q.size.y};
    if (q.flipX) offset.x = -offset.x;
    if (q.flipY) offset.y = -offset.y;
    vertices_.push_back({mapping.Map(q.center + Rotate(offset, q.rotationDeg)), {p.x, 1 - p.y}});
  }
}

}  // namespace engine::desktop
