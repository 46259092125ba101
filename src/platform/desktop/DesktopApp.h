#pragma once
// The desktop game: SDL, the window, its renderer, sound, input and the host
// bridge, and the loop that runs the world at the real frame time. The loop
// draws a frame only when its picture changed (StillScreen), is paced by
// measuring its presents (FramePacer), and waits for input while the world is
// still: a still screen costs next to nothing. A script can drive the same
// window instead: it then runs at the fixed frame time, as headless, draws
// every frame, and device input stays out of the game.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/DesktopHostBridge.h"
#include "desktop/DesktopInput.h"
#include "desktop/FramePacer.h"
#include "desktop/FrameTimes.h"
#include "desktop/MixerAudio.h"
#include "desktop/PictureLoader.h"
#include "desktop/Renderer.h"
#include "desktop/SdlContext.h"
#include "desktop/StillScreen.h"
#include "desktop/Window.h"
#include "render/DrawList.h"

namespace engine {
class ScriptDriver;
class World;
}  // namespace engine

namespace engine::desktop {

struct DesktopOptions {
  std::optional<bool> fullscreen;  // none: as the player chose last time
  std::string dataDir;             // where a gamepad mapping file and a keys file may be
  bool scripted = false;           // a script drives the game (its adverts are scripted too)
  int frames = -1;                 // Run stops after this many frames, as if closed; -1 never (with a
                                   // count every frame runs: the loop does not wait for input)
  std::optional<int> maxFps;       // frames a second at most, 0 the display's rate; none: the setting
  RendererOptions renderer;
};

class DesktopApp {
 public:
  // The longest frame the game is told about: a stall is not a leap. A wait for
  // input is added to it: the world was still, so its time simply goes on.
  static constexpr float kLongestFrame = 1.0f / 20;
  // The setting for the frame cap (frames a second; 0 or none: the display's rate).
  static constexpr const char* kMaxFpsKey = "desktopMaxFps";
  // A wait for input looks at SDL this often (it notices a gamepad plugged in).
  static constexpr double kWaitSlice = 0.25;

  explicit DesktopApp(DesktopOptions options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Starts SDL, opens the window and the renderer, and sets the sound back end
  // (and, unless scripted, the host bridge). Call before the world is built,
  // or give build: it then builds the game's world on a second thread while
  // the window opens (returning it, or nullptr when start-up must stop: Open
  // then returns false with error empty), runs the world's first frame there
  // too and decodes the pictures and texts it shows; Run draws that frame
  // first. The world's sounds wait until it is on screen. build must not touch
  // the window, nor SDL's video.
  bool Open(std::string& error, const std::function<World*()>& build = {});
  // Frames until the window is closed; then onClose runs (the game saves), the world still alive.
  int Run(World& world, const std::function<void()>& onClose);
  // Makes the script's "frames", "seconds" and "gameSeconds" draw every frame they run.
  void RegisterScriptCommands(ScriptDriver& driver, World& world);
  // Draws the world as it is now and saves the picture as a PNG.
  bool SaveScreenshot(const World& world, const std::string& path, std::string& error);

  Renderer& renderer() { return *renderer_; }
  DesktopHostBridge& hostBridge() { return bridge_; }
  const FramePacer& pacer() const { return pacer_; }
  long long framesRun() const { return frames_; }
  long long framesPresented() const { return presented_; }
  long long inputWaits() const { return waits_; }

 private:
  bool OpenWindow(const RendererChoice& choice, bool fullscreen, std::unique_ptr<FontSet> fonts, std::string& error);
  bool ScriptedFrame(World& world, std::string& error);
  void Draw(const World& world);
  uint64_t Picture(const World& world);
  // Waits for an event, or for seconds at most; returns the seconds waited.
  double WaitForInput(double seconds);
  void ReadDisplayRate();
  void LogFirstFrame() const;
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
  FramePacer pacer_;
  StillScreen still_;
  PictureLoader loader_;
  bool firstFrameRan_ = false;
  double openedAt_ = 0;
  struct {  // clock readings of the start-up's steps, for the log (0: did not happen)
    double libraries = 0, video = 0, window = 0, opened = 0, built = 0, framed = 0, decoded = 0, joined = 0,
           adopted = 0;
  } startup_;
  long long frames_ = 0, presented_ = 0, waits_ = 0;
  double workSeconds_ = 0, longestWork_ = 0, waitSeconds_ = 0;
  FrameTimes frameTimes_;  // presented frames, start to the return of the present
};

}  // namespace engine::desktop
