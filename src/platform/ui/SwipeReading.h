#pragma once
// The reading of a swipe control: the finger's movement since the last frame,
// not its distance from a centre. A movement of 10 units or more reads as a
// unit vector, a shorter one as the movement over 10; under 1 unit the swipe
// has stopped, and from the next frame on the reading is zero.
#include "engine/Math.h"

namespace engine::ui {

class SwipeReading {
 public:
  static constexpr float kFullSwipe = 10;  // canvas units a frame for a reading of length 1
  static constexpr float kStill = 1;       // a movement under this ends the swipe

  Vector2 delta;  // finger position at the last reading
  Vector2 touch;  // current finger position
  Vector2 input;  // the reading; length at most 1
  bool drag = false;

  // The reading of this frame.
  void Step();
  // A finger went down at p: no movement yet.
  void Begin(Vector2 p);
};

}  // namespace engine::ui
