/*
 * Builds SDL events by hand and queues them, so that the next DesktopInput pump reads them like a
 * device's own. Each event starts zeroed, is filled in and goes through one helper that stamps and
 * pushes it. Keys and gamepad buttons are first looked up by name, and an unknown name queues
 * nothing.
 */
#include "desktop/EventInjector.h"

#include <SDL.h>

#include <string>

namespace engine::desktop {
namespace {

void Push(SDL_Event& e) {
  e.common.timestamp = SDL_GetTicks();
  // SDL copies the event into its queue, so the caller's local may go out of scope.
  SDL_PushEvent(&e);
}

}  // namespace

void EventInjector::MouseButton(Vector2 windowPoint, bool down, bool fromTouch) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  // The cast drops the fraction: 10.9 becomes 10.
  e.button.x = static_cast<int>(windowPoint.x);
  e.button.y = static_cast<int>(windowPoint.y);
  Push(e);
}

void EventInjector::MouseMotion(Vector2 windowPoint, bool fromTouch) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  e.motion.x = static_cast<int>(windowPoint.x);
  e.motion.y = static_cast<int>(windowPoint.y);
  Push(e);
}

void EventInjector::Finger(int64_t fingerId, Vector2 fraction, PointerEvent::Type type) {
  SDL_Event e{};
  e.type = type == PointerEvent::Type::Down ? SDL_FINGERDOWN : type == PointerEvent::Type::Up ? SDL_FINGERUP
                                                                                              : SDL_FINGERMOTION;
  // One fixed touch device, so fingerId alone tells fingers apart. It must differ from
  // SDL_MOUSE_TOUCHID, whose fingers DesktopInput drops.
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = fingerId;
  e.tfinger.x = fraction.x;
  e.tfinger.y = fraction.y;
  e.tfinger.pressure = 1;
  Push(e);
}

bool EventInjector::Key(std::string_view sdlName, bool down, bool alt) {
  const SDL_Scancode code = SDL_GetScancodeFromName(std::string(sdlName).c_str());
  if (code == SDL_SCANCODE_UNKNOWN) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  // Alt travels as a modifier on this event, with no Alt key event of its own; that is enough for
  // Alt+Enter to be recognised.
  e.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
  Push(e);
  return true;
}

bool EventInjector::GamepadButton(std::string_view name, bool down) {
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
  if (button == SDL_CONTROLLER_BUTTON_INVALID) return false;
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  Push(e);
  return true;
}

void EventInjector::FocusLost() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(e);
}

void EventInjector::Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
}

}  // namespace engine::desktop
