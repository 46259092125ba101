#pragma once
// A text drawn in the world at its object's position (a hint over a fighter, a
// countdown over an extraction point), after the world's sprites and below the
// UI. Only data, as SpriteRenderer: the world draw pass collects every enabled
// one each frame and hands the back end a pointer to the string.
#include <string>

#include "engine/Math.h"
#include "render/DrawList.h"
#include "render/WorldDrawn.h"

namespace engine {

class TextRenderer : public WorldDrawn {
 public:
  std::string text;
  float fontSize = 0.3f;  // world units: the height of a line before the object's scale
  Color color = Color::White();
  Vector2 size;           // world units of the box the text sits in; zero: a point, no line breaks
  TextAlign alignment = TextAlign::MiddleCenter;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
