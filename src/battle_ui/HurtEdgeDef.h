#pragma once
// The values of the battle screen's hurt edge (HurtEdge).
#include "engine/Math.h"

struct HurtEdgeDef {
  float band = 48;         // canvas units: wide enough to see from the corner of the eye
  float fadeTime = 0.45f;  // seconds from full to gone: longer than a hit's flash, shorter than a reload
  engine::Color tint{0.85f, 0.05f, 0.05f, 0.55f};  // at full strength: the battlefield stays visible through it
};
