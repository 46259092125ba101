#pragma once
// The rogue run: the wave reached and the buffs gathered (the RougeRun figures
// the fighters read), the buff cards drawn between waves and what each card
// does to the player or the teammates. One lives in the main scene for the
// whole game; a run starts and ends with ResetRougeData.
#include <memory>
#include <vector>

#include "combat/RougeRewardCard.h"
#include "core/RougeRun.h"
#include "engine/Component.h"
#include "resources/Sprite.h"

class RougeManager : public engine::Component, public RougeRun {
 public:
  static inline RougeManager* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void ResetRougeData();
  void UseBuffCard(const RougeRewardCard& card);
  // num different kinds, drawn among all but the summon card; none (logged)
  // when more are asked for than there are kinds.
  std::vector<RougeRewardCard> RandomCards(int num) const;
  RougeRewardCard RandomCard() const;
  RougeRewardCard GetRougeCardByType(RougeRewardType type) const;
  static std::shared_ptr<const engine::Sprite> GetCardSprite(RougeRewardType type);

 private:
  void HealPlayer(int hpUp, float maxShare);
  void HealTeammates(int hpUp, float maxShare);
};
