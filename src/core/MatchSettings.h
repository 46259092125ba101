#pragma once
// The match being played, as the game state knows it: the level fills in its
// map and mode when it starts and clears `running` when it goes; the
// difficulty is chosen before the match, on the level selection.
#include "core/DarkLevelDiff.h"
#include "core/LevelNames.h"

struct MatchSettings {
  bool running = false;
  MapName thisMapName = MapName::Frontier;
  MapType thisMapType = MapType::DarkZone;
  DarkLevelDiff diff = DarkLevelDiff::Normal;
};
