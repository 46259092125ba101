#pragma once
// The values of the muzzle-flash template, "Prefabs/GameCore/MuzzleFlash",
// apart from the frame it shows now: the effect holds them as `def`.
#include "engine/Math.h"

struct AnimEffectDef {
  float aliveTime = 0.1f;           // nominal length: each of the 4 frames shows for a fifth of it
  int frames = 4;                   // pictures "Sprites/枪口火焰/1" to "/4"
  engine::Vector2 size{0.5f, 0.5f};  // units: a little wider than a rifle's barrel
};
