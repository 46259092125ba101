#pragma once
// A sprite drawn in the world at its object's position, rotation and scale.
// Only data: the world draw pass collects every enabled one each frame.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "resources/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer();

  std::shared_ptr<const Sprite> sprite;  // none: nothing is drawn
  Color color = Color::White();
  bool flipX = false, flipY = false;
  int sortingOrder = 0;  // higher draws later, on top
  Vector2 size;          // world units; zero: the sprite's pixels over pixelsPerUnit
  float pixelsPerUnit = 100;

  // World units before the object's scale.
  Vector2 DrawnSize() const;
  // Breaks ties of sortingOrder: the renderer made first draws first.
  uint64_t creationOrder() const { return creationOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WorldDrawPass;
  uint64_t creationOrder_;
  size_t passIndex_ = 0;  // place in the pass's list while registered
};

}  // namespace engine
