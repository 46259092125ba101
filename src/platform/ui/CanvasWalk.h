#pragma once
// The one walk over a canvas that drawing and hit testing share: every active
// object in drawing order (an object before its children, children in index
// order), with its rectangle and the clip of the masks above it. A layout
// group lays out and a scroll view clamps before its children are reached.
#include "engine/GameObject.h"
#include "render/DrawList.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace engine::ui {

struct Clip {
  bool on = false;
  Rect rect;
  bool Contains(Vector2 p) const { return !on || rect.Contains(p); }
};

Clip Narrow(const Clip& clip, const Rect& r);
bool Overlaps(const Rect& a, const Rect& b);
// What a node settles before its children are placed.
void SettleNode(const NodeParts& parts, const UiFrame& frame);

// visit(GameObject&, const NodeParts&, const UiFrame&, const Clip&) for each node.
template <class Visit>
void WalkTree(GameObject& g, const NodeParts& parts, const UiFrame& frame, Clip clip, Visit& visit) {
  SettleNode(parts, frame);
  visit(g, parts, frame, clip);
  if (parts.mask) clip = Narrow(clip, frame.rect());
  for (size_t i = 0; i < g.childCount(); ++i) {
    GameObject& child = *g.GetChild(i);
    if (!child.activeSelf() || child.IsDestroying()) continue;
    const NodeParts childParts = PartsOf(child);
    WalkTree(child, childParts, ChildFrame(child, childParts, frame), clip, visit);
  }
}

template <class Visit>
void WalkCanvas(Canvas& canvas, Visit& visit) {
  GameObject& root = canvas.gameObject();
  const NodeParts parts = PartsOf(root);
  if (!parts.rect) return;
  WalkTree(root, parts, parts.rect->frame(), Clip{}, visit);
}

}  // namespace engine::ui
