#pragma once
// The steps the result panels take to leave a finished match. Each one is safe
// to run after the level has already gone (a second tap, a late advert).
#include <optional>

#include "core/LevelNames.h"

class Level;

namespace LevelExit {

// The running level, or none.
Level* Running();
// The running level's mode, or none when no level runs.
std::optional<MapType> Mode();
// Unloads the running level's scene.
void UnloadLevel();
// Writes everything to the preference store.
void Save();
// The rounds loaded in the player's guns go back to the stock.
void ReturnRounds();
// Leaves to the flying-sword town from a CultivateZone match, else to the main menu.
void ToMenuOrTown(std::optional<MapType> mode);

}  // namespace LevelExit
