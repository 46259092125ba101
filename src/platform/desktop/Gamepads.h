#pragma once
// Every gamepad SDL's controller mappings know, opened as it is plugged in and
// closed as it goes. The one used last drives Input: its sticks (dead zone
// applied, y up) and its buttons by SDL's names ("a", "b", "leftshoulder",
// "dpup" ...), with the triggers as the buttons "lefttrigger"/"righttrigger".
#include <string>
#include <vector>

#include "engine/Math.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine::desktop {

class Gamepads {
 public:
  static constexpr float kDeadZone = 0.2f;
  static constexpr const char* kMappingFile = "gamecontrollerdb.txt";

  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Adds the mappings of dataDir/gamecontrollerdb.txt when that file exists;
  // the number added, 0 without a file, -1 (logged) for a file SDL refuses.
  static int LoadMappings(const std::string& dataDir);
  // A stick reading with the radial dead zone taken out and the rest
  // stretched back to [0, 1], so a stick at rest reads exactly zero.
  static Vector2 ApplyDeadZone(Vector2 raw);

  // Hot-plugging, buttons and triggers; true when the event was a gamepad's.
  bool Handle(const SDL_Event& e);
  // Puts the used gamepad's sticks into Input; call once a frame.
  void Update();
  size_t count() const { return open_.size(); }

 private:
  void Open(int deviceIndex);
  void Close(int instanceId);
  void UseInstance(int instanceId);
  void ReleaseButtons();

  std::vector<SDL_GameController*> open_;
  SDL_GameController* active_ = nullptr;
};

}  // namespace engine::desktop
