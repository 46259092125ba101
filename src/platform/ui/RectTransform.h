#pragma once
// Where a UI object sits, in canvas units: a rectangle placed by anchors
// (fractions of the parent's rectangle), a pivot (the point of its own
// rectangle that its position names), an anchored position (the pivot's offset
// from the anchor point) and a size delta (its size beyond the anchors' span).
// The object's Transform is kept in step: its local position is the pivot
// relative to the parent's pivot, so tweens of the transform move the widget,
// and its local scale scales the rectangle. Rotation is ignored.
#include <cstdint>

#include "engine/Math.h"
#include "render/DrawList.h"
#include "ui/UiBehaviour.h"

namespace engine::ui {

// A placed rectangle: its pivot on the canvas, the scale it is drawn at, and
// its own size before that scale.
struct UiFrame {
  Vector2 pivotPosition;  // canvas units
  Vector2 scale{1, 1};
  Vector2 size;
  Vector2 pivot{0.5f, 0.5f};
  Rect rect() const;  // canvas units
};

class RectTransform : public UiBehaviour {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // Reads a move of the transform made since (a tween, a re-parenting).
  Vector2 anchoredPosition() const;

  // Each setter keeps the anchored position and does nothing when unchanged.
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchors(Vector2 both) { SetAnchors(both, both); }
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 delta);
  void SetAnchoredPosition(Vector2 position);

  // The rectangle's own size: the anchors' span of the parent plus the delta.
  Vector2 size() const;
  Vector2 SizeIn(Vector2 parentSize) const;
  // Sets the delta so that the rectangle has this size under its anchors.
  void SetSize(Vector2 size);

  UiFrame frame() const;
  Rect worldRect() const { return frame().rect(); }
  // The frame under a given parent frame: for walks that go top down.
  UiFrame FrameIn(const UiFrame& parent) const;

  void Describe(NodeParts& parts, bool present) override { Claim(parts.rect, this, present); }

  // The object's rectangle, or null; quick when it is the first component.
  static RectTransform* Of(const GameObject& g);
  static RectTransform& Ensure(GameObject& g);
  // A UI component of this object arriving or leaving.
  void Announce(UiBehaviour& part, bool present) { part.Describe(parts_, present); }
  // The object's UI parts that are enabled.
  NodeParts liveParts() const;

 private:
  friend class Canvas;
  // The parent's rectangle relative to the parent's pivot.
  struct ParentSpan {
    Vector2 min, size;
    bool operator==(const ParentSpan&) const = default;
  };
  static ParentSpan SpanOf(const UiFrame& parent);
  ParentSpan CurrentSpan() const;
  UiFrame RootFrame() const;
  RectTransform* ParentRect() const;
  Vector2 AnchorReference(const ParentSpan& span) const;
  // Takes in a move of the transform, then writes the local position that the
  // anchored position gives under span.
  void Sync(const ParentSpan& span) const;
  void Push(const ParentSpan& span) const;
  template <class Change>
  void Reshape(Change&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  bool screenRoot_ = false;
  NodeParts parts_;  // a root canvas: at the canvas origin whatever its transform
  mutable Vector2 anchoredPosition_;
  mutable bool synced_ = false;
  mutable uint32_t syncedVersion_ = 0;
  mutable ParentSpan syncedSpan_;
};

// The frame of any object under a parent frame; an object without a
// RectTransform is a point at its transform's position.
UiFrame ChildFrame(const GameObject& child, const NodeParts& parts, const UiFrame& parent);

}  // namespace engine::ui
