#include "ui/ScratchMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {
namespace {

// The part [lo, hi] of a line where low <= m*x + c <= high.
void ClipLinear(float m, float c, float low, float high, float& lo, float& hi) {
  if (m == 0) {
    if (c < low || c > high) lo = 1, hi = 0;
    return;
  }
  float a = (low - c) / m, b = (high - c) / m;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

// Where the row at height y crosses the capsule around a-b: the discs at the
// ends and the band between them. The capsule is convex, so the pieces join
// into one interval; lo > hi when the row misses it.
void RowSpan(Vector2 a, Vector2 b, float r, float y, float& lo, float& hi) {
  lo = std::numeric_limits<float>::max();
  hi = std::numeric_limits<float>::lowest();
  for (const Vector2 c : {a, b}) {
    const float dy = y - c.y;
    if (std::fabs(dy) > r) continue;
    const float h = std::sqrt(r * r - dy * dy);
    lo = std::min(lo, c.x - h);
    hi = std::max(hi, c.x + h);
  }
  const Vector2 d = b - a;
  const float len2 = d.x * d.x + d.y * d.y;
  if (len2 <= 0) return;
  float bandLo = std::numeric_limits<float>::lowest(), bandHi = std::numeric_limits<float>::max();
  // Along the segment: 0 <= (p - a).d <= |d|^2; across it: |d x (p - a)| <= r |d|.
  ClipLinear(d.x, (y - a.y) * d.y - a.x * d.x, 0, len2, bandLo, bandHi);
  const float across = r * std::sqrt(len2);
  ClipLinear(-d.y, d.x * (y - a.y) + d.y * a.x, -across, across, bandLo, bandHi);
  if (bandLo > bandHi) return;
  lo = std::min(lo, bandLo);
  hi = std::max(hi, bandHi);
}

}  // namespace

void ScratchMask::Reset(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  total_ = width_ * height_;
  erased_ = 0;
  cells_.assign(static_cast<size_t>(total_), kCovered);
  changed_ = {0, 0, width_, height_};
}

void ScratchMask::EraseSegment(Vector2 a, Vector2 b, float radius) {
  if (!(radius > 0) || erased_ == total_) return;
  const float top = std::min(a.y, b.y) - radius, bottom = std::max(a.y, b.y) + radius;
  const int y0 = std::max(0, static_cast<int>(std::ceil(top - 0.5f)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(bottom - 0.5f)));
  for (int y = y0; y <= y1; ++y) {
    float lo = 0, hi = 0;
    RowSpan(a, b, radius, static_cast<float>(y) + 0.5f, lo, hi);
    if (lo > hi) continue;
    const int x0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(hi - 0.5f)));
    if (x0 <= x1) EraseRow(y, x0, x1 + 1);
  }
}

void ScratchMask::EraseRow(int y, int x0, int x1) {
  uint8_t* row = cells_.data() + Index(0, y);
  int first = -1, last = -1;
  for (int x = x0; x < x1; ++x) {
    if (row[x] == kErased) continue;
    row[x] = kErased;
    ++erased_;
    if (first < 0) first = x;
    last = x;
  }
  if (first >= 0) Touch(first, y, last + 1);
}

void ScratchMask::Touch(int x0, int y, int x1) {
  if (changed_.empty()) {
    changed_ = {x0, y, x1, y + 1};
    return;
  }
  changed_.x0 = std::min(changed_.x0, x0);
  changed_.x1 = std::max(changed_.x1, x1);
  changed_.y0 = std::min(changed_.y0, y);
  changed_.y1 = std::max(changed_.y1, y + 1);
}

void ScratchMask::Fill() {
  if (erased_ == total_) return;
  std::fill(cells_.begin(), cells_.end(), kErased);
  erased_ = total_;
  changed_ = {0, 0, width_, height_};
}

ScratchMask::Region ScratchMask::TakeChanged() {
  const Region r = changed_;
  changed_ = {};
  return r;
}

}  // namespace engine::ui
