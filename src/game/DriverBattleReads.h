#pragma once
// What the automation driver reads of a running match, as JSON: the player,
// the level, its enemies and containers, and the object pool. A script asserts
// on these instead of on luck.
#include <nlohmann/json.hpp>

class Level;
class ObjectPool;
class Player;

namespace DriverBattleReads {

using Json = nlohmann::json;

// Position, health, state, the selected slot and held gun, the magazines, aiming,
// invincibility, the shot cooldown and the hint over its head.
Json PlayerState(const Player& player);
// Map, mode, version, the extraction countdown (DarkZone) and the enemies left.
Json LevelState(const Level& level);
// Every enemy in the level by the name of the spawn point it holds: position,
// HP, state, target, gun and what it will drop.
Json Enemies(const Level& level);
// Every container in the level, in spawn order: position, kind, items, opened.
Json Containers(const Level& level);
// Every item lying on the ground, in the order dropped: position and item index.
Json GroundItems(const Level& level);
// Per pool kind: ready copies ("free") and copies handed out ("inUse").
Json Pool(const ObjectPool& pool);

}  // namespace DriverBattleReads
