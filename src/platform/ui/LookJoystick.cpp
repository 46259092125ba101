#include "ui/LookJoystick.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace engine::ui {

void LookJoystick::Awake() {
  touched = false;
  baseRect = gameObject().GetComponent<RectTransform>();
  if (RectTransform* b = shoot_Btn.Get()) shootPoint = b->anchoredPosition();
  if (RectTransform* b = gravy_Btn.Get()) gravyPoint = b->anchoredPosition();
}

void LookJoystick::OnPointerDown(const PointerEventData& e) {
  if (touched) return;
  touched = true;
  pointer_Id = e.pointerId;
  if (PressOn(shoot_Btn.Get(), e.position, shootDownEvent)) shoot_follow = true;
  if (PressOn(gravy_Btn.Get(), e.position, gravyDownEvent)) gravy_follow = true;
  reading.Begin(e.position);
  reading.drag = true;
}

bool LookJoystick::PressOn(RectTransform* button, Vector2 point, UiEvent<>& down) {
  if (!button || !button->gameObject().activeInHierarchy() || !button->worldRect().Contains(point)) return false;
  down.Invoke();
  return true;
}

// Only the tracked finger steers: another finger's drag would swing the view.
void LookJoystick::OnDrag(const PointerEventData& e) {
  if (!touched || e.pointerId != pointer_Id) return;
  reading.drag = true;
  reading.touch = e.position;
}

void LookJoystick::LetGo(int pointerId) {
  if (!touched || pointerId != pointer_Id) return;
  touched = shoot_follow = gravy_follow = false;
  shootUpEvent.Invoke();
  gravyUpEvent.Invoke();
  // No reading of the last movement after the finger has gone.
  reading.input = {};
  reading.drag = false;
}

void LookJoystick::Update() {
  reading.Step();
  Place(shoot_Btn.Get(), shoot_follow, shootPoint);
  Place(gravy_Btn.Get(), gravy_follow, gravyPoint);
}

// The buttons hang from the base's centre. A following one is placed at the
// finger, as a point of the base's own rectangle; without a base, at the centre.
void LookJoystick::Place(RectTransform* button, bool follow, Vector2 home) const {
  if (!button) return;
  Vector2 at = home;
  if (follow) {
    at = {};
    if (const RectTransform* base = baseRect.Get()) {
      const UiFrame f = base->frame();
      if (f.scale.x != 0 && f.scale.y != 0) {
        const Vector2 off = reading.touch - f.rect().center();
        at = {off.x / f.scale.x, off.y / f.scale.y};
      }
    }
  }
  button->SetAnchoredPosition(at);
}

}  // namespace engine::ui
