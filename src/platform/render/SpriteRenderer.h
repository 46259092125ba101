#pragma once
// A sprite drawn in the world at its object's position, rotation and scale.
// Only data: the world draw pass collects every enabled one each frame.
#include <memory>

#include "engine/Math.h"
#include "render/WorldDrawn.h"
#include "resources/Sprite.h"

namespace engine {

class SpriteRenderer : public WorldDrawn {
 public:
  std::shared_ptr<const Sprite> sprite;  // none: nothing is drawn
  Color color = Color::White();
  bool flipX = false, flipY = false;
  int sortingOrder = 0;  // higher draws later, on top
  Vector2 size;          // world units; zero: the sprite's pixels over pixelsPerUnit
  float pixelsPerUnit = 100;
  Vector2 tileSize;      // world units of one copy of a repeating picture; zero: one copy stretched

  // World units before the object's scale.
  Vector2 DrawnSize() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
