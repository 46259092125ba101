#pragma once
// Base of the groups that place their active children: grid, row, column.
// The canvas walk lays a group out each frame before it draws or hit-tests the
// children, so adding, removing, hiding or resizing a child shows at once;
// ApplyLayout does it on the spot. Children are placed from the group's
// top-left corner; each keeps its own pivot.
#include "render/DrawList.h"
#include "ui/UiBehaviour.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiBehaviour {
 public:
  Padding padding;
  TextAlign childAlignment = TextAlign::UpperLeft;  // where the block of children sits

  void ApplyLayout();
  // Places the children inside a rectangle of groupSize.
  virtual void Layout(Vector2 groupSize) = 0;

  void Describe(NodeParts& parts, bool present) override { Claim(parts.layout, this, present); }

 protected:
  // Children that take part: active, with a RectTransform.
  template <class F>
  void ForEachChild(F&& f);
  size_t ChildCount();
  // Puts a child's rectangle of the given size with its top-left corner at
  // offset (x right, y down) from the group's top-left corner.
  static void Place(RectTransform& child, Vector2 offset, Vector2 size);
  // (0, 0.5, 1) across and down for an alignment.
  static Vector2 AlignmentFactors(TextAlign align);
  Vector2 InnerSize(Vector2 groupSize) const;
  // Children in one line along x (or y), spacing apart, each at its own size.
  void LayoutLine(Vector2 groupSize, float spacing, bool vertical);
};

}  // namespace engine::ui

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace engine::ui {

template <class F>
void LayoutGroup::ForEachChild(F&& f) {
  GameObject& g = gameObject();
  for (size_t i = 0; i < g.childCount(); ++i) {
    GameObject* child = g.GetChild(i);
    if (!child->activeSelf() || child->IsDestroying()) continue;
    if (auto* rt = RectTransform::Of(*child)) f(*rt);
  }
}

}  // namespace engine::ui
