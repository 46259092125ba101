#pragma once
// Turns SDL's event queue into Input: the mouse as pointer 0 and every touch
// finger as a pointer of its own (SDL's mouse events made up from touches are
// dropped, so a tap is not counted twice), window points mapped to canvas
// coordinates through the letterbox; keys by the names their bindings give
// them, Esc also as "back"; the gamepads. F11 and Alt+Enter ask for fullscreen instead of reaching the game.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "desktop/Gamepads.h"
#include "desktop/KeyBindings.h"
#include "ui/Letterbox.h"
#include "input/Input.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine::desktop {

// How window points become canvas coordinates this frame.
struct ViewGeometry {
  Vector2 pixelsPerPoint{1, 1};
  ui::Letterbox letterbox;  // of the output's pixels
};

// What a pump saw besides input, for the loop.
struct PumpReport {
  int events = 0;               // events taken from the queue
  bool redraw = false;          // the window was exposed, resized, restored or shown
  bool displayChanged = false;  // the window moved (maybe to another display), or a display changed
};

class DesktopInput {
 public:
  static constexpr int kMaxFingers = 10;

  // Handles every queued event. With feedGame off (a script drives the game)
  // only quitting and fullscreen are handled.
  PumpReport Pump(const ViewGeometry& view, bool feedGame = true);
  // What a window or display event asks of the loop, added to report.
  static void Note(const SDL_Event& e, PumpReport& report);
  // Once the window was closed (or the system asked to quit).
  bool quitRequested() const { return quit_; }
  void SetFullscreenToggle(std::function<void()> toggle) { toggleFullscreen_ = std::move(toggle); }
  // Sees every pointer event first; returning true keeps it from the game
  // (the advert overlay takes them all while it shows).
  void SetPointerFilter(std::function<bool(const PointerEvent&)> filter) { pointerFilter_ = std::move(filter); }
  Gamepads& gamepads() { return gamepads_; }
  // Held keys are let go first, so none stays down under its old name.
  void SetBindings(KeyBindings bindings);

 private:
  void Handle(const SDL_Event& e, const ViewGeometry& view);
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleFinger(const SDL_Event& e, const ViewGeometry& view);
  void Emit(const PointerEvent& e);
  void SendMove(int pointer);
  void Send(const PointerEvent& e);
  void QueueMove(int pointer, Vector2 canvas);
  void FlushMoves();
  void ReleaseKeys();
  void SetGameKey(const std::string& name, bool down);
  int FingerPointer(int64_t touch, int64_t finger, bool claim);

  struct Finger {
    bool used = false;
    int64_t touch = 0, finger = 0;
  };
  std::array<Finger, kMaxFingers> fingers_{};               // pointer ids 1 ... kMaxFingers
  std::array<std::optional<Vector2>, kMaxFingers + 1> moves_;  // the latest move of each pointer this pump
  Gamepads gamepads_;
  KeyBindings bindings_;
  // How many held keys press each name: W and Up both walk up, and letting go
  // of one must not stop the other.
  std::map<std::string, int, std::less<>> held_;
  std::function<void()> toggleFullscreen_;
  std::function<bool(const PointerEvent&)> pointerFilter_;
  bool quit_ = false;
};

}  // namespace engine::desktop
