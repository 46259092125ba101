/*
 * Fit works out one scale and offset, and the conversions use them to go between y-down pixels and
 * y-up canvas points.
 */
#include "ui/Letterbox.h"

#include <algorithm>

namespace engine::ui {

Letterbox Letterbox::Fit(Vector2 canvasSize, int pixelWidth, int pixelHeight) {
  Letterbox box;
  box.canvas = canvasSize;
  box.window = {static_cast<float>(std::max(pixelWidth, 0)), static_cast<float>(std::max(pixelHeight, 0))};
  // A canvas without area keeps scale 0, which WindowToCanvas and OnCanvas test before dividing.
  if (canvasSize.x <= 0 || canvasSize.y <= 0) return box;
  // The smaller ratio fits both sides: 1920x1080 in a 1000x1000 window scales by about 0.52,
  // leaving bars of 218.75 pixels.
  box.scale = std::min(box.window.x / canvasSize.x, box.window.y / canvasSize.y);
  box.offset = (box.window - canvasSize * box.scale) * 0.5f;
  return box;
}

Vector2 Letterbox::WindowToCanvas(Vector2 pixel) const {
  if (scale <= 0) return {};
  const Vector2 inCanvas = (pixel - offset) / scale;
  return {inCanvas.x, canvas.y - inCanvas.y};
}

Vector2 Letterbox::CanvasToWindow(Vector2 point) const {
  return {offset.x + point.x * scale, offset.y + (canvas.y - point.y) * scale};
}

bool Letterbox::OnCanvas(Vector2 pixel) const {
  if (scale <= 0) return false;
  const Vector2 p = WindowToCanvas(pixel);
  return p.x >= 0 && p.y >= 0 && p.x <= canvas.x && p.y <= canvas.y;
}

}  // namespace engine::ui
