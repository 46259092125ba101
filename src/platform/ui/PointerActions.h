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

// The centre of the widget's rectangle, in canvas units.
Vector2 CenterOf(const GameObject& widget);
// A down and an up at the widget's centre. Nothing is sent, and false is
// returned, when a pointer there would not land on the widget (or inside it):
// hidden, covered, clipped away or without a raycast target.
bool Tap(const GameObject& widget, int pointerId = kDriverPointer);

}  // namespace engine::ui
