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
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& e) override { ScrollBy(e.delta); }
  void OnEndDrag(const PointerEventData&) override {}
  void Describe(NodeParts& parts, bool present) override { Claim(parts.scroll, this, present); }

 private:
  void Shift(Vector2 canvasDelta);
  Ref<RectTransform> viewport_;
};

}  // namespace engine::ui
