#pragma once
// What the automation driver reads of the flying-sword mode: the rounds of a
// match, the town's portals, and the skill sticks of the flying-sword screen.
#include <nlohmann/json.hpp>

class CultivateCtrlPanel;
class Level;

namespace DriverCultivateReads {

using Json = nlohmann::json;

// roundNum, nowRound, residueEnemy, nowGetScore, the monster values (EnemyHP,
// EnemyAtk, EnemyDefense) and the living monsters in spawn order (x, y, HP,
// distance from the dog, aim: the unit vector from the dog to it); null on another kind of level.
Json Rounds(const Level& level);
// The level's portals by the match they lead to: x, y, actionText.
Json Portals(const Level& level);
// The skill sticks: the attack intervals and cooldowns left, the burst's
// swords, which skill is held and in use, the launches of each skill since the
// screen opened, and the invincibility left.
Json Skills(const CultivateCtrlPanel& panel);

}  // namespace DriverCultivateReads
