#pragma once
// What a component implements to hear pointers. The event system delivers each
// event to the object under the pointer, or to its nearest ancestor that has a
// handler of that kind, calling every such component on that object.
#include "engine/Math.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;      // as PointerEvent::pointerId
  Vector2 position;       // canvas units
  Vector2 delta;          // movement since the pointer's last event
  Vector2 pressPosition;  // where it went down
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

// Comes to the object that took the down, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// A down and an up on the same object, with no drag taken over by another.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Enter and exit come to every object between the old and the new one under
// the pointer: moving onto a child does not leave its parent.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};

// Drags come to the handler found where the pointer went down. A drag begins
// once the pointer has moved the drag threshold, unless the handler wants
// every movement (a stick).
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual bool UsesDragThreshold() const { return true; }
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine::ui
