#pragma once
// An extraction point (its collider is tagged "LeavePoint") with its own
// progress display, hidden until the player stands in it.
#include "engine/Component.h"
#include "render/TextRenderer.h"

namespace engine {
class GameObject;
}  // namespace engine
class FillBar;

class LeaveTarget : public engine::Component {
 public:
  engine::GameObject* targetSlider = nullptr;  // the whole display
  FillBar* targetSliderValue = nullptr;
  engine::TextRenderer* targetSliderText = nullptr;

  void Awake() override;
};
