#pragma once
// The view of the world: its object's position is the centre of the picture,
// and orthographicSize is half the visible height in world units. The game
// moves it (following the player); the first enabled camera is the one drawn.
#include "engine/Component.h"
#include "engine/Math.h"
#include "render/DrawList.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;

  // The first enabled camera, or none.
  static Camera* main();
  DrawCamera View() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
