/*
 * Counts deaths on both sides and tests each score for equality with fullScore, so a finish screen
 * opens on the exact deciding death and deaths past it do not reopen it.
 */
#include "combat/Chicken_Level.h"

#include "combat/BattleScreen.h"
#include "core/PanelManager.h"

void Chicken_Level::InitLevel() {
  Level::InitLevel();
  playerScore = 0;
  enemyScore = 0;
}

void Chicken_Level::PlayerDieEvent() {
  ++enemyScore;
  if (enemyScore != fullScore) return;
  if (BattleScreen* screen = BattleScreen::For(thisMapType)) screen->OpenDeathHint(true);
}

void Chicken_Level::EnemyDieEvent() {
  ++playerScore;
  if (playerScore == fullScore && PanelManager::instance)
    PanelManager::instance->OpenPanel(PanelType::GameClearPanel, false);
}

void Chicken_Level::ClearEnemyScore() { enemyScore = 0; }
