#pragma once
// What the game state asks of the loading screen: load a level scene behind
// its progress bar. The loading screen registers itself when it is created.
#include <string>

#include "core/LevelNames.h"
#include "core/ScreenRegistry.h"

class LevelLoader {
 public:
  using Registry = ScreenRegistry<LevelLoader>;

  virtual void InsLevelScene(const std::string& levelName, MapType type) = 0;
  virtual void InsCultivateLevelScene(CultivateMapName mapName) = 0;

 protected:
  ~LevelLoader() = default;
};
