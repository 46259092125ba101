#pragma once
// The kill race: every enemy the player kills scores for the player, every
// death of the player (who respawns at once) for the enemies; the first side
// to reach fullScore ends the match. The player's win opens the clear panel;
// the enemies' offers the lost-race revive on the HUD.
#include "combat/Level.h"

class Chicken_Level : public Level {
 public:
  int playerScore = 0;
  int enemyScore = 0;
  int fullScore = 10;  // scene

  void InitLevel() override;
  // Runs after the player's own death handler has revived it.
  void PlayerDieEvent() override;
  void EnemyDieEvent() override;
  // The lost-race revive: the enemy side starts counting again from 0.
  void ClearEnemyScore();

 private:
};
