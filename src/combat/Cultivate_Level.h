#pragma once
// A flying-sword map: the town, whose portals lead to the matches, or a match
// of rounds. Each round spawns the map's monsters (HP, claw damage and defence
// from the map) and counts them as the kills it needs; the last kill of a round
// starts the next one, the last kill of the last round wins the match.
#include "combat/Level.h"

class Cultivate_Level : public Level {
 public:
  int roundNum = 0;      // scene: rounds of a match; 0 in the town
  int nowRound = 0;
  int residueEnemy = 0;  // monsters of this round still to kill
  int nowGetScore = 0;   // kills this match
  CultivateMonster monster;  // scene

  void InitLevel() override;
  void NextRound();
  void EnemyDieEvent() override;
  const CultivateMonster* cultivateMonster() const override { return &monster; }
};
