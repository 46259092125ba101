/*
 * Lays out a card on which slot numbers are matched against three winning numbers. InitCard runs
 * in a fixed order: the base draws the prize count, the winning numbers are chosen and the losing
 * pool derived from them, the slots are filled from that pool, and last the winning slots are
 * overwritten. Each step reads what an earlier one left in the members.
 */
#include "scratch/BlueDiamondCard.h"

#include <algorithm>
#include <numeric>

#include "core/ToolsManager.h"
#include "ui/Text.h"

namespace {
const std::vector<int> kPrizes = {150000, 10, 700, 70, 180000, 60, 100000, 100, 80, 250000, 450, 7000};
constexpr int kNineTimes = 9;
constexpr float kSpecialChance = 0.1f;  // strictly below
}  // namespace

void BlueDiamondCard::Awake() {
  CardBase::Awake();
  engine::ui::Binder b(&gameObject(), layout());
  texts = BindEach<engine::ui::Text>(b, "Play/Slot", kSlots, "/Number");
  rewardTexts = BindEach<engine::ui::Text>(b, "Play/WinNumbers/N", kWinningNumbers, "");
  lineCircle = BindEach<engine::GameObject>(b, "Play/Slot", kSlots, "/Ring");
  SetPrizes(kPrizes, BindEach<engine::ui::Text>(b, "Play/Slot", kSlots, "/Prize"));
  allNumber.resize(100);
  std::iota(allNumber.begin(), allNumber.end(), 0);
}

void BlueDiamondCard::InitCard() {
  CardBase::InitCard();
  SetRewardNum();
  SetRandomNumber();
  SetRewardNumber();
}

// Three winning numbers, never 9: 09 is the special symbol.
void BlueDiamondCard::SetRewardNum() {
  rewardNumbers.clear();
  normalNumbers.clear();
  // One number more than needed is drawn, so three remain after one is removed: 42, 9, 7, 80 loses
  // the 9, while a draw without 9 loses its first number.
  std::vector<int> drawn = ToolsManager::RandomListIndexsWithSeed(99, kWinningNumbers + 1);
  const auto nine = std::find(drawn.begin(), drawn.end(), specialNumber);
  drawn.erase(nine != drawn.end() ? nine : drawn.begin());
  rewardNumbers = drawn;
  // Sorted for the binary search below; drawn keeps its order for printing the winning numbers.
  std::sort(rewardNumbers.begin(), rewardNumbers.end());
  for (int n : allNumber)
    if (n != specialNumber && !std::binary_search(rewardNumbers.begin(), rewardNumbers.end(), n))
      normalNumbers.push_back(n);
  for (size_t i = 0; i < rewardTexts.size() && i < drawn.size(); ++i)
    if (rewardTexts[i]) rewardTexts[i]->text = TrySetZero(drawn[i]);
}

void BlueDiamondCard::SetRandomNumber() {
  const int last = static_cast<int>(normalNumbers.size()) - 1;
  for (engine::ui::Text* t : texts)
    if (t) t->text = TrySetZero(normalNumbers[static_cast<size_t>(PickOne(1, last))]);
}

void BlueDiamondCard::SetRewardNumber() {
  rewardMoney = 0;
  if (rewardNum == 0) return;
  const std::vector<int> slots = ToolsManager::RandomListIndexsWithSeed(0, kSlots - 1, rewardNum);
  for (size_t k = 0; k < slots.size(); ++k) {
    const int slot = slots[k];
    // Decided anew for each winning slot, so a card with two prizes may hold two, one or no 09.
    const bool nine = DrawR() < kSpecialChance;
    engine::ui::Text* t = texts[static_cast<size_t>(slot)];
    // The k-th winning slot takes the k-th winning number; this kind draws at most two prizes,
    // within the three numbers held.
    if (t) t->text = nine ? TrySetZero(specialNumber) : TrySetZero(rewardNumbers[k]);
    // Slot 2 pays 700, or 9 x 700 = 6300 when it shows 09.
    rewardMoney += (nine ? kNineTimes : 1) * lineReawrdMoneyDic[slot];
    rewardCircleIndex.push_back(slot);
  }
}
