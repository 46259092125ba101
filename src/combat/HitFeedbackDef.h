#pragma once
// The values of the fight's feedback (HitFeedback): how long a hit's flash and
// number last, how they look, the kill burst and the pool sizes.
#include <cstddef>

#include "engine/Math.h"

struct HitFeedbackDef {
  float flashTime = 0.12f;                      // seconds: long enough to see at 60 fps, short enough not to hide the next hit
  engine::Color flashTint{1, 0.35f, 0.35f, 1};  // the sprite's colour while it flashes: reddened, not hidden
  float numberTime = 0.7f;                      // seconds a damage number floats before it is gone
  float numberRise = 1.2f;                      // units per second upwards, out of the fighter's picture
  engine::Vector3 numberStart{0, 0.9f, 0};      // above the HP bar
  float numberFont = 0.42f;                     // units: readable over a one-unit dog at 1280 x 720
  engine::Color enemyHitColor{1, 0.92f, 0.2f, 1};  // yellow: damage the player's side dealt
  engine::Color friendHitColor{1, 0.3f, 0.3f, 1};  // red: damage taken by the player or a teammate
  float burstTime = 0.35f;                      // seconds of the kill burst
  float burstStartSize = 0.8f;                  // units, growing to burstEndSize while it fades
  float burstEndSize = 2.2f;
  std::size_t numbers = 48;                     // floating numbers at once: a spread on a crowd, then the oldest is reused
  std::size_t flashes = 32;                     // fighters flashing at once (30 fighters in the benchmark's fight)
  std::size_t bursts = 8;                       // kill bursts at once
};
