/*
 * Keeps one record per pointer and turns raw down, move and up events into handler calls. Process
 * drains the input queue into Dispatch, which finds the record, raycasts where needed and goes on
 * to Down, Move or Up. The handlers found at the down stay in the record, so they receive the drag
 * and the release even after the pointer has left them. Objects are kept as Refs because a handler
 * may destroy them during delivery.
 */
#include "ui/EventSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "ui/Raycast.h"

namespace engine::ui {
namespace {

template <class H>
bool HasHandler(const GameObject& g) {
  // A disabled or dying component does not count, so the search in FindHandler climbs past it to
  // the parent.
  for (const auto& c : g.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroying()) return true;
  return false;
}

// The object itself or its nearest ancestor with a live handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* g) {
  for (; g; g = g->parent())
    if (HasHandler<H>(*g)) return g;
  return nullptr;
}

// Calls every live handler of kind H on g; stops if a handler destroys g.
template <class H, class Call>
void Deliver(GameObject* g, Call&& call) {
  if (!g) return;
  const Ref<GameObject> alive(g);
  // Walks by index and reads the size anew each time, since a handler may add or remove
  // components; alive is tested before g is touched again.
  for (size_t i = 0; alive && i < g->components().size(); ++i) {
    Component* c = g->components()[i].get();
    if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled() && !c->IsDestroying()) call(*h);
  }
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& g) {
  return std::find(chain.begin(), chain.end(), g) != chain.end();
}

}  // namespace

EventSystem::EventSystem() {
  pointers_.reserve(16);
  queue_.reserve(32);
  chain_.reserve(32);
}

void EventSystem::Process(const std::vector<Canvas*>& canvases) {
  Input::TakePointerEvents(queue_);
  for (const PointerEvent& e : queue_) Dispatch(e, canvases);
}

const EventSystem::PointerRecord* EventSystem::Find(int id) const {
  for (const PointerRecord& r : pointers_)
    if (r.inUse && r.id == id) return &r;
  return nullptr;
}

EventSystem::PointerRecord* EventSystem::Find(int id) {
  return const_cast<PointerRecord*>(static_cast<const EventSystem*>(this)->Find(id));
}

// Returns the record in use for this id, else a free one, else a new one. Growing the vector can
// move the records, so no reference to another record may be held across this call.
EventSystem::PointerRecord& EventSystem::Acquire(int id) {
  if (PointerRecord* r = Find(id)) return *r;
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [](const PointerRecord& r) { return !r.inUse; });
  PointerRecord& r = it != pointers_.end() ? *it : pointers_.emplace_back();
  r.inUse = true;
  r.id = id;
  r.hover.reserve(32);
  return r;
}

GameObject* EventSystem::hovered(int pointerId) const {
  const PointerRecord* r = Find(pointerId);
  return r && !r->hover.empty() ? r->hover.front().Get() : nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) const {
  const PointerRecord* r = Find(pointerId);
  return r && r->down;
}

std::optional<Vector2> EventSystem::FreePressPosition(int pointerId) const {
  const PointerRecord* r = Find(pointerId);
  if (!r || !r->down || !r->free) return std::nullopt;
  return r->position;
}

void EventSystem::Dispatch(const PointerEvent& e, const std::vector<Canvas*>& canvases) {
  // The mouse hovers without a press, so its moves may create a record; for other pointers a move
  // only looks one up.
  PointerRecord* r = e.type == PointerEvent::Type::Move && e.pointerId != 0 ? Find(e.pointerId) : &Acquire(e.pointerId);
  if (!r) return;  // a finger moving that never went down
  const PointerEventData data{e.pointerId, e.position, e.position - r->position,
                              e.type == PointerEvent::Type::Down ? e.position : r->pressPosition};
  // Stored only after data is built, because the delta needs the previous position.
  r->position = e.position;
  switch (e.type) {
    case PointerEvent::Type::Down: {
      GameObject* hit = RaycastAt(canvases, e.position);
      if (r->down) Up(*r, hit, data);  // the up was lost: end the old press first
      Down(*r, hit, data);
      return;
    }
    case PointerEvent::Type::Move:
      SetHover(*r, RaycastAt(canvases, e.position), data);
      Move(*r, data);
      return;
    case PointerEvent::Type::Up:
      if (r->down) Up(*r, RaycastAt(canvases, e.position), data);
      // The record of a lifted finger becomes free for the next id; the mouse keeps its own, which
      // holds its hover.
      if (e.pointerId != 0) r->inUse = false;
      return;
  }
}

void EventSystem::Down(PointerRecord& r, GameObject* hit, const PointerEventData& data) {
  SetHover(r, hit, data);
  r.down = true;
  r.dragging = false;
  r.clickable = true;
  r.pressPosition = data.position;
  r.click = FindHandler<IPointerClickHandler>(hit);
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  // Without a down handler the click handler stands in as the press, so the press is not counted
  // as free and a drag by another object can still cancel it.
  r.press = press ? press : r.click.Get();
  r.drag = FindHandler<IDragHandler>(hit);
  r.free = !r.press && !r.drag;
  // Delivered last, so a handler that asks about this pointer sees the new press.
  Deliver<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(PointerRecord& r, const PointerEventData& data) {
  GameObject* drag = r.drag.Get();
  if (!r.down || !drag) return;
  if (!r.dragging) {
    bool threshold = false;
    Deliver<IDragHandler>(drag, [&](IDragHandler& h) { threshold = threshold || h.UsesDragThreshold(); });
    // With the threshold at 10, a move from (100, 100) to (106, 107) covers about 9.2 and waits;
    // (108, 108) covers about 11.3 and starts the drag. One handler asking for the threshold is
    // enough.
    if (threshold && Vector2::Distance(data.position, r.pressPosition) < dragThreshold) return;
    r.dragging = true;
    Deliver<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // A drag taken by another object (a list scrolled from one of its buttons)
    // ends the press: the button is let go and will not click.
    if (r.press.Get() != drag) {
      Deliver<IPointerUpHandler>(r.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      r.press = nullptr;
      r.clickable = false;
    }
  }
  // Read from the Ref again, since the begin-drag or up handlers may have destroyed the object.
  Deliver<IDragHandler>(r.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerRecord& r, GameObject* hit, const PointerEventData& data) {
  if (r.dragging) Deliver<IEndDragHandler>(r.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  Deliver<IPointerUpHandler>(r.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* click = r.click.Get();
  // A click needs the release to lead to the same click handler as the down did. The search climbs
  // from the hit object, so pressing a button's label and releasing on its edge still clicks.
  if (r.clickable && click && FindHandler<IPointerClickHandler>(hit) == click)
    Deliver<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  r.down = false;
  r.dragging = false;
  r.press = nullptr;
  r.click = nullptr;
  r.drag = nullptr;
  SetHover(r, data.pointerId == 0 ? hit : nullptr, data);
}

void EventSystem::SetHover(PointerRecord& r, GameObject* hit, const PointerEventData& data) {
  // An unchanged innermost object means no work. The IsMissing test keeps a destroyed object from
  // passing as the same one, so the stale chain is replaced.
  if (!r.hover.empty() && r.hover.front() == hit && !r.hover.front().IsMissing()) return;
  // Going from button A to button B in one panel exits A and enters B; the panel is in both chains
  // and hears nothing.
  chain_.clear();
  for (GameObject* g = hit; g; g = g->parent()) chain_.emplace_back(g);
  // Leave what is no longer under the pointer, innermost first; then enter.
  for (const Ref<GameObject>& old : r.hover)
    if (!Contains(chain_, old))
      Deliver<IPointerExitHandler>(old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  for (const Ref<GameObject>& now : chain_)
    if (!Contains(r.hover, now))
      Deliver<IPointerEnterHandler>(now.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  // The new chain becomes the hover, and the old vector stays as scratch space with its capacity.
  std::swap(r.hover, chain_);
}

}  // namespace engine::ui
