#pragma once
// A school classroom: no enemies and no containers, only destructible objects
// that pay silver coins, a shop and an exit to the next classroom. The player
// starts at the scene's preset start point; from the second classroom on it is
// the player carried over from the last one.
#include "combat/Level.h"

class School_Level : public Level {
 public:
  // Registers as the running level and shows the goal hint; a classroom
  // collects no spawn points and needs no templates.
  void Start() override;
};
