#pragma once
// The values of an extraction point's display (LevelPrefabs.cpp); how long
// the player stands in it is game balance (core/Balance.h).

struct LeaveTargetDef {
  float progressWidth = 3;        // units: the extraction bar over the point
  float progressFontSize = 0.45f;  // units: its countdown line over the bar
  float textHeight = 0.45f;        // the countdown sits this far over the bar's centre
};
