#pragma once
// A window on SDL's dummy video driver with the software renderer, no vsync:
// what the drawing benchmarks measure in. error() says why when it failed.
#include <memory>
#include <string>

#include "desktop/Renderer.h"
#include "desktop/SdlContext.h"
#include "desktop/Window.h"

namespace bench {

class SoftwareWindow {
 public:
  SoftwareWindow();
  // Null when SDL, the window or the renderer could not start.
  engine::desktop::Renderer* renderer() const { return renderer_.get(); }
  const std::string& error() const { return error_; }

 private:
  engine::desktop::SdlContext sdl_;
  engine::desktop::Window window_;
  std::unique_ptr<engine::desktop::Renderer> renderer_;
  std::string error_;
};

}  // namespace bench
