#pragma once
// One frame's pictures, in drawing order, as the UI and the world describe
// them. Building it needs no screen; the desktop back end turns it into SDL
// calls, headless nothing draws it. Pointers inside are valid for the frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "resources/Sprite.h"

namespace engine {

namespace ui {
class ScratchMask;
}

struct Rect {
  Vector2 min;  // bottom-left
  Vector2 max;  // top-right
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
};

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                                 LowerLeft, LowerCenter, LowerRight };

// A sprite (or a plain colour rectangle when sprite is null).
struct DrawQuad {
  const Sprite* sprite = nullptr;
  Vector2 center;       // world units for world quads, canvas units for UI quads
  Vector2 size;
  // Nonzero: the picture repeats over the quad about this often (a floor, a
  // wall), stretched a little so that whole copies fill it. Unturned quads only.
  Vector2 tile;
  float rotationDeg = 0;  // counter-clockwise
  bool flipX = false, flipY = false;
  // Nine-slice: the sprite's border keeps its corners at their own size (one
  // canvas unit a picture unit) and stretches only its edges and middle.
  bool sliced = false;
  Color color = Color::White();
  // 0 ... 1: the picture added over itself this strongly, lightening it (a hovered button).
  float glow = 0;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;   // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
  bool clockwise = true;
  bool clipped = false;
  Rect clip;            // canvas units; only with clipped
  // A scratch cover: the picture (or colour) shows only where the mask is still covered.
  ui::ScratchMask* mask = nullptr;
};

// Canvas units on the canvas layer; world units on the world layer, where a
// zero-sized rect is a point the text is aligned about.
struct DrawText {
  const std::string* text = nullptr;
  Rect rect;
  float fontSize = 32;
  Color color = Color::Black();
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = true;
  bool clipped = false;
  Rect clip;
};

struct DrawCamera {
  Vector2 position;           // world point at the centre of the view
  float orthographicSize = 5;  // half the visible height in world units

  // The world point seen at a point of a canvas of canvasSize units (origin
  // bottom-left, y up), which the view fills.
  Vector2 CanvasToWorld(Vector2 canvasPoint, Vector2 canvasSize) const {
    const float unitsPerCanvas = canvasSize.y > 0 ? 2 * orthographicSize / canvasSize.y : 0;
    return position + (canvasPoint - canvasSize * 0.5f) * unitsPerCanvas;
  }
};

class DrawList {
 public:
  enum class Layer : uint8_t { World, Canvas };
  struct Item {
    Layer layer;
    bool isText;
    uint32_t index;
  };

  void Clear() {
    items.clear();
    quads.clear();
    texts.clear();
  }
  void Add(Layer layer, const DrawQuad& q) {
    items.push_back({layer, false, static_cast<uint32_t>(quads.size())});
    quads.push_back(q);
  }
  void Add(const DrawText& t) { Add(Layer::Canvas, t); }
  void Add(Layer layer, const DrawText& t) {
    items.push_back({layer, true, static_cast<uint32_t>(texts.size())});
    texts.push_back(t);
  }

  DrawCamera camera;
  std::vector<Item> items;  // world items first, then canvas items, each in drawing order
  std::vector<DrawQuad> quads;
  std::vector<DrawText> texts;
};

}  // namespace engine
