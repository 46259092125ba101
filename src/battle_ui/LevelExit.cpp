/*
 * Free functions for leaving a match, which look up the running level and the managers afresh on
 * each call and skip their work when one is absent.
 */
#include "battle_ui/LevelExit.h"

#include <string>

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"

namespace LevelExit {

Level* Running() { return Level::Current(); }

std::optional<MapType> Mode() {
  const Level* level = Running();
  return level ? std::optional<MapType>(level->thisMapType) : std::nullopt;
}

void UnloadLevel() {
  const Level* level = Running();
  if (level && GameManager::instance) GameManager::instance->UnLoadLevel(std::string(MapNameText(level->thisMapName)));
}

void Save() {
  if (GameManager::instance) GameManager::instance->SaveData(Level::LoadedRoundsNow());
}

// Reaches the player through the running level, so it has no effect once that level is gone.
void ReturnRounds() {
  const Level* level = Running();
  if (level && level->m_player) level->m_player->ReturnAllBullet();
}

// The mode is passed in because Mode() is empty once no level runs; an empty mode leads to the
// main menu.
void ToMenuOrTown(std::optional<MapType> mode) {
  if (mode == MapType::CultivateZone) {
    if (GameManager::instance) GameManager::instance->InsLevel(CultivateMapName::CultivateMainMap, false);
    return;
  }
  if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
}

}  // namespace LevelExit
