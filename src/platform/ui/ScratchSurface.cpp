/*
 * Rubs the cover away under one pointer at a time. Pointer down claims pointer_ and makes a dab,
 * each drag erases from last_ to the new position, and pointer up frees the claim. Canvas points
 * become mask cells through the rectangle as drawn now.
 */
#include "ui/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "ui/RectTransform.h"

namespace engine::ui {

// Sized once: later changes of the widget's size or cellsPerUnit leave the grid as it is.
ScratchMask& ScratchSurface::mask() {
  if (!sized_) {
    const Vector2 size = RectTransform::Ensure(gameObject()).size();
    mask_.Reset(static_cast<int>(std::lround(size.x * cellsPerUnit)),
                static_cast<int>(std::lround(size.y * cellsPerUnit)));
    sized_ = true;
  }
  return mask_;
}

void ScratchSurface::SetInputEnabled(bool on) {
  input_ = on;
  if (!on) pointer_ = kNoPointer;
}

void ScratchSurface::Fill() { mask().Fill(); }

// y is flipped because canvas y grows upward while row 0 is the top.
Vector2 ScratchSurface::ToCells(Vector2 p, const Rect& drawn) const {
  const Vector2 size = drawn.size();
  const float w = static_cast<float>(mask_.width()), h = static_cast<float>(mask_.height());
  return {size.x > 0 ? (p.x - drawn.min.x) / size.x * w : 0, size.y > 0 ? (drawn.max.y - p.y) / size.y * h : 0};
}

void ScratchSurface::Stroke(Vector2 from, Vector2 to) {
  // Must come before ToCells, which reads the mask's width and height. With 100 cells drawn 200
  // units wide, a brush of 36 covers 18 cells.
  ScratchMask& m = mask();
  const Rect drawn = RectTransform::Ensure(gameObject()).worldRect();
  if (drawn.size().x <= 0 || drawn.size().y <= 0) return;
  // The brush is a size on the canvas: the same finger rubs a card shown smaller.
  const float radius = brushRadius * static_cast<float>(m.width()) / drawn.size().x;
  m.EraseSegment(ToCells(from, drawn), ToCells(to, drawn), radius);
}

void ScratchSurface::OnPointerDown(const PointerEventData& e) {
  if (!input_ || pointer_ != kNoPointer) return;
  pointer_ = e.pointerId;
  last_ = e.position;
  Stroke(last_, last_);
}

void ScratchSurface::OnDrag(const PointerEventData& e) {
  if (!input_ || e.pointerId != pointer_) return;
  Stroke(last_, e.position);
  last_ = e.position;
}

void ScratchSurface::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == pointer_) pointer_ = kNoPointer;
}

}  // namespace engine::ui
