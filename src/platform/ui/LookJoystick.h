#pragma once
// A swipe area for looking about: its reading follows the finger's movement
// since the last frame (SwipeReading). It may carry a shoot button and a second
// button: a press that lands on one fires its down event and makes it follow
// the finger until the finger lets go, when both up events fire. One finger at
// a time: others pressing, dragging or lifting on it change nothing.
#include "engine/Object.h"
#include "ui/PointerHandlers.h"
#include "ui/SwipeReading.h"
#include "ui/UiBehaviour.h"
#include "ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class LookJoystick : public Component,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler {
 public:
  Ref<RectTransform> shoot_Btn, gravy_Btn;  // either may be absent
  UiEvent<> shootDownEvent, shootUpEvent, gravyDownEvent, gravyUpEvent;
  SwipeReading reading;
  Vector2 shootPoint, gravyPoint;  // the buttons' home positions
  Ref<RectTransform> baseRect;
  bool shoot_follow = false, gravy_follow = false;
  bool touched = false;
  int pointer_Id = -1;

  float Horizontal() const { return reading.input.x; }
  float vertical() const { return reading.input.y; }

  void Awake() override;
  void OnEnable() override { touched = false; }
  // The reading, then the buttons: at the finger while they follow it, else home.
  void Update() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }
  void OnPointerUp(const PointerEventData& e) override { LetGo(e.pointerId); }
  void OnPointerExit(const PointerEventData& e) override { LetGo(e.pointerId); }

 private:
  void LetGo(int pointerId);
  // Whether a present, active button holds the point; fires its down event then.
  static bool PressOn(RectTransform* button, Vector2 point, UiEvent<>& down);
  void Place(RectTransform* button, bool follow, Vector2 home) const;
};

}  // namespace engine::ui
