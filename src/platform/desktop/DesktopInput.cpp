/*
 * Drains SDL's queue and turns what it finds into Input calls. An event is first noted for the
 * loop's report; quitting and the fullscreen keys are then taken out, and the rest goes on only
 * while feedGame is set. Pointer moves wait in a slot per pointer until a press, a release or the
 * end of the pump sends them, and pointer events go past the filter before they reach Input. Keys
 * are counted per game name, so two keys bound to one name act as one.
 */
#include "desktop/DesktopInput.h"

#include <SDL.h>

#include "desktop/KeyNames.h"

namespace engine::desktop {
namespace {

// SDL gives the mouse in window points, the letterbox works in output pixels: at 2 pixels per
// point, x = 100 becomes 200 before it is mapped.
Vector2 FromPoint(int x, int y, const ViewGeometry& view) {
  return view.letterbox.WindowToCanvas({static_cast<float>(x) * view.pixelsPerPoint.x,
                                        static_cast<float>(y) * view.pixelsPerPoint.y});
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  const SDL_Scancode code = key.keysym.scancode;
  const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
  return code == SDL_SCANCODE_F11 || (enter && (key.keysym.mod & KMOD_ALT));
}

}  // namespace

PumpReport DesktopInput::Pump(const ViewGeometry& view, bool feedGame) {
  PumpReport report;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    ++report.events;
    Note(e, report);
    if (e.type == SDL_QUIT) quit_ = true;
    else if (e.type == SDL_KEYDOWN && IsFullscreenKey(e.key)) {
      // Repeats are swallowed here too, so holding F11 toggles once and its repeats do not reach
      // the game.
      if (!e.key.repeat && toggleFullscreen_) toggleFullscreen_();
    } else if (feedGame) Handle(e, view);
  }
  // Runs once the queue is empty: motions to x = 10, 20 and 30 in one pump give a single Move, to
  // 30.
  FlushMoves();
  if (feedGame) gamepads_.Update();
  return report;
}

// Only sets flags, never clears them, and runs with feedGame off too, so a scripted loop still
// hears of a resize.
void DesktopInput::Note(const SDL_Event& e, PumpReport& report) {
  if (e.type == SDL_DISPLAYEVENT) {
    report.displayChanged = true;
  } else if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
    report.redraw = true;
  } else if (e.type == SDL_WINDOWEVENT) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: report.redraw = true; break;
      case SDL_WINDOWEVENT_MOVED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: report.displayChanged = true; break;
      default: break;
    }
  }
}

void DesktopInput::Handle(const SDL_Event& e, const ViewGeometry& view) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(e.key); break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) QueueMove(0, FromPoint(e.motion.x, e.motion.y, view));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Emit({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
            FromPoint(e.button.x, e.button.y, view)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(e, view); break;
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      // Releases made while another window has the focus may not arrive here, so the held keys are
      // let go now.
      ReleaseKeys();
      Input::SetKey(Input::kFocusLost, true);
      Input::SetKey(Input::kFocusLost, false);
      break;
    default: gamepads_.Handle(e); break;
  }
}

void DesktopInput::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const std::string_view name = KeyNames::Name(key.keysym.scancode);
  if (name.empty()) return;
  const bool down = key.state == SDL_PRESSED;
  for (const std::string& game : bindings_.GameKeys(name)) SetGameKey(game, down);
}

// With W and Up on one name: W makes the count 1 and sends the press, Up makes it 2 and sends
// nothing; letting go of W leaves 1, and only letting go of Up sends the release. A release at
// count 0, as after ReleaseKeys, passes through and leaves the count at 0.
void DesktopInput::SetGameKey(const std::string& name, bool down) {
  int& count = held_[name];
  if (down && ++count > 1) return;             // already down through another key
  if (!down && count > 0 && --count > 0) return;  // still held through another
  Input::SetKey(name, down);
  if (name == "escape") Input::SetKey("back", down);
}

void DesktopInput::SetBindings(KeyBindings bindings) {
  // Must come before the move: ReleaseKeys goes through the names of the bindings still in place.
  ReleaseKeys();
  bindings_ = std::move(bindings);
}

void DesktopInput::HandleFinger(const SDL_Event& e, const ViewGeometry& view) {
  if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse, which speaks for itself
  const int pointer = FingerPointer(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
  if (pointer < 0) return;  // more fingers than we follow, or one we never saw go down
  // Finger positions are fractions of the window; the drawable spans the same area.
  const Vector2 size = view.letterbox.window;
  const Vector2 canvas = view.letterbox.WindowToCanvas({e.tfinger.x * size.x, e.tfinger.y * size.y});
  if (e.type == SDL_FINGERMOTION) return QueueMove(pointer, canvas);
  Emit({e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, pointer, canvas});
  // Freed only after the release was sent. Slot 0 belongs to pointer 1, as pointer 0 is the mouse.
  if (e.type == SDL_FINGERUP) fingers_[pointer - 1].used = false;
}

// Finds the finger's slot, or with claim takes the lowest free one. If A and B hold 1 and 2 and A
// lifts, the next finger gets 1 while B keeps 2.
int DesktopInput::FingerPointer(int64_t touch, int64_t finger, bool claim) {
  for (int i = 0; i < kMaxFingers; ++i)
    if (fingers_[i].used && fingers_[i].touch == touch && fingers_[i].finger == finger) return i + 1;
  if (!claim) return -1;
  for (int i = 0; i < kMaxFingers; ++i) {
    if (!fingers_[i].used) {
      fingers_[i] = {true, touch, finger};
      return i + 1;
    }
  }
  return -1;
}

// Moves are merged to the latest one per pointer, but a press or release
// first lets the pointer's pending move out, so the order stays true.
void DesktopInput::QueueMove(int pointer, Vector2 canvas) { moves_[pointer] = canvas; }

void DesktopInput::Emit(const PointerEvent& e) {
  SendMove(e.pointerId);
  Send(e);
}

void DesktopInput::SendMove(int pointer) {
  if (auto& move = moves_[pointer]) {
    const PointerEvent moved{PointerEvent::Type::Move, pointer, *move};
    move.reset();
    Send(moved);
  }
}

void DesktopInput::Send(const PointerEvent& e) {
  if (!pointerFilter_ || !pointerFilter_(e)) Input::PushPointer(e);
}

void DesktopInput::FlushMoves() {
  // Up to and including kMaxFingers: the mouse is slot 0, the fingers 1 to 10.
  for (int p = 0; p <= kMaxFingers; ++p) SendMove(p);
}

void DesktopInput::ReleaseKeys() {
  // With the counts gone, a key still held down stays up for the game until it is pressed anew, as
  // HandleKey ignores repeats.
  held_.clear();
  for (const std::string& name : bindings_.AllGameKeys())
    if (Input::GetKey(name)) Input::SetKey(name, false);
  // SetGameKey presses "back" along with "escape", so the bindings need not list it and it is let
  // go separately.
  if (Input::GetKey("back")) Input::SetKey("back", false);
}

}  // namespace engine::desktop
