/*
 * Measures and places the active children of a group. LayoutLine serves rows and columns alike:
 * one pass adds up the lengths, a second places each child at a running cursor. Offsets run down
 * from the top-left corner until Place turns them into anchored positions.
 */
#include "ui/LayoutGroup.h"

namespace engine::ui {

void LayoutGroup::ApplyLayout() {
  auto* rt = RectTransform::Of(gameObject());
  if (rt) Layout(rt->size());
}

size_t LayoutGroup::ChildCount() {
  size_t n = 0;
  ForEachChild([&n](RectTransform&) { ++n; });
  return n;
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
  const Vector2 pivot = child.pivot();
  child.SetAnchors({0, 1});
  child.SetSizeDelta(size);
  // Converts the corner to the pivot and flips y: a 100 by 40 child with a centred pivot at offset
  // (10, 20) lands at (60, -40).
  child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)});
}

Vector2 LayoutGroup::AlignmentFactors(TextAlign align) {
  // Relies on TextAlign running in rows of three: value 5 gives (1, 0.5).
  const int i = static_cast<int>(align);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

Vector2 LayoutGroup::InnerSize(Vector2 groupSize) const {
  return {groupSize.x - padding.left - padding.right, groupSize.y - padding.top - padding.bottom};
}

void LayoutGroup::LayoutLine(Vector2 groupSize, float spacing, bool vertical) {
  float total = 0;
  int count = 0;
  ForEachChild([&](RectTransform& child) {
    const Vector2 size = child.SizeIn(groupSize);
    total += vertical ? size.y : size.x;
    ++count;
  });
  if (count == 0) return;
  // Gaps lie only between children: three of 50 with spacing 10 take 170, so centred in 200 they
  // start 15 in.
  total += spacing * static_cast<float>(count - 1);
  const Vector2 align = AlignmentFactors(childAlignment);
  const Vector2 inner = InnerSize(groupSize);
  // The cursor runs along the line; across it each child sits by the alignment.
  float cursor = vertical ? padding.top + (inner.y - total) * align.y : padding.left + (inner.x - total) * align.x;
  ForEachChild([&](RectTransform& child) {
    const Vector2 size = child.SizeIn(groupSize);
    if (vertical) {
      Place(child, {padding.left + (inner.x - size.x) * align.x, cursor}, size);
      cursor += size.y + spacing;
    } else {
      Place(child, {cursor, padding.top + (inner.y - size.y) * align.y}, size);
      cursor += size.x + spacing;
    }
  });
}

}  // namespace engine::ui
