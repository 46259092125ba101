/*
 * Exposes a rogue run to driver scripts as three registered reads, and lets a script replace the
 * cards on offer. Each read looks up the current level, the run manager or the open reward panel
 * at the moment it is asked, then hands it to a helper that builds the JSON. OfferRougeCards is a
 * plain function outside Register; it shares the open-panel lookup with the card read, so both
 * work only while that panel is the open one.
 */
#include "game/DriverRougeCommands.h"

#include <optional>
#include <vector>

#include "battle_ui/BuffCardItem.h"
#include "battle_ui/RougeRewardPanel.h"
#include "combat/Enemy.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/RougeManager.h"
#include "combat/Teammate.h"
#include "core/PanelManager.h"
#include "driver/ScriptDriver.h"
#include "engine/GameObject.h"
#include "items/GunItemData.h"

namespace DriverRougeCommands {
namespace {

// Compares the text with the name of each value from 0 up to the count, so the enum must stay
// contiguous from 0. A JSON value that is not a string, such as 3, gives no kind.
std::optional<RougeRewardType> ParseKind(const Json& name) {
  if (!name.is_string()) return std::nullopt;
  for (int i = 0; i < kRougeRewardTypeCount; ++i)
    if (RougeRewardTypeName(static_cast<RougeRewardType>(i)) == name.get<std::string>())
      return static_cast<RougeRewardType>(i);
  return std::nullopt;
}

// Position, the offset from the player, health against the effective
// maximum, state, whether it has a target, its gun and its shot interval.
Json TeammateState(const Teammate& tm, const Player* player) {
  const engine::Vector3 p = tm.transform().position();
  // Without a player the offset is taken from the origin, so dx and dy equal x and y.
  const engine::Vector3 from = player ? player->transform().position() : engine::Vector3{};
  const GunItemData* gun = tm.useWeapon.get();
  return {{"x", p.x},
          {"y", p.y},
          {"dx", p.x - from.x},
          {"dy", p.y - from.y},
          {"HP", tm.HP()},
          {"HPMax", tm.EffectiveHPMax()},
          {"dead", tm.nowState == CharacterState::死亡},
          {"hasTarget", tm.atkTarget.Get() != nullptr},
          {"gun", gun ? Json(gun->itemIndex) : Json(nullptr)},
          {"atkInterval", tm.atkInterval}};
}

Json Teammates(const Level& level) {
  Json out = Json::array();
  // The list holds characters, so each entry is narrowed to its Teammate component; empty
  // references and characters without one are left out.
  for (const engine::Ref<Character>& c : level.teammatesList)
    if (const auto* tm = c ? c->gameObject().GetComponent<Teammate>() : nullptr)
      out.push_back(TeammateState(*tm, level.m_player.Get()));
  return out;
}

Json Run(const RougeManager& run) {
  Json enemyHP = Json::array();
  // Health is listed for each enemy still referenced, with no test of its state, so the array
  // length is not a count of the living. With no level running it is [] and the run's values are
  // still reported.
  if (const Level* level = Level::Current())
    for (const engine::Ref<Enemy>& e : level->enemysList)
      if (e) enemyHP.push_back(e->HP());
  return {{"enemyHP", enemyHP},
          {"mapLevel", run.mapLevel},
          {"playerHPMaxUp", run.playerHPMaxUp},
          {"teammateHPMaxUp", run.teammateHPMaxUp},
          {"playerShotSpeedRatio", run.playerShotSpeedRatio},
          {"teammateShotSpeedRatio", run.teammateShotSpeedRatio},
          {"playerFinalDamageUp", run.playerFinalDamageUp},
          {"teammateFinalDamageUp", run.teammateFinalDamageUp}};
}

Json Cards(const RougeRewardPanel& panel) {
  Json out = Json::array();
  // The order is left, middle, right. An unset card adds no entry, so the ones after it move up an
  // index.
  for (const BuffCardItem* card : {panel.leftCard, panel.midCard, panel.rightCard}) {
    if (!card) continue;
    out.push_back({{"type", RougeRewardTypeName(card->saveBuff.rewardType)},
                   {"rewardNum", card->saveBuff.rewardNum},
                   {"buffName", card->saveBuff.buffName},
                   {"selected", card->isSelect()},
                   {"locked", card->locked()}});
  }
  return out;
}

RougeRewardPanel* OpenRewardPanel() {
  PanelManager* pm = PanelManager::instance;
  // Having a panel is not enough: it must also be the one now open, or its cards would be read
  // while off screen.
  if (!pm || pm->nowOpenPanel != PanelType::RougeRewardPanel) return nullptr;
  return pm->Panel<RougeRewardPanel>();
}

}  // namespace

void Register(engine::ScriptDriver& driver) {
  // The handlers capture nothing and look the state up on each call, so they can be registered
  // before any level or run exists.
  driver.RegisterQuery("teammates", [](const Json&, Json& v, std::string& e) {
    const Level* level = Level::Current();
    if (!level) return e = "no level is running", false;
    v = Teammates(*level);
    return true;
  });
  driver.RegisterQuery("rouge", [](const Json&, Json& v, std::string& e) {
    if (!RougeManager::instance) return e = "no rogue manager", false;
    v = Run(*RougeManager::instance);
    return true;
  });
  driver.RegisterQuery("rougeCards", [](const Json&, Json& v, std::string& e) {
    const RougeRewardPanel* panel = OpenRewardPanel();
    if (!panel) return e = "the rogue reward panel is not open", false;
    v = Cards(*panel);
    return true;
  });
}

bool OfferRougeCards(const Json& args, std::string& e) {
  RougeRewardPanel* panel = OpenRewardPanel();
  if (!panel || !RougeManager::instance) return e = "the rogue reward panel is not open", false;
  // A missing "cards" becomes null, fails the array test and gets the same message as a wrong
  // count.
  const Json cards = args.value("cards", Json());
  if (!cards.is_array() || cards.size() != 3) return e = "\"cards\" must list three card kinds", false;
  // All three names are parsed before the panel is touched, so one bad name leaves the current
  // offer as it was. Repeated kinds are accepted.
  std::vector<RougeRewardType> kinds;
  for (const Json& c : cards) {
    const std::optional<RougeRewardType> kind = ParseKind(c);
    if (!kind) return e = "\"" + c.dump() + "\" is no RougeRewardType member", false;
    kinds.push_back(*kind);
  }
  // Must run before the cards are filled, or its reset would come on top of the offered kinds.
  panel->Init();  // a fresh opening: no choice, no locks
  BuffCardItem* items[] = {panel->leftCard, panel->midCard, panel->rightCard};
  // The size check above fixes kinds at three, which keeps the index inside items.
  for (size_t i = 0; i < kinds.size(); ++i)
    if (items[i]) items[i]->InitCard(RougeManager::instance->GetRougeCardByType(kinds[i]));
  return true;
}

}  // namespace DriverRougeCommands
