/*
 * Finds the object under a point by walking the canvases in turn and keeping the last one whose
 * image or text catches it.
 */
#include "ui/Raycast.h"

#include "ui/CanvasWalk.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace engine::ui {
namespace {

bool Catches(const Graphic* g, const UiFrame& frame, const Clip& clip, Vector2 point) {
  return g && g->raycastTarget && clip.Contains(point) && frame.rect().Contains(point);
}

}  // namespace

GameObject* RaycastAt(const std::vector<Canvas*>& canvases, Vector2 point) {
  GameObject* hit = nullptr;
  auto visit = [&](GameObject& g, const NodeParts& parts, const UiFrame& frame, const Clip& clip) {
    // A later hit replaces an earlier one, so the canvases must be passed from back to front.
    if (Catches(parts.image, frame, clip, point) || Catches(parts.text, frame, clip, point)) hit = &g;
  };
  for (Canvas* canvas : canvases) WalkCanvas(*canvas, visit);
  return hit;
}

}  // namespace engine::ui
