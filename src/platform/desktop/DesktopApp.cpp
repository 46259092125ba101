#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "desktop/GlPreload.h"
#include "desktop/PictureSignature.h"
#include "driver/DriverArgs.h"
#include "driver/ScriptDriver.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "prefs/PlayerPrefs.h"
#include "render/WorldDrawPass.h"
#include "ui/UiSystem.h"

namespace engine::desktop {
namespace {

// The loop's clock, in seconds.
double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps to the clock reading; nanosleep is good to a tenth of a millisecond,
// where SDL_Delay counts whole milliseconds.
void SleepUntil(double when) {
  const double left = when - Now();
  if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace

DesktopApp::DesktopApp(DesktopOptions options) : options_(std::move(options)) {}

DesktopApp::~DesktopApp() {
  if (audio_) AudioBackend::SetCurrent(nullptr);
  if (!options_.scripted) HostBridge::SetCurrent(nullptr);
}

bool DesktopApp::Open(std::string& error, const std::function<World*()>& build) {
  openedAt_ = Now();
  // The renderer is chosen first, so that the window is made once with what it needs.
  const RendererChoice choice = Renderer::Choose(options_.renderer);
  if (!sdl_.StartLibraries(error)) return false;
  startup_.libraries = Now();
  GlPreload preload;  // after the libraries: SDL_image loads its PNG library as it starts
  if (choice.windowFlags & SDL_WINDOW_OPENGL) preload.Start();
  auto fonts = std::make_unique<FontSet>();
  if (!fonts->Open(options_.renderer.fonts, error)) return false;
  const bool fullscreen = options_.fullscreen ? *options_.fullscreen : PlayerPrefs::GetInt(Window::kFullscreenKey, 0) != 0;
  pacer_.SetCap(options_.maxFps ? *options_.maxFps : PlayerPrefs::GetInt(kMaxFpsKey, 0));
  audio_ = std::make_unique<MixerAudio>();
  AudioBackend::SetCurrent(audio_.get());
  if (!options_.scripted) HostBridge::SetCurrent(&bridge_);

  // The game is built on a second thread while SDL opens the window here. From
  // now until the join this thread calls SDL's video only (no preferences, no
  // sound: sounds wait until the first frame is on screen), the other one the game.
  World* built = nullptr;
  std::thread builder;
  FontSet loaderFonts;  // FreeType faces are made on one thread, then each is used by one
  if (build) {
    std::string ignored;
    const bool texts = loaderFonts.Open({fonts->path()}, ignored) && !fullscreen;
    audio_->Hold();
    builder = std::thread([&, texts] {
      built = build();
      startup_.built = Now();
      if (!built) return;
      built->Frame(0);  // the first frame, which Run draws
      startup_.framed = Now();
      std::vector<const DrawList*> lists;
      if (const WorldDrawPass* pass = built->FindSystem<WorldDrawPass>()) lists.push_back(&pass->drawList());
      if (ui::UiSystem* ui = built->FindSystem<ui::UiSystem>()) lists.push_back(&ui->drawList());
      const int threads = static_cast<int>(std::min(8u, std::max(2u, std::thread::hardware_concurrency())));
      // The window opens at its default size; texts come out at another size
      // (HiDPI, fullscreen) are simply rendered when drawn.
      loader_.Decode(lists, texts ? Window::kDefaultWidth : 0, Window::kDefaultHeight, &loaderFonts, threads);
      startup_.decoded = Now();
    });
  }
  std::string windowError;
  const bool opened = sdl_.StartVideo(windowError) && OpenWindow(choice, fullscreen, std::move(fonts), windowError);
  startup_.opened = Now();
  if (builder.joinable()) builder.join();
  startup_.joined = Now();
  if (!opened) {
    error = windowError;
    return false;
  }
  if (!renderer_->warning().empty()) Log::Warning(renderer_->warning());
  Log::Info("renderer: " + renderer_->description());
  if (build && !built) {
    error.clear();  // the game said why
    return false;
  }
  if (built) {
    renderer_->Adopt(loader_);
    firstFrameRan_ = true;
  }
  startup_.adopted = Now();
  ReadDisplayRate();
  Gamepads::LoadMappings(options_.dataDir);
  input_.SetBindings(KeyBindings::Load(options_.dataDir));
  input_.SetFullscreenToggle([this] {
    window_.ToggleFullscreen();
    pacer_.Remeasure();  // a fullscreen window may be paced otherwise (a compositor lets it through)
    still_.Damage();
  });
  input_.SetPointerFilter([this](const PointerEvent& e) { return bridge_.overlay().HandlePointer(e); });
  return true;
}

bool DesktopApp::OpenWindow(const RendererChoice& choice, bool fullscreen, std::unique_ptr<FontSet> fonts,
                            std::string& error) {
  startup_.video = Now();
  Renderer::PrepareWindow(choice);
  RendererChoice made = choice;
  std::string warning;
  if (!window_.Open(fullscreen, error, choice.windowFlags)) {
    // No GL library or visual: SDL makes no window at all then; one for the
    // software renderer may still open.
    if (choice.windowFlags == 0) return false;
    warning = "no window for the " + choice.name + " renderer (" + error + "); drawing in software";
    made = RendererChoice{};
    made.name = "software";
    made.software = true;
    error.clear();
    if (!window_.Open(fullscreen, error, 0)) return false;
  }
  startup_.window = Now();
  renderer_ = Renderer::Create(window_.sdl(), options_.renderer, made, std::move(fonts), error);
  if (renderer_ && !warning.empty()) renderer_->AddWarning(warning);
  return renderer_ != nullptr;
}

int DesktopApp::Run(World& world, const std::function<void()>& onClose) {
  double last = Now(), waited = 0;
  for (;;) {
    const double start = Now();
    pacer_.FrameStarted(start);
    const float dt = static_cast<float>(std::min(start - last, kLongestFrame + waited));
    last = start;
    const PumpReport report = input_.Pump(View());
    if (input_.quitRequested() || frames_ == options_.frames) break;
    if (report.redraw) still_.Damage();
    if (report.displayChanged) ReadDisplayRate();
    if (firstFrameRan_) {
      firstFrameRan_ = false;  // it ran while the window opened
    } else {
      world.Frame(dt);
      bridge_.overlay().Tick(dt);
      audio_->Update();
    }
    ++frames_;
    const uint64_t picture = Picture(world);
    double wake = 0, work = 0;
    if (still_.NeedsDraw(picture, window_.shown())) {
      Draw(world);
      const double presentStart = Now();
      work = presentStart - start;
      renderer_->Present();
      const double presentEnd = Now();
      frameTimes_.Add(presentEnd - start);
      still_.Drawn(picture);
      // A picture drawn from a stand-in size this frame is drawn again once its own is made.
      if (renderer_->sprites().stoodIn()) still_.Damage();
      if (++presented_ == 1) LogFirstFrame();
      wake = pacer_.FramePresented(presentEnd);
    } else {
      const double end = Now();
      work = end - start;
      wake = pacer_.FrameSkipped(end);
    }
    workSeconds_ += work;
    longestWork_ = std::max(longestWork_, work);
    audio_->Release();  // the sounds of a start-up, once its first frame is on screen
    waited = 0;
    const StillScreen::Wait plan =
        StillScreen::After(world.Activity(), bridge_.overlay().showing(), options_.frames >= 0);
    if (plan.forInput && !still_.damaged()) {
      waited = WaitForInput(plan.seconds);
      pacer_.Waited();
    }
    // Input that ends a wait early still waits for the frame's turn.
    SleepUntil(wake);
  }
  Log::Info("window closed");
  if (onClose) onClose();
  LogFigures();
  return 0;
}

double DesktopApp::WaitForInput(double seconds) {
  const double begin = Now(), until = begin + seconds;
  ++waits_;
  for (;;) {
    const double left = until - Now();
    if (left <= 0) break;
    // Whole milliseconds, rounded up so that the step is due when the wait ends.
    const int ms = left >= kWaitSlice ? static_cast<int>(kWaitSlice * 1000) : static_cast<int>(std::ceil(left * 1000));
    if (SDL_WaitEventTimeout(nullptr, ms)) break;
  }
  const double waited = Now() - begin;
  waitSeconds_ += waited;
  return waited;
}

void DesktopApp::ReadDisplayRate() { pacer_.SetDisplayRate(window_.RefreshRate()); }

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
  // What the frames cost since the last reset: a script resets once its level has loaded.
  driver.RegisterAction("resetFrameTimes", [this](const nlohmann::json&, std::string&) {
    frameTimes_.Reset();
    return true;
  });
  driver.RegisterQuery("frameTimes", [this](const nlohmann::json&, nlohmann::json& v, std::string&) {
    const FrameTimes::Summary t = frameTimes_.Read();
    v = {{"frames", t.frames},     {"meanMs", t.meanMs},           {"p99Ms", t.p99Ms},
         {"maxMs", t.maxMs},       {"over16ms", t.overRefresh},    {"over33ms", t.overLong}};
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
  const double start = Now();
  input_.Pump(View(), false);
  if (input_.quitRequested()) return error = "the window was closed", false;
  world.Frame(Time::kFixedFrame);
  audio_->Update();
  Draw(world);
  renderer_->Present();
  frameTimes_.Add(Now() - start);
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

uint64_t DesktopApp::Picture(const World& world) {
  PictureSignature signature;
  if (const WorldDrawPass* pass = world.FindSystem<WorldDrawPass>()) signature.Add(pass->drawList());
  if (ui::UiSystem* ui = world.FindSystem<ui::UiSystem>()) signature.Add(ui->drawList());
  overlay_.Clear();
  bridge_.overlay().AppendTo(overlay_);
  const ui::Letterbox fit = renderer_->Fit();
  return signature.Add(overlay_).AddOutput(static_cast<int>(fit.window.x), static_cast<int>(fit.window.y)).value();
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

void DesktopApp::LogFirstFrame() const {
  const auto wall = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
  auto ms = [this](double at) { return at > 0 ? (at - openedAt_) * 1000 : -1.0; };
  char text[400];
  std::snprintf(text, sizeof text,
                "first frame on screen %.1f ms after SDL started (wall clock %lld.%06lld); start-up at ms: "
                "libraries %.1f, video %.1f, window %.1f, renderer %.1f; game built %.1f, first frame %.1f, "
                "pictures and texts %.1f (other thread); both ready %.1f, textures %.1f",
                ms(Now()), static_cast<long long>(wall / 1000000), static_cast<long long>(wall % 1000000),
                ms(startup_.libraries), ms(startup_.video), ms(startup_.window), ms(startup_.opened),
                ms(startup_.built), ms(startup_.framed), ms(startup_.decoded), ms(startup_.joined),
                ms(startup_.adopted));
  Log::Info(text);
}

void DesktopApp::LogFigures() const {
  if (frames_ == 0) return;
  const TextCache& texts = renderer_->texts();
  char pacing[200];
  std::snprintf(pacing, sizeof pacing,
                "frames: %lld run, %lld presented (%lld late), %lld waits for input (%.1f s); display %.0f Hz, "
                "cap %.0f, %s",
                frames_, presented_, pacer_.lateCount(), waits_, waitSeconds_, pacer_.displayRate(), pacer_.cap(),
                pacer_.displayPaces() ? "the display holds the presents" : "the loop sleeps to its rate");
  Log::Info(std::string(pacing) + "; work per frame " +
            std::to_string(workSeconds_ / static_cast<double>(frames_) * 1000) + " ms on average, " +
            std::to_string(longestWork_ * 1000) + " ms at most; text cache " + std::to_string(texts.hits()) +
            " hits, " + std::to_string(texts.misses()) + " misses, " + std::to_string(texts.evictions()) +
            " evictions");
}

}  // namespace engine::desktop
