#pragma once
// A plain swipe area: its reading follows the finger's movement since the last
// frame (SwipeReading). `place` is a press that has neither moved nor left.
#include "engine/Component.h"
#include "ui/PointerHandlers.h"
#include "ui/SwipeReading.h"

namespace engine::ui {

class PlacingJoystick : public Component,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler,
                        public IPointerExitHandler {
 public:
  SwipeReading reading;
  bool place = false;

  float Horizontal() const { return reading.input.x; }
  float vertical() const { return reading.input.y; }

  void Update() override { reading.Step(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
};

}  // namespace engine::ui
