#include "battle_ui/HudFreeArea.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace HudFreeArea {
namespace {

// The side of the widgets' rectangles nearest the free part: the largest
// (left, bottom) or the smallest (right, top) of one coordinate.
float Bound(const std::vector<const engine::GameObject*>& widgets, float start, bool largest,
            const std::function<float(const engine::Rect&)>& side) {
  float bound = start;
  for (const engine::GameObject* w : widgets) {
    const engine::ui::RectTransform* rect = w ? engine::ui::RectTransform::Of(*w) : nullptr;
    if (!rect) continue;
    const float at = side(rect->worldRect());
    bound = largest ? std::max(bound, at) : std::min(bound, at);
  }
  return bound;
}

}  // namespace

engine::Rect Of(const Edges& edges) {
  const engine::Rect canvas{{0, 0}, engine::ui::Canvas::kReferenceSize};
  const engine::Rect free{
      {Bound(edges.left, canvas.min.x, true, [](const engine::Rect& r) { return r.max.x; }),
       Bound(edges.bottom, canvas.min.y, true, [](const engine::Rect& r) { return r.max.y; })},
      {Bound(edges.right, canvas.max.x, false, [](const engine::Rect& r) { return r.min.x; }),
       Bound(edges.top, canvas.max.y, false, [](const engine::Rect& r) { return r.min.y; })}};
  // A layout whose widgets overlap across the screen leaves no part free: keep the dog centred.
  if (free.max.x <= free.min.x || free.max.y <= free.min.y) return canvas;
  return free;
}

}  // namespace HudFreeArea
