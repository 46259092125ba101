#pragma once
// The on-screen stick. A finger that goes down on its rectangle holds it; the
// reading is the finger's offset from the stick's centre divided by the radius,
// kept inside the unit circle, and the knob (handle) follows. Other fingers
// pass it by, so a move stick and a fire stick can be held at once. A keyboard,
// gamepad or the driver can set a reading instead (SetExternalInput).
//
// Press and release fire on the edges of pressed(): held by a finger, or given
// a non-zero external reading.
#include "engine/Object.h"
#include "ui/PointerHandlers.h"
#include "ui/UiBehaviour.h"
#include "ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  Ref<RectTransform> handle;  // the knob; anchored at the stick's centre
  float radius = 0;           // own units; 0: half the rectangle's smaller side
  float deadZone = 0;         // finger readings shorter than this read as zero

  UiEvent<> onPress;
  UiEvent<> onRelease;

  // Readings in [-1, 1]; the external reading wins while it is not zero.
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vector2 Direction() const;
  bool pressed() const { return pressed_; }

  // Zeroes the finger's reading and recentres the knob; a finger still down
  // keeps the stick and moves it again with its next movement.
  void ResetInput();
  // Forced release: lets go of the finger and of any external reading, recentres
  // and fires onRelease if the stick was pressed. The finger, still down, no
  // longer moves the stick.
  void Release();
  void SetExternalInput(Vector2 reading);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }
  // A hidden stick holds nothing (its finger's up would never reach it).
  void OnDisable() override { Release(); }

 private:
  void Follow(Vector2 point);
  void PlaceHandle();
  void UpdatePressed();

  static constexpr int kNoPointer = -1;
  int pointerId_ = kNoPointer;
  Vector2 fingerReading_;
  Vector2 external_;
  bool pressed_ = false;
};

}  // namespace engine::ui
