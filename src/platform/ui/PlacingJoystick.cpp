/*
 * Feeds pointer events into the swipe reading, with place set by a press and cleared by a drag or
 * an exit.
 */
#include "ui/PlacingJoystick.h"

namespace engine::ui {

void PlacingJoystick::OnPointerDown(const PointerEventData& e) {
  reading.delta = e.position;
  reading.input = {};
  place = true;
}

void PlacingJoystick::OnDrag(const PointerEventData& e) {
  reading.drag = true;
  place = false;
  reading.touch = e.position;
}

// place is left as it was.
void PlacingJoystick::OnPointerUp(const PointerEventData&) { reading.input = {}; }

void PlacingJoystick::OnPointerExit(const PointerEventData&) {
  place = false;
  reading.input = {};
}

}  // namespace engine::ui
