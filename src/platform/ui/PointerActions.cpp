/*
 * Builds gestures out of single down, move and up events queued through Input. A tap first asks
 * the UI's raycast whether the widget would receive the pointer, and queues its down and up only
 * then. A stroke is moves alone, so the caller presses before it and releases after it.
 */
#include "ui/PointerActions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "input/Input.h"
#include "ui/HierarchyOrder.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace engine::ui {
namespace {

void Push(PointerEvent::Type type, Vector2 point, int pointerId) { Input::PushPointer({type, pointerId, point}); }

bool TapWhere(const GameObject& widget, Vector2 point, const std::string& where, int pointerId) {
  if (!LandsOn(widget, point)) {
    // This raycast only names what took the pointer, for the warning; for an inactive widget the
    // warning says "nothing".
    const GameObject* hit = widget.activeInHierarchy() ? UiSystem::Get().Raycast(point) : nullptr;
    Log::Warning("Tap: " + widget.name + " is not what a pointer at " + where + " lands on (" +
                 (hit ? hit->name : std::string("nothing")) + ")");
    return false;
  }
  PressAt(point, pointerId);
  ReleaseAt(point, pointerId);
  return true;
}

}  // namespace

void PressAt(Vector2 point, int pointerId) { Push(PointerEvent::Type::Down, point, pointerId); }
void DragTo(Vector2 point, int pointerId) { Push(PointerEvent::Type::Move, point, pointerId); }
void ReleaseAt(Vector2 point, int pointerId) { Push(PointerEvent::Type::Up, point, pointerId); }

void MoveAlong(Vector2 from, Vector2 to, float step, int pointerId) {
  const float length = Vector2::Distance(from, to);
  // The floor of 0.001 keeps a zero step from dividing by zero, and a stroke of no length still
  // makes one move. A length of 10 with a step of 4 gives 3 steps: two from the loop, then the
  // exact end.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(step, 1e-3f))));
  for (int i = 1; i < steps; ++i) DragTo(from + (to - from) * (static_cast<float>(i) / steps), pointerId);
  DragTo(to, pointerId);
}

Vector2 CenterOf(const GameObject& widget) {
  const auto* rt = widget.GetComponent<RectTransform>();
  // A widget without a rectangle is aimed at by its transform's position.
  return rt ? rt->worldRect().center() : widget.transform().position().xy();
}

Vector2 PointIn(const GameObject& widget, Vector2 fraction) {
  const auto* rt = widget.GetComponent<RectTransform>();
  if (!rt) return widget.transform().position().xy();
  const Rect r = rt->worldRect();
  return r.min + Vector2{r.size().x * fraction.x, r.size().y * fraction.y};
}

bool LandsOn(const GameObject& widget, Vector2 point) {
  return widget.activeInHierarchy() && IsInTree(UiSystem::Get().Raycast(point), widget);
}

bool Tap(const GameObject& widget, int pointerId) { return TapWhere(widget, CenterOf(widget), "its centre", pointerId); }

bool TapAt(const GameObject& widget, Vector2 point, int pointerId) {
  char where[64];
  std::snprintf(where, sizeof where, "(%g, %g)", point.x, point.y);
  return TapWhere(widget, point, where, pointerId);
}

}  // namespace engine::ui
