#pragma once
// A scroll view: a content rectangle dragged inside a viewport that clips it
// (the viewport carries a RectMask2D). The content never leaves the viewport:
// a long content stops at either end, a short one stays at the top (left).
// No inertia: the content stops where the finger lets go.
#include "engine/Object.h"
#include "ui/PointerHandlers.h"
#include "ui/UiBehaviour.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public UiBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;

  // None: the scroll view's own rectangle. Setting one gives it a RectMask2D.
  void SetViewport(RectTransform* viewport);
  RectTransform* viewport() const;

  // Moves the content by a canvas-unit distance on the allowed axes, clamped.
  void ScrollBy(Vector2 delta);
  // Brings the content back within the viewport on the allowed axes.
  void Clamp();
  // 1 at the top, 0 at the bottom; 1 when the content fits.
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
  // 0 at the left, 1 at the right; 0 when the content fits.
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }

  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& e) override { ScrollBy(e.delta); }
  void OnEndDrag(const PointerEventData&) override {}
  void Describe(NodeParts& parts, bool present) override { Claim(parts.scroll, this, present); }

 private:
  void Shift(Vector2 canvasDelta);
  // On axis 0 (x) or 1 (y): how far the content's far end has come into view.
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float position);
  Ref<RectTransform> viewport_;
};

}  // namespace engine::ui
