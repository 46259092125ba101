#pragma once
// What the automation driver reads and does in the kill race and the
// classrooms. The hits strike without aiming, for scripts about what hits lead
// to (scores, silver coins, panels); aiming and flying bullets are what the
// battle scripts cover.
#include <string>

#include <nlohmann/json.hpp>

class Level;

namespace DriverModeCommands {

using Json = nlohmann::json;

// The kill race: playerScore, enemyScore, fullScore; null on another kind of level.
Json ChickenScores(const Level& level);
// The classroom's school objects still standing, by scene object name (kind and
// map id, "课桌7"): kind, x, y, HP, maxHp, rewardNum; empty on another map.
Json SchoolObjects(const Level& level);

// {"op":"HitEnemy","damage":100000}: the first living enemy of the running level
// takes a hit of that raw damage from the player's side.
bool HitEnemy(const Json& args, std::string& error);
// {"op":"HitPlayer","damage":100000}: the player takes a hit from an enemy
// (nothing while it is invincible).
bool HitPlayer(const Json& args, std::string& error);

}  // namespace DriverModeCommands
