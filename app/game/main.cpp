// pawstrike: the game's entry point. It reads the options, opens the saved
// progress and runs the main scene: in the desktop window, or headless.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/DriverCommands.h"
#include "core/GameManager.h"
#include "game/MainScene.h"
#include "game/SoakBot.h"
#include "desktop/DesktopApp.h"
#include "driver/ScriptDriver.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "prefs/PlayerPrefs.h"
#include "resources/Resources.h"
#include "runtime/CommandLine.h"
#include "runtime/DataFolder.h"
#include "runtime/ResidentMemory.h"

namespace {

// --headless without --frames runs this many frames.
constexpr int kDefaultHeadlessFrames = 600;

// Builds the main scene; false (with the message printed) when start-up must stop.
bool StartMainScene() {
  // A fault that stops start-up is said once, below, not also by the log echo.
  engine::Log::SetEcho(false);
  const std::string fault = MainScene::Build();
  engine::ResidentMemory::ReturnFreedMemorySooner();
  engine::Log::SetEcho(true);
  if (fault.empty()) return true;
  std::fprintf(stderr, "pawstrike: cannot start: %s\n", fault.c_str());
  return false;
}

int RunHeadless(int frames) {
  engine::World world;
  if (!StartMainScene()) return 1;
  world.RunFrames(frames);
  engine::Log::Info("headless run finished after " + std::to_string(frames) + " frames");
  return 0;
}

bool OpenScript(const std::string& path, std::ifstream& script) {
  // A folder opens as a stream on Linux and reads as empty: it would run nothing and pass.
  if (std::error_code ec; !std::filesystem::is_directory(path, ec)) script.open(path);
  if (script.is_open()) return true;
  std::fprintf(stderr, "pawstrike: cannot open the script %s\n", path.c_str());
  return false;
}

int RunDriver(engine::ScriptDriver& driver, std::ifstream& script, const std::string& path) {
  const int code = driver.Run(script, path);
  if (code != 0) std::fprintf(stderr, "pawstrike: %s\n", driver.lastError().c_str());
  return code;
}

int RunScript(const std::string& path) {
  std::ifstream script;
  if (!OpenScript(path, script)) return 2;
  engine::World world;
  if (!StartMainScene()) return 1;
  engine::ScriptDriver driver(std::cout);
  DriverCommands::Register(driver);
  return RunDriver(driver, script, path);
}

// The soak player: every mode over and over, headless, with the invariants
// checked every frame. Its record goes to stdout; the driver's own lines are not printed.
int RunSoak(const engine::CommandLine& cl) {
  engine::World world;
  if (!StartMainScene()) return 1;
  std::ostringstream unused;
  engine::ScriptDriver driver(unused);
  DriverCommands::Register(driver);
  SoakBot bot(driver, std::cout, {.minutes = cl.soakMinutes, .seed = cl.seed});
  return bot.Run();
}

// The script in the window: it keeps drawing every frame the script runs and
// may end with a screenshot, taken even after a failed line to show why.
int RunWindowScript(engine::desktop::DesktopApp& app, const engine::CommandLine& cl) {
  std::ifstream script;
  if (!OpenScript(cl.script, script)) return 2;
  engine::World world;
  if (!StartMainScene()) return 1;
  engine::ScriptDriver driver(std::cout);
  DriverCommands::Register(driver);
  app.RegisterScriptCommands(driver, world);
  int code = RunDriver(driver, script, cl.script);
  if (std::string error; !cl.screenshot.empty() && !app.SaveScreenshot(world, cl.screenshot, error)) {
    std::fprintf(stderr, "pawstrike: %s\n", error.c_str());
    code = 1;
  }
  return code;
}

int RunWindow(const engine::CommandLine& cl, const std::string& dataDir) {
  engine::desktop::DesktopOptions options;
  options.fullscreen = cl.fullscreen;
  options.maxFps = cl.maxFps;
  options.dataDir = dataDir;
  options.scripted = !cl.script.empty();
  options.frames = cl.frames;
  // Declared before the world, so sound and the host bridge outlive every source.
  engine::desktop::DesktopApp app(options);
  if (options.scripted) {
    if (std::string error; !app.Open(error)) {
      std::fprintf(stderr, "pawstrike: %s\n", error.c_str());
      return 1;
    }
    return RunWindowScript(app, cl);
  }
  // The main scene is built while the window opens.
  engine::World world;
  if (std::string error; !app.Open(error, [&world]() -> engine::World* { return StartMainScene() ? &world : nullptr; })) {
    if (!error.empty()) std::fprintf(stderr, "pawstrike: %s\n", error.c_str());
    return 1;
  }
  // Closing the window is a save point.
  return app.Run(world, [] {
    if (GameManager::instance) GameManager::instance->SaveData();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const engine::CommandLine cl = engine::CommandLine::Parse(args);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "pawstrike: %s\n%s", cl.error.c_str(), engine::CommandLine::Usage("pawstrike").c_str());
    return 2;
  }
  if (cl.help) {
    std::printf("%s", engine::CommandLine::Usage("pawstrike").c_str());
    return 0;
  }
  if (cl.version) {
    std::printf("pawstrike %s\n", PAWSTRIKE_VERSION);
    return 0;
  }
  engine::Log::SetEcho(true);
  engine::Log::SetEchoLevel(cl.logLevel);

  const std::string dataDir = cl.dataDir.empty() ? engine::DataFolder::Default() : cl.dataDir;
  if (!dataDir.empty() && engine::DataFolder::Ensure(dataDir)) {
    engine::PlayerPrefs::OpenFile(dataDir + "/prefs.sqlite");
  } else {
    engine::PlayerPrefs::OpenInMemory();
  }
  std::fprintf(stderr, "pawstrike: data folder %s\n", dataDir.empty() ? "(none: progress is not kept)" : dataDir.c_str());
  std::fprintf(stderr, "pawstrike: assets folder %s\n", engine::Resources::Root().string().c_str());
  std::fprintf(stderr, "pawstrike: placeholder art folder %s\n", engine::Resources::ArtRoot().string().c_str());

  int code = 0;
  if (!cl.headless) code = RunWindow(cl, dataDir);
  else if (cl.soakMinutes > 0) code = RunSoak(cl);
  else if (!cl.script.empty()) code = RunScript(cl.script);
  else code = RunHeadless(cl.frames >= 0 ? cl.frames : kDefaultHeadlessFrames);
  engine::PlayerPrefs::Close();
  return code;
}
