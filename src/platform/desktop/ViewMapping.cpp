/*
 * Computes the offset and scale that take canvas or world points to output pixels, the world's
 * mapping being composed with the canvas's.
 */
#include "desktop/ViewMapping.h"

namespace engine::desktop {

PixelMapping ViewMapping::Canvas(const ui::Letterbox& box) {
  return {{box.offset.x, box.offset.y + box.canvas.y * box.scale}, {box.scale, -box.scale}};
}

PixelMapping ViewMapping::World(const ui::Letterbox& box, const DrawCamera& camera) {
  const float size = camera.orthographicSize > 0 ? camera.orthographicSize : 1;
  // A canvas 720 high with size 5 gives 360 / 5 = 72 canvas units per world unit.
  const float unitsPerWorld = box.canvas.y * 0.5f / size;
  // canvas = centre + (world - camera) * unitsPerWorld, then canvas -> pixels.
  const Vector2 canvasOrigin = box.canvas * 0.5f - camera.position * unitsPerWorld;
  const PixelMapping canvas = Canvas(box);
  return {canvas.Map(canvasOrigin), canvas.scale * unitsPerWorld};
}

}  // namespace engine::desktop
