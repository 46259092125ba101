#pragma once
// One buff card a rogue run offers between waves: its kind, the amount it
// carries and the name shown on it. The kinds' member names name the cards'
// pictures ("卡片Icon/" + member).
#include <string>
#include <string_view>

enum class RougeRewardType {
  角色生命上限提升 = 0,
  队友生命上限提升 = 1,
  角色武器射速提高 = 2,
  队友武器射速提高 = 3,
  角色武器伤害提升 = 4,
  队友武器伤害提升 = 5,
  角色生命回复 = 6,
  队友生命回复 = 7,
  召唤队友 = 8,
};

inline constexpr int kRougeRewardTypeCount = 9;

// The member name as text; "" for a value that is no member.
std::string_view RougeRewardTypeName(RougeRewardType type);

class RougeRewardCard {
 public:
  RougeRewardType rewardType = RougeRewardType::角色生命上限提升;
  float rewardNum = 0;
  std::string buffName;

  RougeRewardCard() = default;
  // buffName comes from the kind; an unknown kind shows no name.
  RougeRewardCard(RougeRewardType type, float num);

  // The amount a kind carries when the game hands it out; none for an unknown kind.
  static bool DefaultAmount(RougeRewardType type, float& num);
};
