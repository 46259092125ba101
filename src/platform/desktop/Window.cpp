/*
 * Opens and owns one SDL window and switches it between windowed and desktop fullscreen, keeping
 * the player's switches in the preference store. Open must succeed before the size, display and
 * fullscreen calls, since they work on the handle it creates.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include "engine/Log.h"
#include "prefs/PlayerPrefs.h"

namespace engine::desktop {

bool Window::Open(std::optional<bool> fullscreen, std::string& error, uint32_t rendererFlags) {
  // A value given by the caller wins and is not stored; with neither that nor a stored choice the
  // game starts windowed.
  fullscreen_ = fullscreen ? *fullscreen : PlayerPrefs::GetInt(kFullscreenKey, 0) != 0;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | rendererFlags;
  window_ = SDL_CreateWindow("pawstrike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight,
                             flags);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  return true;
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
}

void Window::ToggleFullscreen() {
  const bool on = !fullscreen_;
  // SDL returns 0 on success; on failure neither the flag nor the stored choice changes.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
  PlayerPrefs::SetInt(kFullscreenKey, on ? 1 : 0);
}

bool Window::shown() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

double Window::RefreshRate() const {
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_DisplayMode mode{};
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

Vector2 Window::PixelsPerPoint() const {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  // Avoids a division by zero; otherwise 2560 pixels over 1280 points gives 2.
  if (w <= 0 || h <= 0) return {1, 1};
  return {static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h)};
}

}  // namespace engine::desktop
