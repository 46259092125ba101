#pragma once
// The game's command-line options. Parsing never exits; the caller prints
// usage for an error and exits 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  int frames = -1;  // frames to run; -1 until the game quits itself (or the window is closed)
  std::optional<bool> fullscreen;  // --fullscreen / --window; none: as the player chose last time
  std::optional<int> maxFps;  // --max-fps: frames a second at most in the window, 0 the display's rate; none: the setting
  std::string dataDir;  // empty: the user's data folder
  std::string script;   // automation script to run (JSON lines)
  std::string screenshot;  // PNG written when a script run in the window ends
  int soakMinutes = 0;  // --soak: minutes of game time the soak player plays headless; 0 none
  uint32_t seed = 1;    // --seed: the soak player's random seed
  LogLevel logLevel = LogLevel::Info;
  std::string error;  // set when the arguments cannot be used

  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string Usage(const std::string& program);
};

}  // namespace engine
