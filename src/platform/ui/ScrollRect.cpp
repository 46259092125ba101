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

float ScrollRect::verticalNormalizedPosition() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = viewport();
  if (!c || !v) return 1;
  const Rect cr = c->worldRect(), vr = v->worldRect();
  const float range = cr.size().y - vr.size().y;
  return range > 0 ? (vr.min.y - cr.min.y) / range : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  const RectTransform* c = content.Get();
  const RectTransform* v = viewport();
  if (!c || !v) return;
  const Rect cr = c->worldRect(), vr = v->worldRect();
  const float range = cr.size().y - vr.size().y;
  if (range <= 0) return;
  Shift({0, (vr.min.y - Clamp01(position) * range) - cr.min.y});
}

}  // namespace engine::ui
