#pragma once
// The door of a classroom: the "get" button clears it, which counts the
// classroom and loads another one with the player carried over.
#include "combat/RewardBase.h"

class SchoolLevelExit : public RewardBase {
 public:
  SchoolLevelExit() { thisType = RewardType::学校出口; }

  void NextMap();
  void Interaction() override { NextMap(); }
};
