#include "ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "ui/RectMask2D.h"
#include "ui/RectTransform.h"

namespace engine::ui {
namespace {

// How far a span [lo, hi] must move to lie within [vLo, vHi] when longer, or to
// start at the leading edge when shorter (leading: the top for y, the left for x).
float Correction(float lo, float hi, float vLo, float vHi, bool leadingIsHigh) {
  if (hi - lo <= vHi - vLo) return leadingIsHigh ? vHi - hi : vLo - lo;
  if (lo > vLo) return vLo - lo;
  if (hi < vHi) return vHi - hi;
  return 0;
}

float On(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 Along(int axis, float distance) { return axis == 0 ? Vector2{distance, 0} : Vector2{0, distance}; }

}  // namespace

void ScrollRect::SetViewport(RectTransform* viewport) {
  viewport_ = viewport;
  if (viewport && !viewport->gameObject().GetComponent<RectMask2D>())
    viewport->gameObject().AddComponent<RectMask2D>();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return RectTransform::Of(gameObject());
}

void ScrollRect::Shift(Vector2 canvasDelta) {
  RectTransform* c = content.Get();
  const GameObject* parent = c ? c->gameObject().parent() : nullptr;
  const RectTransform* parentRect = parent ? RectTransform::Of(*parent) : nullptr;
  const Vector2 scale = parentRect ? parentRect->frame().scale : Vector2{1, 1};
  if (!c || scale.x == 0 || scale.y == 0) return;
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2{canvasDelta.x / scale.x, canvasDelta.y / scale.y});
}

void ScrollRect::ScrollBy(Vector2 delta) {
  Shift({horizontal ? delta.x : 0, vertical ? delta.y : 0});
  Clamp();
}

void ScrollRect::Clamp() {
  const RectTransform* c = content.Get();
  const RectTransform* v = viewport();
  if (!c || !v) return;
  const Rect cr = c->worldRect(), vr = v->worldRect();
  const float dx = horizontal ? Correction(cr.min.x, cr.max.x, vr.min.x, vr.max.x, false) : 0;
  const float dy = vertical ? Correction(cr.min.y, cr.max.y, vr.min.y, vr.max.y, true) : 0;
  if (dx != 0 || dy != 0) Shift({dx, dy});
}

// Both axes measure the content's low edge below (left of) the viewport's, as
// a fraction of the overhang; the leading edge (top, left) is where a short
// content rests.
float ScrollRect::NormalizedPosition(int axis) const {
  const float resting = axis == 1 ? 1 : 0;
  const RectTransform* c = content.Get();
  const RectTransform* v = viewport();
  if (!c || !v) return resting;
  const Rect cr = c->worldRect(), vr = v->worldRect();
  const float range = On(cr.size(), axis) - On(vr.size(), axis);
  return range > 0 ? (On(vr.min, axis) - On(cr.min, axis)) / range : resting;
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
  const RectTransform* c = content.Get();
  const RectTransform* v = viewport();
  if (!c || !v) return;
  const Rect cr = c->worldRect(), vr = v->worldRect();
  const float range = On(cr.size(), axis) - On(vr.size(), axis);
  if (range <= 0) return;
  Shift(Along(axis, (On(vr.min, axis) - Clamp01(position) * range) - On(cr.min, axis)));
}

}  // namespace engine::ui
