#pragma once
// The values of the silver-coin pop-up template, "Prefabs/GameCore/SliverReward".
#include "engine/Math.h"

struct SliverRewardDef {
  float showTime = 1;                          // seconds the "+N" stays, long enough to read
  float rise = 0.5f;                           // units it floats up meanwhile
  float fontSize = 0.45f;                      // units: readable over a destroyed school object
  engine::Color color{0.85f, 0.9f, 1, 1};      // silver
};
