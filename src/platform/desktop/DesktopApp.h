#pragma once
// The desktop game: SDL, the window, its renderer, sound, input and the host
// bridge, and the loop that runs the world at the real frame time and draws
// every frame. A script can drive the same window instead: it then runs at
// the fixed frame time, as headless, and device input stays out of the game.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/DesktopHostBridge.h"
#include "desktop/DesktopInput.h"
#include "desktop/MixerAudio.h"
#include "desktop/Renderer.h"
#include "desktop/SdlContext.h"
#include "desktop/Window.h"
#include "render/DrawList.h"

namespace engine {
class ScriptDriver;
class World;
}  // namespace engine

namespace engine::desktop {

struct DesktopOptions {
  std::optional<bool> fullscreen;  // none: as the player chose last time
  std::string dataDir;             // where a gamepad mapping file may be
  bool scripted = false;           // a script drives the game (its adverts are scripted too)
  int frames = -1;                 // Run stops after this many frames, as if closed; -1 never
  RendererOptions renderer;
};

class DesktopApp {
 public:
  // The longest frame the game is told about: a stall is not a leap.
  static constexpr float kLongestFrame = 1.0f / 20;

  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Starts SDL, opens the window and the renderer, and sets the sound back end
  // (and, unless scripted, the host bridge). Call before the world is built.
  bool Open(std::string& error);
  // Frames until the window is closed; then onClose runs (the game saves), the world still alive.
  int Run(World& world, const std::function<void()>& onClose);
  // Makes the script's "frames", "seconds" and "gameSeconds" draw every frame they run.
  void RegisterScriptCommands(ScriptDriver& driver, World& world);
  // Draws the world as it is now and saves the picture as a PNG.
  bool SaveScreenshot(const World& world, const std::string& path, std::string& error);

  Renderer& renderer() { return *renderer_; }
  DesktopHostBridge& hostBridge() { return bridge_; }

 private:
  bool ScriptedFrame(World& world, std::string& error);
  void Draw(const World& world);
  ViewGeometry View() const;
  void LogFigures() const;

  DesktopOptions options_;
  SdlContext sdl_;
  Window window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<MixerAudio> audio_;
  DesktopHostBridge bridge_;
  DesktopInput input_;
  DrawList overlay_;
  long long frames_ = 0;
  double workSeconds_ = 0, longestWork_ = 0;
};

}  // namespace engine::desktop
