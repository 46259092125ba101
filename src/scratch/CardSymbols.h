/*
 * Pairs each symbol enum with a table of names in the same order, so that SymbolName can turn a
 * value into a picture name or a printed word by plain indexing. The assertions compare only the
 * table's length with the last enumerator; swapped names would still compile and show the wrong
 * symbol.
 */
#pragma once
// The symbols printed on the cards. Member names name their pictures
// ("Images/大灌篮/" + name, "Images/财源滚滚/" + name, "Images/夺宝图标/" + name)
// or are the words shown (超幸运).
#include <array>
#include <string_view>

// The basketball must stay at 0: the card's losing draw starts at 1 to leave it out.
enum class BasketIconType { 篮球 = 0, 乒乓球, 叉叉, 棒球, 橄榄球, 滑雪, 网球, 足球, 高尔夫 };
inline constexpr std::array<std::string_view, 9> kBasketIconNames = {"篮球", "乒乓球", "叉叉", "棒球",  "橄榄球",
                                                                     "滑雪", "网球",   "足球", "高尔夫"};
static_assert(kBasketIconNames.size() == static_cast<size_t>(BasketIconType::高尔夫) + 1);

// Values 0 to 12 are plain fruit; the two prize symbols follow as 13 and 14.
enum class MR_IconType {
  葡萄 = 0,
  橘子,
  草莓,
  香蕉,
  桃子,
  番茄,
  西瓜,
  柠檬,
  茄子,
  菠萝,
  哈密瓜,
  樱桃,
  梨,
  获奖苹果,
  获奖钞票
};
inline constexpr std::array<std::string_view, 15> kMR_IconNames = {"葡萄",   "橘子", "草莓", "香蕉",     "桃子",
                                                                   "番茄",   "西瓜", "柠檬", "茄子",     "菠萝",
                                                                   "哈密瓜", "樱桃", "梨",   "获奖苹果", "获奖钞票"};
// A symbol added after the last one must also replace it in this check.
static_assert(kMR_IconNames.size() == static_cast<size_t>(MR_IconType::获奖钞票) + 1);

// Fourteen single characters take 0 to 13, the two longer words 14 and 15.
enum class SuperLuckyWord { 吉 = 0, 慧, 祥, 和, 余, 安, 强, 昌, 泰, 明, 寿, 隆, 正, 运, 幸运, 超幸运 };
inline constexpr std::array<std::string_view, 16> kSuperLuckyWordNames = {
    "吉", "慧", "祥", "和", "余", "安", "强", "昌", "泰", "明", "寿", "隆", "正", "运", "幸运", "超幸运"};
static_assert(kSuperLuckyWordNames.size() == static_cast<size_t>(SuperLuckyWord::超幸运) + 1);

enum class TreasureHuntType { Number = 0, Star = 1, Heart = 2, Flower = 3 };
inline constexpr std::array<std::string_view, 4> kTreasureHuntNames = {"Number", "Star", "Heart", "Flower"};
static_assert(kTreasureHuntNames.size() == static_cast<size_t>(TreasureHuntType::Flower) + 1);

template <class Enum, size_t N>
constexpr std::string_view SymbolName(Enum e, const std::array<std::string_view, N>& names) {
  // A negative value becomes a huge unsigned one, so the single comparison below catches both ends
  // and yields an empty name.
  const auto v = static_cast<size_t>(e);
  return v < N ? names[v] : std::string_view{};
}
