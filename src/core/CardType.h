/*
 * Lists the card kinds with their names; the values run from 0 without gaps because they index the
 * name table here and the price table in Balance.
 */
#pragma once
// The scratch-card kinds. Member names name the card templates
// ("Prefabs/CardPrefabs/" + name).
#include <array>
#include <string_view>

enum class CardType {
  八八八 = 0,
  大灌篮 = 1,
  蓝宝石 = 2,
  超级好运 = 3,
  超幸运 = 4,
  秘境夺宝 = 5,
  财源滚滚 = 6,
  金鸡报喜 = 7,
  大金龙 = 8,
  超级六 = 9,
};

inline constexpr int kCardTypeCount = 10;

inline constexpr std::array<std::string_view, kCardTypeCount> kCardTypeNames = {
    "八八八", "大灌篮", "蓝宝石", "超级好运", "超幸运", "秘境夺宝", "财源滚滚", "金鸡报喜", "大金龙", "超级六",
};
static_assert(kCardTypeNames.size() == static_cast<size_t>(CardType::超级六) + 1, "one name per CardType member");

// A number cast from outside 0 to 9 gives an empty view instead of reading past the table.
constexpr std::string_view CardTypeName(CardType t) {
  const int v = static_cast<int>(t);
  return v >= 0 && v < kCardTypeCount ? kCardTypeNames[static_cast<size_t>(v)] : std::string_view{};
}
