#pragma once
// The whole game as `--headless --script` runs it: the main scene built, the
// driver's commands registered, the store in memory so no input leaves a file.
#include <sstream>

#include "driver/ScriptDriver.h"
#include "engine/World.h"
#include "game/DriverCommands.h"
#include "game/MainScene.h"
#include "prefs/PlayerPrefs.h"

struct HeadlessGame {
  HeadlessGame() {
    engine::PlayerPrefs::OpenInMemory();
    if (!MainScene::Build().empty()) __builtin_trap();  // the shipped game must start
    world.RunFrames(1);
    DriverCommands::Register(driver);
  }
  engine::World world;
  std::ostringstream out;
  engine::ScriptDriver driver{out};
};
