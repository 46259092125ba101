#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>

#include "driver/DriverArgs.h"
#include "driver/ScriptDriver.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "render/WorldDrawPass.h"
#include "ui/UiSystem.h"

namespace engine::desktop {
namespace {

double Seconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
  if (audio_) AudioBackend::SetCurrent(nullptr);
  if (!options_.scripted) HostBridge::SetCurrent(nullptr);
}

bool DesktopApp::Open(std::string& error) {
  if (!sdl_.Start(error) || !window_.Open(options_.fullscreen, error)) return false;
  renderer_ = Renderer::Create(window_.sdl(), options_.renderer, error);
  if (!renderer_) return false;
  Log::Info("renderer: " + renderer_->description());
  audio_ = std::make_unique<MixerAudio>();
  AudioBackend::SetCurrent(audio_.get());
  if (!options_.scripted) HostBridge::SetCurrent(&bridge_);
  Gamepads::LoadMappings(options_.dataDir);
  input_.SetFullscreenToggle([this] { window_.ToggleFullscreen(); });
  input_.SetPointerFilter([this](const PointerEvent& e) { return bridge_.overlay().HandlePointer(e); });
  return true;
}

int DesktopApp::Run(World& world, const std::function<void()>& onClose) {
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(std::min<double>(Seconds(last, start), kLongestFrame));
    last = start;
    input_.Pump(View());
    if (input_.quitRequested() || frames_ == options_.frames) break;
    world.Frame(dt);
    bridge_.overlay().Tick(dt);
    audio_->Update();
    Draw(world);
    const double work = Seconds(start, SDL_GetPerformanceCounter());
    ++frames_;
    workSeconds_ += work;
    longestWork_ = std::max(longestWork_, work);
    renderer_->Present();
    // Without vsync the loop would spin; hold it near 60 frames a second.
    if (!renderer_->vsync() && work < Time::kFixedFrame)
      SDL_Delay(static_cast<Uint32>((Time::kFixedFrame - work) * 1000));
  }
  Log::Info("window closed");
  if (onClose) onClose();
  LogFigures();
  return 0;
}

void DesktopApp::RegisterScriptCommands(ScriptDriver& driver, World& world) {
  driver.RegisterAction("frames", [this, &world](const nlohmann::json& a, std::string& e) {
    // Same limits and pace as the headless commands, so a script means the same in both.
    int n = 0;
    if (!DriverArgs::WholeNumber(a, "n", 0, DriverArgs::kMostFrames, n, e)) return false;
    for (int i = 0; i < n; ++i)
      if (!ScriptedFrame(world, e)) return false;
    return true;
  });
  // Real seconds of 1/60 s frames, as headless: it ends even while the game is paused.
  driver.RegisterAction("seconds", [this, &world](const nlohmann::json& a, std::string& e) {
    double s = 0;
    if (!DriverArgs::Number(a, "s", 0, DriverArgs::kMostSeconds, s, e)) return false;
    const double end = Time::unscaledTime() + s - 1e-6;
    while (Time::unscaledTime() < end)
      if (!ScriptedFrame(world, e)) return false;
    return true;
  });
  driver.RegisterAction("gameSeconds", [this, &world](const nlohmann::json& a, std::string& e) {
    double s = 0;
    if (!DriverArgs::Number(a, "s", 0, DriverArgs::kMostSeconds, s, e)) return false;
    const double end = Time::time() + s - 1e-6;
    while (Time::time() < end) {
      if (Time::timeScale() <= 0) return e = "the game is paused: game time does not advance", false;
      if (!ScriptedFrame(world, e)) return false;
    }
    return true;
  });
}

bool DesktopApp::ScriptedFrame(World& world, std::string& error) {
  input_.Pump(View(), false);
  if (input_.quitRequested()) return error = "the window was closed", false;
  world.Frame(Time::kFixedFrame);
  audio_->Update();
  Draw(world);
  renderer_->Present();
  return true;
}

bool DesktopApp::SaveScreenshot(const World& world, const std::string& path, std::string& error) {
  Draw(world);
  const bool ok = renderer_->SaveScreenshot(path, error);
  renderer_->Present();
  if (ok) Log::Info("screenshot " + path + " (" + std::to_string(renderer_->outputWidth()) + " x " +
                    std::to_string(renderer_->outputHeight()) + ")");
  return ok;
}

void DesktopApp::Draw(const World& world) {
  renderer_->BeginFrame();
  if (const WorldDrawPass* pass = world.FindSystem<WorldDrawPass>()) renderer_->Draw(pass->drawList());
  if (ui::UiSystem* ui = world.FindSystem<ui::UiSystem>()) renderer_->Draw(ui->drawList());
  overlay_.Clear();
  bridge_.overlay().AppendTo(overlay_);
  renderer_->Draw(overlay_);
}

ViewGeometry DesktopApp::View() const { return {window_.PixelsPerPoint(), renderer_->Fit()}; }

void DesktopApp::LogFigures() const {
  if (frames_ == 0) return;
  const TextCache& texts = renderer_->texts();
  Log::Info("frames: " + std::to_string(frames_) + ", work per frame " +
            std::to_string(workSeconds_ / static_cast<double>(frames_) * 1000) + " ms on average, " +
            std::to_string(longestWork_ * 1000) + " ms at most; text cache " + std::to_string(texts.hits()) +
            " hits, " + std::to_string(texts.misses()) + " misses, " + std::to_string(texts.evictions()) +
            " evictions");
}

}  // namespace engine::desktop
