#pragma once
// The values of the loot-container template, "Prefabs/GameCore/RewardBox".
// What a container holds is game balance (core/Balance.h).
#include "engine/Math.h"

struct RewardBoxDef {
  const char* actionText = "搜索";      // the "get" button's caption at a container
  float reach = 1.6f;                   // the player can search it from this close (side of its trigger box)
  engine::Vector2 size{1, 1};           // units: a crate about the dog's size
};
