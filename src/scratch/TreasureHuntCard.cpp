/*
 * Draws the winning numbers, fills the slots and totals the payout of a treasure card. InitCard
 * runs three steps that must keep their order: the draw splits 0 to 99 into winning and losing
 * numbers, the slots get losing ones, and then rewardNum slots are overwritten with a win.
 */
#include "scratch/TreasureHuntCard.h"

#include <algorithm>
#include <numeric>

#include "core/ToolsManager.h"
#include "scratch/TH_TextArea.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
const std::vector<int> kPrizes = {400,   1000000, 700,    20000,  400000, 3000, 250000, 100000, 800000, 5000,
                                  60000, 1000,    450000, 600000, 50,     800,  70,     600000, 30,     700};
// r up to each bound picks the symbol.
constexpr float kFlowerUpTo = 0.03f, kHeartUpTo = 0.1f, kStarUpTo = 0.3f;
constexpr int kHeartTimes = 5, kStarTimes = 2;
}  // namespace

void TreasureHuntCard::Awake() {
  CardBase::Awake();
  engine::ui::Binder b(&gameObject(), layout());
  areaList = BindEach<TH_TextArea>(b, "Play/Slot", kSlots, "");
  rewardNumberTexts = BindEach<engine::ui::Text>(b, "Play/WinNumbers/N", kWinningNumbers, "");
  std::vector<engine::ui::Text*> printed;
  // The rings come from the slot components, with one entry per slot even when it is null, so a
  // slot index fits areaList and lineCircle alike.
  lineCircle.clear();
  for (TH_TextArea* area : areaList) {
    printed.push_back(area ? area->rewaredText : nullptr);
    lineCircle.push_back(area && area->circleImg ? &area->circleImg->gameObject() : nullptr);
  }
  SetPrizes(kPrizes, printed);
  // Comes to 4291750, the payout of one flower.
  rewardSum = std::accumulate(kPrizes.begin(), kPrizes.end(), 0);
  allNumber.resize(100);
  std::iota(allNumber.begin(), allNumber.end(), 0);
}

void TreasureHuntCard::InitCard() {
  CardBase::InitCard();
  SetRewardNum();
  SetRandomNumber();
  SetRewardNumber();
}

void TreasureHuntCard::SetRewardNum() {
  rewardNumbers.clear();
  normalNumbers.clear();
  const std::vector<int> drawn = ToolsManager::RandomListIndexsWithSeed(99, kWinningNumbers);
  // The draw order is kept for the printed numbers, while the sorted copy serves the binary search
  // below.
  rewardNumbers = drawn;
  std::sort(rewardNumbers.begin(), rewardNumbers.end());
  for (int n : allNumber)
    if (!std::binary_search(rewardNumbers.begin(), rewardNumbers.end(), n)) normalNumbers.push_back(n);
  for (size_t i = 0; i < rewardNumberTexts.size() && i < drawn.size(); ++i)
    if (rewardNumberTexts[i]) rewardNumberTexts[i]->text = TrySetZero(drawn[i]);
}

void TreasureHuntCard::SetRandomNumber() {
  const int last = static_cast<int>(normalNumbers.size()) - 1;
  for (TH_TextArea* area : areaList)
    if (area) area->Init(TrySetZero(normalNumbers[static_cast<size_t>(PickOne(1, last))]));
}

void TreasureHuntCard::SetRewardNumber() {
  rewardMoney = 0;
  if (rewardNum == 0) return;
  const std::vector<int> slots = ToolsManager::RandomListIndexsWithSeed(0, kSlots - 1, rewardNum);
  for (size_t k = 0; k < slots.size(); ++k) {
    const int slot = slots[k];
    TH_TextArea* area = areaList[static_cast<size_t>(slot)];
    const int prize = lineReawrdMoneyDic[slot];
    const float r = DrawR();
    // The bounds are tested in rising order: 0.02 is a flower, 0.05 a heart, 0.2 a star, and above
    // 0.3 a winning number shows. On a slot with a prize of 700 the last three pay 3500, 1400 and
    // 700.
    if (r <= kFlowerUpTo) {
      if (area) area->Init(TreasureHuntType::Flower);
      rewardMoney += rewardSum;
    } else if (r <= kHeartUpTo) {
      if (area) area->Init(TreasureHuntType::Heart);
      rewardMoney += kHeartTimes * prize;
    } else if (r <= kStarUpTo) {
      if (area) area->Init(TreasureHuntType::Star);
      rewardMoney += kStarTimes * prize;
    } else {
      // k also counts the slots that took a symbol, so their places in rewardNumbers are passed
      // over; k must stay inside that list.
      if (area) area->Init(TrySetZero(rewardNumbers[k]));
      rewardMoney += prize;
    }
    rewardCircleIndex.push_back(slot);
  }
}
