#pragma once
// The values of the shot templates (bullet, flying swords, claw), apart from a
// shot's live flight: every Bullet holds them as `def`; what a shot's gun
// decides (speed, time, damage) is set when it is fired.
#include <array>

#include "engine/Math.h"

struct BulletDef {
  float defalutMoveSpeed = 24;  // units/s of every shot but sniper rounds: visible, and dodgeable at range
  float snipeMoveSpeed = 45;    // units/s of sniper rounds: almost instant across the screen
  float shotDisRatio = 0.1f;    // a gun's shotDis 70 flies 7 units, sniper 140-180 flies 14-18
  // Shotgun spread in degrees. The secondary slot fans over the first seven (a
  // symmetric fan); the main slot and the enemies draw from all but the last,
  // whose extra 0 makes the centre denser; the last entry is never drawn.
  std::array<float, 9> SG_RangeList{0, -5, 5, -10, 10, -15, 15, 0, 0};
  float radius = 0.1f;                           // how fat a shot is for hits
  float clawRadius = 0.4f;                       // a claw sweeps a wide arc in front of the monster
  engine::Vector2 lookSize{0.3f, 0.12f};         // units: a streak, long along the flight
  engine::Vector3 meleeStart{-1.445f, -0.243f, 0};  // knife and claw strike from back near the weapon's pivot
  float knifeTime = 0.1f;                        // a knife swing lasts this long ...
  float knifeSpeed = 6.3f;                       // ... and reaches 0.63 units past the muzzle
  int knifeDamage = 30;                          // a knife hit: about a pistol round's worth
  float clawTime = 0.2f;                         // a claw lasts twice a knife swing ...
  float clawSpeed = 3.15f;                       // ... and reaches as far
};
