#pragma once
// A repeating picture (a floor, a wall) as whole copies: the nearest whole
// number of copies fits each way (at least one), each stretched a little to
// fill the quad exactly, and only the copies that fall on the output are drawn.
#include <optional>

#include "desktop/ViewMapping.h"
#include "render/DrawList.h"

namespace engine::desktop {

struct TilePlan {
  Vector2 origin;  // pixels: top-left corner of the top-left copy
  Vector2 step;    // pixels: the size of one copy
  int countX = 0, countY = 0;
  int firstX = 0, endX = 0, firstY = 0, endY = 0;  // the copies on the output: [first, end)
};

class QuadTiles {
 public:
  // Unturned quads with a tile size repeat; others are drawn as one copy.
  static bool Repeats(const DrawQuad& q) { return q.tile.x > 0 && q.tile.y > 0 && q.rotationDeg == 0; }
  // None for a quad that does not repeat or shows nothing on an output of that size.
  // The pixel size of one copy on mapping.
  static Vector2 Step(const DrawQuad& q, const PixelMapping& mapping);
  static std::optional<TilePlan> Plan(const DrawQuad& q, const PixelMapping& mapping, Vector2 output);
};

}  // namespace engine::desktop
