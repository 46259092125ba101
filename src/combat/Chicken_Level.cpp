#include "combat/Chicken_Level.h"

#include "combat/BattleScreens.h"
#include "core/PanelManager.h"

void Chicken_Level::InitLevel() {
  Level::InitLevel();
  playerScore = 0;
  enemyScore = 0;
  UpdateScore();
}

void Chicken_Level::PlayerDieEvent() {
  ++enemyScore;
  UpdateScore();
  if (enemyScore == fullScore) BattleScreens::openChickenDeathHint();
}

void Chicken_Level::EnemyDieEvent() {
  ++playerScore;
  UpdateScore();
  if (playerScore == fullScore && PanelManager::instance)
    PanelManager::instance->OpenPanel(PanelType::GameClearPanel, false);
}

void Chicken_Level::ClearEnemyScore() {
  enemyScore = 0;
  UpdateScore();
}

void Chicken_Level::UpdateScore() const { BattleScreens::updateChickenScore(enemyScore, playerScore); }
