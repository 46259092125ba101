#pragma once
// Canvas and world coordinates as output pixels, for drawing: the canvas sits
// in the output as the UI's letterbox says; the world is seen through the
// camera, its position at the canvas centre and orthographicSize half the
// canvas height. Both are one scale and offset per axis.
#include "engine/Math.h"
#include "render/DrawList.h"
#include "ui/Letterbox.h"

namespace engine::desktop {

// p -> origin + p * scale on each axis (a negative scale.y turns y up into y down).
struct PixelMapping {
  Vector2 origin;
  Vector2 scale;
  Vector2 Map(Vector2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
};

class ViewMapping {
 public:
  static PixelMapping Canvas(const ui::Letterbox& box);
  static PixelMapping World(const ui::Letterbox& box, const DrawCamera& camera);
};

}  // namespace engine::desktop
