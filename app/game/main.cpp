// pawstrike: the game's entry point. It reads the options, opens the saved
// progress and runs the main scene.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/DriverCommands.h"
#include "core/MainScene.h"
#include "driver/ScriptDriver.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "prefs/PlayerPrefs.h"
#include "resources/Resources.h"
#include "runtime/CommandLine.h"
#include "runtime/DataFolder.h"

namespace {

// Until the desktop window exists, a plain start runs this many headless frames.
constexpr int kDefaultHeadlessFrames = 600;

// Builds the main scene; false (with the message printed) when start-up must stop.
bool StartMainScene() {
  // A fault that stops start-up is said once, below, not also by the log echo.
  engine::Log::SetEcho(false);
  const std::string fault = MainScene::Build();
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

int RunScript(const std::string& path) {
  std::ifstream script(path);
  if (!script) {
    std::fprintf(stderr, "pawstrike: cannot open the script %s\n", path.c_str());
    return 2;
  }
  engine::World world;
  if (!StartMainScene()) return 1;
  engine::ScriptDriver driver(std::cout);
  DriverCommands::Register(driver);
  const int code = driver.Run(script, path);
  if (code != 0) std::fprintf(stderr, "pawstrike: %s\n", driver.lastError().c_str());
  return code;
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

  int code = 0;
  if (!cl.script.empty()) {
    code = RunScript(cl.script);
  } else {
    if (!cl.headless)
      std::fprintf(stderr, "pawstrike: the desktop window is not built yet; running the headless runtime instead\n");
    code = RunHeadless(cl.frames >= 0 ? cl.frames : kDefaultHeadlessFrames);
  }
  engine::PlayerPrefs::Close();
  return code;
}
