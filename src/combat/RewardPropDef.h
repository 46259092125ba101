#pragma once
// The values of the ground-item template, "Prefabs/GameCore/RewardProp".
#include "engine/Math.h"

struct RewardPropDef {
  const char* actionText = "拾取";      // the "get" button's caption at an item on the ground
  float reach = 0.6f;                   // the player picks it up from this close (radius)
  engine::Vector2 size{0.8f, 0.4f};     // units: a gun lying flat, smaller than in the hand
};
