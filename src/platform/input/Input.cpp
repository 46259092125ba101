/*
 * Holds one shared input state that back ends write and the game polls. Keys and buttons go
 * through the same helpers: Set stores the level and latches a press on the up-to-down edge, Get
 * reads the level, Take consumes the latch. Pointer events queue up until taken.
 */
#include "input/Input.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace engine {
namespace {

struct Held {
  bool down = false;
  // Survives release, so a quick tap between two reads is still seen; two taps before a Take merge
  // into one.
  bool pressed = false;  // a press not yet taken
};

struct InputState {
  std::vector<PointerEvent> pointers;
  std::map<std::string, Held, std::less<>> keys;
  std::map<std::string, Held, std::less<>> buttons;
  GamepadState pad;
};

InputState& State() {
  static InputState s;
  return s;
}

// Outside the state, so that a reading taken before a Reset still compares.
uint64_t& Presses() {
  static uint64_t n = 0;
  return n;
}

void Set(std::map<std::string, Held, std::less<>>& map, std::string_view name, bool down) {
  auto it = map.find(name);
  if (it == map.end()) it = map.emplace(std::string(name), Held{}).first;
  // Repeated downs while held are no new edge: down, down, up, down counts two presses.
  if (down && !it->second.down) {
    it->second.pressed = true;
    if (name != Input::kFocusLost) ++Presses();
  }
  it->second.down = down;
}

bool Get(const std::map<std::string, Held, std::less<>>& map, std::string_view name) {
  auto it = map.find(name);
  return it != map.end() && it->second.down;
}

bool Take(std::map<std::string, Held, std::less<>>& map, std::string_view name) {
  auto it = map.find(name);
  if (it == map.end() || !it->second.pressed) return false;
  it->second.pressed = false;
  return true;
}

}  // namespace

void Input::PushPointer(const PointerEvent& e) {
  if (e.type == PointerEvent::Type::Down) ++Presses();
  State().pointers.push_back(e);
}

void Input::TakePointerEvents(std::vector<PointerEvent>& out) {
  // Clearing first keeps the caller's old events out of the queue, which inherits that buffer's
  // capacity through the swap.
  out.clear();
  std::swap(out, State().pointers);
}

void Input::SetKey(std::string_view key, bool down) { Set(State().keys, key, down); }
bool Input::GetKey(std::string_view key) { return Get(State().keys, key); }
bool Input::TakeKeyPress(std::string_view key) { return Take(State().keys, key); }
uint64_t Input::PressCount() { return Presses(); }

void Input::SetGamepad(const GamepadState& state) { State().pad = state; }
const GamepadState& Input::Gamepad() { return State().pad; }
void Input::SetButton(std::string_view button, bool down) { Set(State().buttons, button, down); }
bool Input::GetButton(std::string_view button) { return Get(State().buttons, button); }
bool Input::TakeButtonPress(std::string_view button) { return Take(State().buttons, button); }

Vector2 Input::KeyboardMove() {
  Vector2 v;
  if (GetKey("d") || GetKey("right")) v.x += 1;
  if (GetKey("a") || GetKey("left")) v.x -= 1;
  if (GetKey("w") || GetKey("up")) v.y += 1;
  if (GetKey("s") || GetKey("down")) v.y -= 1;
  const float m = v.Magnitude();
  // Holding d and w gives (1, 1), scaled to about (0.71, 0.71), so diagonals are no faster;
  // opposite keys cancel to zero, which skips the division.
  return m > 1 ? v / m : v;
}

// A key still held counts as a new press at its next SetKey down.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
