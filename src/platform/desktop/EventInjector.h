#pragma once
// Puts device events on SDL's queue the way the devices would, so the whole
// path from SDL to Input can be exercised without a person at the machine
// (tests of the desktop input under SDL's dummy video driver).
#include <cstdint>
#include <string_view>

#include "engine/Math.h"
#include "input/Input.h"

namespace engine::desktop {

class EventInjector {
 public:
  // The left button at a window point; fromTouch marks it as SDL's copy of a touch.
  static void MouseButton(Vector2 windowPoint, bool down, bool fromTouch = false);
  static void MouseMotion(Vector2 windowPoint, bool fromTouch = false);
  // A finger at a fraction (0 ... 1) of the window.
  static void Finger(int64_t fingerId, Vector2 fraction, PointerEvent::Type type);
  // A key by SDL's name for it ("W", "Escape", "Return", "F11"); false for an unknown name.
  static bool Key(std::string_view sdlName, bool down, bool alt = false);
  // A gamepad button by SDL's name ("a", "dpup"); false for an unknown name.
  static bool GamepadButton(std::string_view name, bool down);
  // The window losing the keyboard focus (another window came to the front).
  static void FocusLost();
  static void Quit();
};

}  // namespace engine::desktop
