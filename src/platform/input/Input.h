#pragma once
// What the player does, as the game sees it, whatever the device: pointers (the
// mouse and every touch finger) in canvas coordinates, keys by name, and the
// gamepad's sticks and buttons. Back ends (desktop, driver) feed it; the UI's
// event system and the game read it. Pointer events are queued and consumed
// once per frame by the UI.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Down;
  int pointerId = 0;  // 0 the mouse, 1.. touch fingers, 100.. the driver
  Vector2 position;   // canvas coordinates: 1920 x 1080 reference, origin bottom-left, y up
};

// Gamepad readings, each axis in [-1, 1] (y up), dead zone already applied.
struct GamepadState {
  bool connected = false;
  Vector2 leftStick;
  Vector2 rightStick;
};

class Input {
 public:
  static void PushPointer(const PointerEvent& e);
  // The events queued since the last call, oldest first; the queue is emptied.
  static void TakePointerEvents(std::vector<PointerEvent>& out);

  // Keys by lower-case name: "w", "a", "s", "d", "up", "down", "left", "right",
  // "escape", "r", "e", "1".."4" (the weapon slots), "skill1".."skill4" (the
  // flying-sword skills), "space" ...
  static void SetKey(std::string_view key, bool down);
  static bool GetKey(std::string_view key);
  // True once for each press: the first call after the key went down.
  static bool TakeKeyPress(std::string_view key);
  // Every press so far of a key, a gamepad button or a pointer (a focus loss is
  // none). A reader that compares it with an earlier reading learns that
  // something was pressed without taking the press from whoever it was for.
  static uint64_t PressCount();
  // Pressed once, as a key, when the window loses focus: the game may pause.
  static constexpr std::string_view kFocusLost = "focuslost";

  static void SetGamepad(const GamepadState& state);
  static const GamepadState& Gamepad();
  // Gamepad buttons by name ("a", "b", "x", "y", "leftshoulder", "rightshoulder",
  // "dpup", "dpdown", "dpleft", "dpright", "start", "back"), with press edges as for keys.
  static void SetButton(std::string_view button, bool down);
  static bool GetButton(std::string_view button);
  static bool TakeButtonPress(std::string_view button);

  // The WASD/arrow keys as one direction in [-1, 1] per axis.
  static Vector2 KeyboardMove();

  static void Reset();
};

}  // namespace engine
