/*
 * Holds the clip arithmetic of the canvas walk and the step that settles a node before its
 * children's frames are computed.
 */
#include "ui/CanvasWalk.h"

#include <algorithm>

#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"

namespace engine::ui {

Clip Narrow(const Clip& clip, const Rect& r) {
  if (!clip.on) return {true, r};
  const Rect& c = clip.rect;
  // The intersection: x from 0 to 100 narrowed by 50 to 150 leaves 50 to 100.
  Rect out{{std::max(c.min.x, r.min.x), std::max(c.min.y, r.min.y)},
           {std::min(c.max.x, r.max.x), std::min(c.max.y, r.max.y)}};
  // Disjoint masks leave an empty clip that nothing passes.
  out.max = {std::max(out.max.x, out.min.x), std::max(out.max.y, out.min.y)};
  return {true, out};
}

bool Overlaps(const Rect& a, const Rect& b) {
  // Edges that merely touch count as overlapping.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void SettleNode(const NodeParts& parts, const UiFrame& frame) {
  if (parts.layout) parts.layout->Layout(frame.size);
  if (parts.scroll) parts.scroll->Clamp();
}

}  // namespace engine::ui
