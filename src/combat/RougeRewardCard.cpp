/*
 * Holds the fixed table of buff cards and answers questions about a kind from it. The constructor
 * and DefaultAmount both search the table through KindOf, while RougeRewardTypeName reads a
 * separate list of member names. The two texts differ: buffName is shown to the player, the member
 * name serves as a key for pictures.
 */
#include "combat/RougeRewardCard.h"

#include "items/EnumNames.h"

namespace {

struct CardKind {
  RougeRewardType type;
  // The unit depends on the kind: points for maximum HP and damage, an addition to a ratio for
  // fire rate, a share of the maximum for healing, a head count for summoning.
  float rewardNum;
  // Some of these texts quote the amount, such as 20% or 3, so change the two together.
  std::string_view buffName;
};

// What each kind gives and what its card says.
constexpr CardKind kKinds[] = {
    {RougeRewardType::角色生命上限提升, 100, "玩家生命上限提升"},
    {RougeRewardType::队友生命上限提升, 100, "队友生命上限提升"},
    {RougeRewardType::角色武器射速提高, 0.05f, "玩家武器射速提高"},
    {RougeRewardType::队友武器射速提高, 0.05f, "队友武器射速提高"},
    {RougeRewardType::角色武器伤害提升, 10, "玩家武器伤害提升"},
    {RougeRewardType::队友武器伤害提升, 10, "队友武器伤害提升"},
    {RougeRewardType::角色生命回复, 0.2f, "玩家生命恢复20%"},
    {RougeRewardType::队友生命回复, 0.2f, "队友生命恢复20%"},
    {RougeRewardType::召唤队友, 3, "召唤3个队友"},
};
// Counts rows only; a kind listed twice would pass if another were missing, and KindOf would
// return the first match.
static_assert(std::size(kKinds) == kRougeRewardTypeCount, "one row per card kind");

constexpr EnumName<RougeRewardType> kNames[] = {
    {RougeRewardType::角色生命上限提升, "角色生命上限提升"}, {RougeRewardType::队友生命上限提升, "队友生命上限提升"},
    {RougeRewardType::角色武器射速提高, "角色武器射速提高"}, {RougeRewardType::队友武器射速提高, "队友武器射速提高"},
    {RougeRewardType::角色武器伤害提升, "角色武器伤害提升"}, {RougeRewardType::队友武器伤害提升, "队友武器伤害提升"},
    {RougeRewardType::角色生命回复, "角色生命回复"},         {RougeRewardType::队友生命回复, "队友生命回复"},
    {RougeRewardType::召唤队友, "召唤队友"},
};
static_assert(NamesEveryMember<RougeRewardType, 0, kRougeRewardTypeCount - 1>(kNames));

const CardKind* KindOf(RougeRewardType type) {
  for (const CardKind& k : kKinds)
    if (k.type == type) return &k;
  return nullptr;
}

}  // namespace

std::string_view RougeRewardTypeName(RougeRewardType type) { return NameIn(kNames, type); }

RougeRewardCard::RougeRewardCard(RougeRewardType type, float num) : rewardType(type), rewardNum(num) {
  if (const CardKind* kind = KindOf(type)) buffName = kind->buffName;
}

bool RougeRewardCard::DefaultAmount(RougeRewardType type, float& num) {
  const CardKind* kind = KindOf(type);
  // num is written in both cases, so a caller that ignores the result gets 0 rather than an old
  // value.
  num = kind ? kind->rewardNum : 0;
  return kind != nullptr;
}
