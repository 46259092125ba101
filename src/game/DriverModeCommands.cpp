/*
 * Gives driver scripts two reads and two direct hits on the running battle. The reads work on the
 * level passed in, while the hits look up the current level themselves and fail with an error text
 * when there is none. Both hits take their damage through the same range check and then call Hurt
 * on the target.
 */
#include "game/DriverModeCommands.h"

#include <vector>

#include "combat/Chicken_Level.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "combat/SchoolDestrory.h"
#include "driver/DriverArgs.h"
#include "engine/GameObject.h"

namespace DriverModeCommands {
namespace {

// One shared range, 0 to 1,000,000, so both hits judge the same argument alike.
bool Damage(const Json& args, int& damage, std::string& e) {
  return engine::DriverArgs::WholeNumber(args, "damage", 0, 1'000'000, damage, e);
}

}  // namespace

Json ChickenScores(const Level& level) {
  const auto* chicken = dynamic_cast<const Chicken_Level*>(&level);
  if (!chicken) return nullptr;
  return {{"playerScore", chicken->playerScore}, {"enemyScore", chicken->enemyScore}, {"fullScore", chicken->fullScore}};
}

Json SchoolObjects(const Level& level) {
  Json out = Json::object();
  std::vector<SchoolDestrory*> objects;
  level.gameObject().GetComponentsInChildren<SchoolDestrory>(objects);
  for (const SchoolDestrory* o : objects) {
    if (o->isDie) continue;
    const engine::Vector3 p = o->transform().position();
    // The scene object name is the key, so names must differ for each object to get its own entry.
    out[o->gameObject().name] = {{"x", p.x},       {"y", p.y},         {"HP", o->HP()},
                                 {"maxHp", o->maxHp}, {"rewardNum", o->rewardNum}};
  }
  return out;
}

bool HitEnemy(const Json& args, std::string& e) {
  int damage = 0;
  if (!Damage(args, damage, e)) return false;
  const Level* level = Level::Current();
  if (!level || !level->enemyInsT) return e = "no level is running", false;
  std::vector<Enemy*> enemies;
  level->enemyInsT->gameObject().GetComponentsInChildren<Enemy>(enemies);
  for (Enemy* enemy : enemies) {
    // Dead enemies can still sit under the spawn parent, so they are passed over; the loop ends at
    // the first hit, and one command strikes one enemy.
    if (enemy->nowState == CharacterState::死亡) continue;
    enemy->Hurt(damage, CharacterType::Player);
    return true;
  }
  return e = "no living enemy to hit", false;
}

bool HitPlayer(const Json& args, std::string& e) {
  int damage = 0;
  if (!Damage(args, damage, e)) return false;
  const Level* level = Level::Current();
  if (!level || !level->m_player) return e = "no player: no level is running", false;
  // Success means the hit was delivered, not that health fell.
  level->m_player->Hurt(damage, CharacterType::Enemy);
  return true;
}

}  // namespace DriverModeCommands
