/*
 * Turns the live state of the flying-sword mode into JSON for driver scripts. The three reads are
 * independent: each takes a level or the skill panel by const reference and builds a fresh value,
 * so nothing is kept between calls. The round read nests the monster list, while portals and
 * skills use enum text names as object keys.
 */
#include "game/DriverCultivateReads.h"

#include <string>
#include <vector>

#include "battle_ui/CultivateCtrlPanel.h"
#include "combat/CultivateDoor.h"
#include "combat/Cultivate_Level.h"
#include "combat/Enemy.h"
#include "combat/Player.h"
#include "engine/GameObject.h"

namespace DriverCultivateReads {

namespace {

// The living monsters in spawn order, each with the way from the dog to it.
Json Monsters(const Level& level) {
  // Starts as an array so that a match with no living monster reads as [] and not null.
  Json out = Json::array();
  const Player* dog = level.m_player.Get();
  for (const engine::Ref<Enemy>& e : level.enemysList) {
    if (!e || e->nowState == CharacterState::死亡) continue;
    const engine::Vector3 p = e->transform().position();
    // Only x and y count. A dog at (1, 1) and a monster at (4, 5) give the offset (3, 4), distance
    // 5 and aim (0.6, 0.8). Without a dog, or with a monster exactly on it, distance and aim stay
    // 0.
    engine::Vector2 aim = dog ? (p - dog->transform().position()).xy() : engine::Vector2{};
    const float distance = aim.Magnitude();
    if (distance > 0) aim = aim.Normalized();
    out.push_back({{"x", p.x}, {"y", p.y}, {"HP", e->hp}, {"distance", distance}, {"aim", {aim.x, aim.y}}});
  }
  return out;
}

}  // namespace

Json Rounds(const Level& level) {
  const auto* match = dynamic_cast<const Cultivate_Level*>(&level);
  if (!match) return nullptr;
  return {{"roundNum", match->roundNum},          {"nowRound", match->nowRound},
          {"residueEnemy", match->residueEnemy},  {"nowGetScore", match->nowGetScore},
          {"EnemyHP", match->monster.EnemyHP},    {"EnemyAtk", match->monster.EnemyAtk},
          {"EnemyDefense", match->monster.EnemyDefense}, {"monsters", Monsters(level)}};
}

Json Portals(const Level& level) {
  Json out = Json::object();
  std::vector<CultivateDoor*> doors;
  level.gameObject().GetComponentsInChildren<CultivateDoor>(doors);
  for (const CultivateDoor* d : doors) {
    const engine::Vector3 p = d->transform().position();
    // The destination is the key, so a second door to the same match would replace the first.
    out[std::string(CultivateMapNameText(d->targetZone))] = {{"x", p.x}, {"y", p.y}, {"actionText", d->actionText}};
  }
  return out;
}

Json Skills(const CultivateCtrlPanel& panel) {
  Json launches = Json::object();
  for (const auto& [skill, joy] : panel.JoyDic) {
    // Keys come from the sticks, not from the counts, so a skill without a count reads 0 instead
    // of being absent.
    const auto it = panel.launches.find(skill);
    launches[std::string(CultivateSkillName(skill))] = it == panel.launches.end() ? 0 : it->second;
  }
  Json inUse = nullptr;
  // The null test keeps an unset stick from matching when the touched stick is null too; inUse
  // then stays null.
  for (const auto& [skill, joy] : panel.JoyDic)
    if (joy && joy == panel.nowTouchedShotJoy()) inUse = std::string(CultivateSkillName(skill));
  return {{"HG_AtkTime", panel.HG_AtkTime},
          {"MG_AtkTime", panel.MG_AtkTime},
          {"SG_CDTime", panel.SG_CDTime},
          {"RF_CDTime", panel.RF_CDTime},
          {"MG_CDTime", panel.MG_CDTime},
          {"MGSkillNowSwordNum", panel.MGSkillNowSwordNum},
          {"MGSkillMaxSwordNum", panel.MGSkillMaxSwordNum},
          {"HG_autoShot", panel.HG_autoShot()},
          {"MG_autoShot", panel.MG_autoShot()},
          {"nowDarg", std::string(CultivateSkillName(panel.nowDarg))},
          {"inUse", inUse},
          {"launches", launches},
          {"mutekiTime", panel.mutekiTime}};
}

}  // namespace DriverCultivateReads
