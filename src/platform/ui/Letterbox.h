#pragma once
// How the canvas sits in a window: scaled to fit with its aspect kept, centred,
// with bars on the two sides that are left over. Window pixels have their
// origin at the top-left with y down (as SDL reports them); canvas points have
// theirs at the bottom-left with y up.
#include "engine/Math.h"

namespace engine::ui {

struct Letterbox {
  float scale = 0;   // window pixels per canvas unit; 0 for an empty window
  Vector2 offset;    // window pixels: width of the left bar, height of the top bar
  Vector2 window;    // window size in pixels
  Vector2 canvas;    // canvas size in canvas units

  static Letterbox Fit(Vector2 canvasSize, int pixelWidth, int pixelHeight);

  Vector2 WindowToCanvas(Vector2 pixel) const;
  Vector2 CanvasToWindow(Vector2 point) const;
  // Whether a window pixel falls on the canvas rather than on a bar.
  bool OnCanvas(Vector2 pixel) const;
};

}  // namespace engine::ui
