/*
 * Deals a card on which a row wins by showing the lucky number. Awake binds the texts and rings
 * once; InitCard then draws the lucky number, fills every cell with other numbers and finally
 * overwrites one cell in each winning row. That order matters: the filler leaves out the lucky
 * number, and filling last would wipe the wins.
 */
#include "scratch/MegaLuckyCard.h"

#include <numeric>
#include <string>

#include "core/ToolsManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "ui/Text.h"

namespace {
const std::vector<int> kPrizes = {700, 250000, 500, 20, 10, 600, 30, 6000, 3000, 5000};
}  // namespace

void MegaLuckyCard::Awake() {
  CardBase::Awake();
  engine::ui::Binder b(&gameObject(), layout());
  rewardNumberText = b.Get<engine::ui::Text>("Play/LuckyNumber");
  for (int row = 0; row < kRows; ++row)
    textListDic[row] = BindEach<engine::ui::Text>(b, "Play/Row" + std::to_string(row) + "/N", kNumbersPerRow, "");
  lineCircle = BindEach<engine::GameObject>(b, "Play/Row", kRows, "/Ring");
  SetPrizes(kPrizes, BindEach<engine::ui::Text>(b, "Play/Row", kRows, "/Prize"));
  allNumber.resize(100);
  std::iota(allNumber.begin(), allNumber.end(), 0);
}

void MegaLuckyCard::InitCard() {
  CardBase::InitCard();
  SetRewardNum();
  SetRandomNumber();
  SetRewardNumber();
}

void MegaLuckyCard::SetRewardNum() {
  ToolsManager::InitSharedRandomState();
  rewardNumber = engine::Random::Range(0, static_cast<int>(allNumber.size()));
  if (rewardNumberText) rewardNumberText->text = TrySetZero(rewardNumber);
}

// Every number but the lucky one; within a card the seed's time part is the
// same, so texts with equal row + column show the same number.
void MegaLuckyCard::SetRandomNumber() {
  // Leaving out the lucky number gives 99 entries, indexes 0 to 98, and keeps a losing row from
  // showing it by chance.
  std::vector<int> filler;
  for (int n : allNumber)
    if (n != rewardNumber) filler.push_back(n);
  const auto timePart = static_cast<uint32_t>(1000.0 * engine::Time::unscaledDeltaTime() + engine::Time::time());
  for (auto& [row, texts] : textListDic)
    for (size_t c = 0; c < texts.size(); ++c) {
      // Row 2, column 1 and row 0, column 3 both seed with 3 plus the time part, so they pick the
      // same filler.
      engine::Random::InitState(static_cast<uint32_t>(row) + static_cast<uint32_t>(c) + timePart);
      if (texts[c]) texts[c]->text = TrySetZero(filler[static_cast<size_t>(engine::Random::Range(0, 99))]);
    }
}

void MegaLuckyCard::SetRewardNumber() {
  if (rewardNum == 0) return;
  for (int row : ToolsManager::RandomListIndexsWithSeed(0, kRows - 1, rewardNum)) {
    std::vector<engine::ui::Text*>& texts = textListDic[row];
    ToolsManager::InitSharedRandomState();
    engine::ui::Text* t = texts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
    if (t) t->text = TrySetZero(rewardNumber);
    // The prize is looked up by row index: winning rows 0 and 2 add 700 + 500 = 1200, and the same
    // indexes select the rings to show.
    rewardMoney += lineReawrdMoneyDic[row];
    rewardCircleIndex.push_back(row);
  }
}
