#include "ui/PointerActions.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "input/Input.h"
#include "ui/HierarchyOrder.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace engine::ui {
namespace {

void Push(PointerEvent::Type type, Vector2 point, int pointerId) { Input::PushPointer({type, pointerId, point}); }

}  // namespace

void PressAt(Vector2 point, int pointerId) { Push(PointerEvent::Type::Down, point, pointerId); }
void DragTo(Vector2 point, int pointerId) { Push(PointerEvent::Type::Move, point, pointerId); }
void ReleaseAt(Vector2 point, int pointerId) { Push(PointerEvent::Type::Up, point, pointerId); }

Vector2 CenterOf(const GameObject& widget) {
  const auto* rt = widget.GetComponent<RectTransform>();
  return rt ? rt->worldRect().center() : widget.transform().position().xy();
}

bool Tap(const GameObject& widget, int pointerId) {
  const Vector2 point = CenterOf(widget);
  const GameObject* hit = widget.activeInHierarchy() ? UiSystem::Get().Raycast(point) : nullptr;
  if (!IsInTree(hit, widget)) {
    Log::Warning("Tap: " + widget.name + " is not what a pointer at its centre lands on (" +
                 (hit ? hit->name : std::string("nothing")) + ")");
    return false;
  }
  PressAt(point, pointerId);
  ReleaseAt(point, pointerId);
  return true;
}

}  // namespace engine::ui
