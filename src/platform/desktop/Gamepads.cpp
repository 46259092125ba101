/*
 * Turns SDL's controller events and stick positions into the game's Input. Handle opens and closes
 * pads and passes buttons and triggers on as they change, while Update polls the sticks of one pad
 * per call. They share open_, which owns each SDL handle until Close or the destructor gives it
 * back, and active_, which is null or one of the handles in open_. Using a pad makes it the active
 * one; when that pad goes, the last in the list takes over.
 */
#include "desktop/Gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "input/Input.h"

namespace engine::desktop {
namespace {

constexpr float kTriggerPress = 0.5f;

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  // SDL's axis runs from -32768 to 32767, so a full push the negative way divides to just below -1
  // and needs the clamp.
  return std::clamp(SDL_GameControllerGetAxis(pad, axis) / 32767.0f, -1.0f, 1.0f);
}

int InstanceOf(SDL_GameController* pad) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

}  // namespace

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : open_) SDL_GameControllerClose(pad);
}

int Gamepads::LoadMappings(const std::string& dataDir) {
  const std::string file = dataDir + "/" + kMappingFile;
  // The error_code overload makes a path that cannot be examined count as no file instead of
  // throwing.
  if (std::error_code ec; dataDir.empty() || !std::filesystem::is_regular_file(file, ec)) return 0;
  const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
  if (added < 0) Log::Error("gamepad mappings " + file + " cannot be read: " + SDL_GetError());
  else Log::Info("gamepad mappings: " + std::to_string(added) + " from " + file);
  return added;
}

Vector2 Gamepads::ApplyDeadZone(Vector2 raw) {
  const float m = raw.Magnitude();
  // Also keeps m = 0 away from the division below. Past the zone the direction is kept and the
  // length rescaled: 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, and a diagonal longer than 1 is cut to
  // 1.
  if (m <= kDeadZone) return {};
  const float stretched = std::min(1.0f, (m - kDeadZone) / (1 - kDeadZone));
  return raw * (stretched / m);
}

bool Gamepads::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      UseInstance(e.cbutton.which);
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      if (name) Input::SetButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const float value = e.caxis.value / 32767.0f;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) Input::SetButton("lefttrigger", value > kTriggerPress);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) Input::SetButton("righttrigger", value > kTriggerPress);
      // Only a push past the dead zone claims the pad, so the small drift of an idle one cannot
      // take over from the one in use.
      if (std::fabs(value) > kDeadZone) UseInstance(e.caxis.which);
      return true;
    }
    default: return false;
  }
}

void Gamepads::Update() {
  if (!active_) {
    // Replaces the last stick values, which would otherwise outlive the pad.
    if (Input::Gamepad().connected) Input::SetGamepad({});
    return;
  }
  GamepadState s;
  s.connected = true;
  // SDL's y axes point down; the game's point up.
  s.leftStick = ApplyDeadZone({Axis(active_, SDL_CONTROLLER_AXIS_LEFTX), -Axis(active_, SDL_CONTROLLER_AXIS_LEFTY)});
  s.rightStick = ApplyDeadZone({Axis(active_, SDL_CONTROLLER_AXIS_RIGHTX), -Axis(active_, SDL_CONTROLLER_AXIS_RIGHTY)});
  Input::SetGamepad(s);
}

void Gamepads::Open(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Warning(std::string("gamepad cannot be opened: ") + SDL_GetError());
    return;
  }
  // SDL reports a pad plugged in before start-up once more; keep one handle.
  const int id = InstanceOf(pad);
  if (std::any_of(open_.begin(), open_.end(), [&](SDL_GameController* p) { return InstanceOf(p) == id; })) {
    SDL_GameControllerClose(pad);
    return;
  }
  open_.push_back(pad);
  active_ = pad;
  const char* name = SDL_GameControllerName(pad);
  Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void Gamepads::Close(int instanceId) {
  auto it = std::find_if(open_.begin(), open_.end(), [&](SDL_GameController* p) { return InstanceOf(p) == instanceId; });
  if (it == open_.end()) return;
  SDL_GameController* pad = *it;
  open_.erase(it);
  if (pad == active_) {
    ReleaseButtons();  // a button held on a pad that went stays down otherwise
    active_ = open_.empty() ? nullptr : open_.back();
  }
  // Closed only after the pad has left open_ and active_, so neither is left with a closed handle.
  SDL_GameControllerClose(pad);
  Log::Info("gamepad disconnected");
}

void Gamepads::UseInstance(int instanceId) {
  for (SDL_GameController* pad : open_)
    if (InstanceOf(pad) == instanceId) active_ = pad;
}

void Gamepads::ReleaseButtons() {
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b)))
      Input::SetButton(name, false);
  Input::SetButton("lefttrigger", false);
  Input::SetButton("righttrigger", false);
}

}  // namespace engine::desktop
