/*
 * Step measures touch against delta, then moves delta up to touch; Begin makes both equal so that
 * a new finger reads no jump.
 */
#include "ui/SwipeReading.h"

namespace engine::ui {

void SwipeReading::Step() {
  if (!drag) {
    input = {};
    return;
  }
  const Vector2 moved = touch - delta;
  const float length = moved.Magnitude();
  if (length < kStill) {
    drag = false;
    input = moved;
    return;
  }
  input = length > kFullSwipe ? moved / length : moved / kFullSwipe;
  delta = touch;
}

void SwipeReading::Begin(Vector2 p) {
  delta = touch = p;
  input = {};
}

}  // namespace engine::ui
