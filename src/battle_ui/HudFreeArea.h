#pragma once
// The part of a battle screen that its HUD leaves to the fight, in canvas
// units: across, from the inner edge of the widgets along the left (the move
// stick) to that of the widgets along the right (the fire sticks); up, from
// the top of the highest widget along the bottom (the weapon bar, the sticks)
// to the bottom of the lowest group along the top. It is read from the
// widgets' own rectangles, so it follows the layout; the canvas keeps its
// shape in every window (the letterbox only adds bars), so it holds at every
// window size. The camera keeps the dog in its middle.
#include <vector>

#include "render/DrawList.h"

namespace engine {
class GameObject;
}

namespace HudFreeArea {

struct Edges {
  std::vector<const engine::GameObject*> left, right, bottom, top;  // null entries are skipped
};

// The whole canvas when no widget bounds a side or the widgets leave nothing free.
engine::Rect Of(const Edges& edges);

}  // namespace HudFreeArea
