/*
 * Lays out rows of three digits, first all losing and then with the winning rows overwritten. The
 * base InitCard draws the number of prizes, CheckSpecialRewardNum decides how many of them are
 * eights, and SetRewardNumber places them and sums the money. That order matters, as each step
 * reads the count set before it.
 */
#include "scratch/EightCard.h"

#include <algorithm>
#include <string>

#include "core/ToolsManager.h"
#include "engine/Random.h"
#include "ui/Text.h"

namespace {
const std::vector<int> kPrizes = {30, 5, 250, 2000, 80000, 1000, 9000, 400};
constexpr int kEightTimes = 8;
constexpr float kSpecialChance = 0.1f;
}  // namespace

void EightCard::Awake() {
  CardBase::Awake();
  engine::ui::Binder b(&gameObject(), layout());
  for (int row = 0; row < kRows; ++row)
    textLineDic[row] = BindEach<engine::ui::Text>(b, "Play/Row" + std::to_string(row) + "/D", 3, "");
  lineCircle = BindEach<engine::GameObject>(b, "Play/Row", kRows, "/Ring");
  SetPrizes(kPrizes, BindEach<engine::ui::Text>(b, "Play/Row", kRows, "/Prize"));
}

void EightCard::InitCard() {
  CardBase::InitCard();
  SetRandomNumber();
  CheckSpecialRewardNum(kSpecialChance);
  SetRewardNumber();
}

// Three distinct digits a row: no row shows a win by chance.
void EightCard::SetRandomNumber() {
  for (auto& [row, texts] : textLineDic) {
    // Each row draws its own digits, so a digit may repeat between rows but not within one.
    const std::vector<int> digits = ToolsManager::RandomListIndexsWithSeed(0, 9, static_cast<int>(texts.size()));
    for (size_t i = 0; i < texts.size(); ++i)
      if (texts[i]) texts[i]->text = std::to_string(digits[i]);
  }
}

void EightCard::SetRewardNumber() {
  rewardMoney = 0;
  if (rewardNum == 0) return;
  const std::vector<int> rows = ToolsManager::RandomListIndexsWithSeed(0, kRows - 1, rewardNum);
  // Picks positions in the list of winning rows, not row numbers. With rows 5 and 2 and position 1
  // special, row 5 pays 1000 and row 2 shows eights for 8 x 250 = 2000, 3000 in all.
  const std::vector<int> special = ToolsManager::RandomListIndexsWithSeed(0, rewardNum - 1, specialRewardNum);
  for (size_t k = 0; k < rows.size(); ++k) {
    const int row = rows[k];
    const bool isSpecial = std::find(special.begin(), special.end(), static_cast<int>(k)) != special.end();
    std::string digit = "8";
    if (!isSpecial) {
      ToolsManager::InitSharedRandomState();
      // The pool leaves out 8, so a row paid at the plain prize cannot show three eights.
      digit = std::to_string(randomPool2[static_cast<size_t>(engine::Random::Range(0, 9))]);
    }
    for (engine::ui::Text* t : textLineDic[row])
      if (t) t->text = digit;
    rewardMoney += (isSpecial ? kEightTimes : 1) * lineReawrdMoneyDic[row];
    // The base lights the ring at this index once the card is scratched.
    rewardCircleIndex.push_back(row);
  }
}
