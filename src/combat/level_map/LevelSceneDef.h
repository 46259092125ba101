#pragma once
// The look of a level scene built from its map (LevelSceneBuilder.cpp): how
// the floor and walls tile and how dim they are under the fight.
#include "engine/Math.h"

struct LevelSceneDef {
  float floorTile = 3;                          // units a floor picture covers before it repeats
  float wallTile = 1;                           // ... and a wall picture: walls are about a unit thick
  engine::Color floorTint{0.3f, 0.3f, 0.3f, 1};  // a dim floor keeps fighters and loot in front
  engine::Color areaTint{1, 1, 1, 0.55f};        // the floor shows through an extraction area
};
