#pragma once
// Turns the frame's pointer events (the mouse, every touch finger, the driver)
// into UI events: down, up and click, enter and exit, begin-drag, drag and
// end-drag, each delivered as the handler interfaces describe. Every pointer is
// followed on its own, so several fingers can hold several widgets. Only the
// mouse hovers: a finger or a driver pointer exits everything when it lifts.
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "input/Input.h"
#include "ui/PointerHandlers.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

class EventSystem {
 public:
  EventSystem();

  float dragThreshold = 10;  // canvas units a pointer moves before a drag begins

  // Takes the queued events from Input and delivers them in order.
  void Process(const std::vector<Canvas*>& canvases);
  void Dispatch(const PointerEvent& e, const std::vector<Canvas*>& canvases);

  // What the pointer is over (null when nothing or when it is not known).
  GameObject* hovered(int pointerId) const;
  bool IsPointerDown(int pointerId) const;
  // Where the pointer is while it is held after a press that no widget took
  // (a press on the world behind the UI); none otherwise.
  std::optional<Vector2> FreePressPosition(int pointerId) const;

 private:
  struct PointerRecord {
    bool inUse = false;
    int id = 0;
    bool down = false;
    bool dragging = false;
    bool clickable = false;
    bool free = false;  // the press found no handler
    Vector2 position, pressPosition;
    Ref<GameObject> press;  // takes the up
    Ref<GameObject> click;  // the click handler found at the down
    Ref<GameObject> drag;
    std::vector<Ref<GameObject>> hover;  // the object under it and its ancestors
  };

  const PointerRecord* Find(int id) const;
  PointerRecord* Find(int id);
  PointerRecord& Acquire(int id);
  void Down(PointerRecord& r, GameObject* hit, const PointerEventData& data);
  void Move(PointerRecord& r, const PointerEventData& data);
  void Up(PointerRecord& r, GameObject* hit, const PointerEventData& data);
  void SetHover(PointerRecord& r, GameObject* hit, const PointerEventData& data);

  std::vector<PointerRecord> pointers_;
  std::vector<PointerEvent> queue_;
  std::vector<Ref<GameObject>> chain_;
};

}  // namespace engine::ui
