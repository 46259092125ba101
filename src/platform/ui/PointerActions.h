#pragma once
// Pointer gestures for tests and the automation driver. Each queues events in
// Input like a real device would; the UI delivers them at the next frame.
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

inline constexpr int kDriverPointer = 100;  // first pointer id of the driver

void PressAt(Vector2 point, int pointerId = kDriverPointer);
void DragTo(Vector2 point, int pointerId = kDriverPointer);
void ReleaseAt(Vector2 point, int pointerId = kDriverPointer);

// Moves from `from` to `to` in steps of at most `step` canvas units, the last
// one at `to`: a fast stroke still crosses every point a finger would.
void MoveAlong(Vector2 from, Vector2 to, float step, int pointerId = kDriverPointer);

// The centre of the widget's rectangle, in canvas units.
Vector2 CenterOf(const GameObject& widget);
// The point at a fraction of the widget's rectangle, in canvas units: (0, 0) is
// its bottom-left corner, (1, 1) its top-right.
Vector2 PointIn(const GameObject& widget, Vector2 fraction);
// Whether a pointer at point would land on the widget or inside it: not when
// it is hidden, covered, clipped away there or without a raycast target.
bool LandsOn(const GameObject& widget, Vector2 point);
// A down and an up at the widget's centre, or at a point of it. Nothing is
// sent, and false is returned, when the pointer would not land on the widget.
bool Tap(const GameObject& widget, int pointerId = kDriverPointer);
bool TapAt(const GameObject& widget, Vector2 point, int pointerId = kDriverPointer);

}  // namespace engine::ui
