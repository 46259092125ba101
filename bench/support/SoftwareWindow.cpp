/*
 * Brings up SDL, then the window, then the renderer; an early failure leaves renderer_ null.
 */
#include "support/SoftwareWindow.h"

#include <cstdlib>

#include "prefs/PlayerPrefs.h"

namespace bench {

// The video driver is chosen before SDL starts; overwrite 0 keeps one already set in the
// environment.
SoftwareWindow::SoftwareWindow() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::PlayerPrefs::OpenInMemory();
  if (!sdl_.Start(error_) || !window_.Open(false, error_)) return;
  engine::desktop::RendererOptions options;
  options.software = true;
  options.vsync = false;
  renderer_ = engine::desktop::Renderer::Create(window_.sdl(), options, error_);
}

}  // namespace bench
