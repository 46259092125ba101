/*
 * Keeps the one live rogue run and turns buff cards into its effects. Awake claims both the
 * manager pointer and RougeRun::current, so the bonuses UseBuffCard adds here are the figures
 * reached through that pointer. Cards are drawn as kinds first, then GetRougeCardByType fills in
 * each kind's standard amount. Using a card either raises a run-wide bonus, heals through
 * HealPlayer or HealTeammates, or asks the current level for newcomers; healing and summoning do
 * nothing when no level is running.
 */
#include "combat/RougeManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/Teammate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "resources/Resources.h"

namespace {

// Cards carry float amounts; what they add in whole points is rounded to the
// nearest, halves to even.
int Whole(float amount) { return static_cast<int>(std::nearbyint(amount)); }

}  // namespace

void RougeManager::Awake() {
  // The first manager stays in place: a second one destroys its whole game object and returns
  // before it touches either pointer.
  if (instance && instance != this) {
    engine::Log::Error("双重管理器");
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
  RougeRun::current = this;
}

void RougeManager::OnDestroy() {
  // A rejected duplicate also ends up here, and must not clear the pointers that belong to the
  // manager in use.
  if (instance != this) return;
  instance = nullptr;
  RougeRun::current = nullptr;
}

// Assigns only the RougeRun base, so every run figure returns to its default while the component
// part of the object is left as it was.
void RougeManager::ResetRougeData() { static_cast<RougeRun&>(*this) = RougeRun{}; }

void RougeManager::UseBuffCard(const RougeRewardCard& card) {
  const float num = card.rewardNum;
  switch (card.rewardType) {
    case RougeRewardType::角色生命上限提升:
      // The limit and the current HP rise by the same points: a card of 100 gives +100 maximum and
      // +100 HP, with no share of the maximum on top.
      playerHPMaxUp += Whole(num);
      HealPlayer(Whole(num), 0);
      return;
    case RougeRewardType::队友生命上限提升:
      teammateHPMaxUp += Whole(num);
      HealTeammates(Whole(num), 0);
      return;
    case RougeRewardType::角色武器射速提高: playerShotSpeedRatio += num; return;
    case RougeRewardType::队友武器射速提高: teammateShotSpeedRatio += num; return;
    case RougeRewardType::角色武器伤害提升: playerFinalDamageUp += Whole(num); return;
    case RougeRewardType::队友武器伤害提升: teammateFinalDamageUp += Whole(num); return;
    case RougeRewardType::角色生命回复: HealPlayer(0, num); return;
    case RougeRewardType::队友生命回复: HealTeammates(0, num); return;
    case RougeRewardType::召唤队友:
      // The amount is a head count rounded up, so 3 makes three teammates and 2.1 would also make
      // three.
      if (Level* level = Level::Current())
        for (int i = 0; i < static_cast<int>(std::ceil(num)); ++i) level->InsTeammate();
      return;
  }
  // Each case returns, so only a type without a case gets here.
  engine::Log::Error("类型错误");
}

// HP goes up by hpUp plus maxShare of the maximum, with no cap: a buff may
// lift HP over the maximum.
void RougeManager::HealPlayer(int hpUp, float maxShare) {
  Level* level = Level::Current();
  Player* player = level ? level->m_player.Get() : nullptr;
  if (!player) return;
  // The share is taken from the maximum with the run's bonus included: a base of 1000, a bonus of
  // 100 and a share of 0.2 heal 220.
  player->SetHP(player->HP() + hpUp + Whole(maxShare * static_cast<float>(player->def.HPMax + playerHPMaxUp)));
}

void RougeManager::HealTeammates(int hpUp, float maxShare) {
  Level* level = Level::Current();
  if (!level) return;
  for (const engine::Ref<Character>& c : level->teammatesList) {
    auto* tm = c ? c->gameObject().GetComponent<Teammate>() : nullptr;
    // The dead are skipped, so a heal card does not give HP to a fallen teammate.
    if (!tm || tm->nowState == CharacterState::死亡) continue;
    tm->SetHP(tm->HP() + hpUp + Whole(maxShare * static_cast<float>(tm->HPMax + teammateHPMaxUp)));
  }
}

std::vector<RougeRewardCard> RougeManager::RandomCards(int num) const {
  // Nine or more is refused, which leaves at most 8, exactly the number of keys made below, so
  // keyed[i] stays in range.
  if (num >= kRougeRewardTypeCount) {
    engine::Log::Error("引用超出");
    return {};
  }
  // Every kind but the last (the summon card) gets a random key; the lowest keys win.
  engine::Rng fresh(static_cast<uint32_t>(engine::Random::Range(0, 1 << 30)));
  std::vector<std::pair<float, int>> keyed;
  // Leaving out the summon card relies on it having the highest enum value.
  for (int kind = 0; kind < kRougeRewardTypeCount - 1; ++kind) keyed.emplace_back(fresh.Value(), kind);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RougeRewardCard> cards;
  for (int i = 0; i < std::max(num, 0); ++i) cards.push_back(GetRougeCardByType(static_cast<RougeRewardType>(keyed[i].second)));
  return cards;
}

RougeRewardCard RougeManager::RandomCard() const {
  return GetRougeCardByType(static_cast<RougeRewardType>(engine::Random::Range(0, kRougeRewardTypeCount)));
}

RougeRewardCard RougeManager::GetRougeCardByType(RougeRewardType type) const {
  float num = 0;
  // An unknown type is logged but still yields a card, with amount 0 and no name.
  if (!RougeRewardCard::DefaultAmount(type, num)) engine::Log::Error("类型错误");
  return RougeRewardCard(type, num);
}

std::shared_ptr<const engine::Sprite> RougeManager::GetCardSprite(RougeRewardType type) {
  return engine::Resources::LoadSprite("卡片Icon/" + std::string(RougeRewardTypeName(type)));
}
