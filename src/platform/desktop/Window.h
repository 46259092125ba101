#pragma once
// The game's window: "pawstrike", resizable, with HiDPI output (the drawable
// may have more pixels than the window has points). Fullscreen is the desktop
// kind; the player's choice is remembered in the preference store.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Math.h"

struct SDL_Window;

namespace engine::desktop {

class Window {
 public:
  static constexpr const char* kFullscreenKey = "desktopFullscreen";
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // fullscreen: from the command line; none uses the remembered choice.
  // rendererFlags: what the renderer to come needs of the window (SDL_WINDOW_OPENGL
  // for a GL one), so that SDL need not make the window again for it.
  bool Open(std::optional<bool> fullscreen, std::string& error, uint32_t rendererFlags = 0);
  ~Window();

  SDL_Window* sdl() const { return window_; }
  bool fullscreen() const { return fullscreen_; }
  // Not minimized or hidden: what is drawn can be seen.
  bool shown() const;
  // The refresh rate of the display the window is on, in Hz; 0 when unknown.
  double RefreshRate() const;
  // Switches and remembers the choice.
  void ToggleFullscreen();
  // Window points to drawable pixels (2 on a typical HiDPI screen).
  Vector2 PixelsPerPoint() const;

 private:
  SDL_Window* window_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace engine::desktop
