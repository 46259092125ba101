#include "combat/Cultivate_Level.h"

#include "engine/Log.h"

void Cultivate_Level::InitLevel() {
  Level::InitLevel();
  nowGetScore = 0;
  nowRound = 0;
  residueEnemy = 0;
  if (roundNum > 0) NextRound();
}

// The kills a round needs are the monsters it made, so a round whose spawn
// points ran short still ends.
void Cultivate_Level::NextRound() {
  nowRound += 1;
  for (int i = 0; i < enemyInsNum; ++i) InsEnemy();
  residueEnemy = static_cast<int>(enemysList.size());
}

void Cultivate_Level::EnemyDieEvent() {
  nowGetScore += 1;
  residueEnemy -= 1;
  if (residueEnemy != 0) return;
  if (nowRound < roundNum) {
    NextRound();
    return;
  }
  engine::Log::Info("通关");
  LevelClear();
}
