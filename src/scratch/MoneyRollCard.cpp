/*
 * Deals three independent areas onto one card and adds their winnings into the shared rewardMoney.
 * Awake binds the slots and builds a prize table for each area; InitCard then fills each area with
 * losing content before writing the wins over it. Areas 1 and 2 keep their own prize counts and
 * ring indexes, while area 3 uses the base class's rewardNum, lineCircle and rewardCircleIndex.
 * Slot indexes tie everything together: the same number selects the text or picture, the prize and
 * the ring.
 */
#include "scratch/MoneyRollCard.h"

#include <algorithm>
#include <numeric>

#include "core/ToolsManager.h"
#include "engine/GameObject.h"
#include "resources/Resources.h"
#include "scratch/MR_IconArea.h"
#include "scratch/TH_TextArea.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
// A prize's position is its slot index, so reordering a list changes both what is printed and what
// is paid.
const std::vector<int> kArea1Prizes = {800000, 5000, 300000, 5000, 950000, 450000, 30000, 150000,
                                       90000,  80,   30000,  60,   60000,  800,    100};
const std::vector<int> kArea2Prizes = {300, 60, 550000, 650000, 10000};
const std::vector<int> kArea3Prizes = {250000, 1000000, 1000, 200000, 400000, 200000, 350000, 900000, 500000, 400};
constexpr float kAppleBelow = 0.5f;  // else a banknote, twice the prize
constexpr int kBanknoteTimes = 2;

std::map<int, int> Table(const std::vector<int>& prizes) {
  std::map<int, int> table;
  for (size_t i = 0; i < prizes.size(); ++i) table[static_cast<int>(i)] = prizes[i];
  return table;
}

void Print(const std::vector<engine::ui::Text*>& texts, const std::vector<int>& prizes) {
  // Stops at the shorter list; a null text is skipped without shifting the prizes after it.
  for (size_t i = 0; i < texts.size() && i < prizes.size(); ++i)
    if (texts[i]) texts[i]->text = std::to_string(prizes[i]) + "币";
}

}  // namespace

void MoneyRollCard::Awake() {
  CardBase::Awake();
  allNumber.resize(100);
  std::iota(allNumber.begin(), allNumber.end(), 0);
  engine::ui::Binder b(&gameObject(), layout());
  BindArea1(b);
  BindArea2(b);
  BindArea3(b);
}

void MoneyRollCard::BindArea1(engine::ui::Binder& b) {
  area1_MoneyDic = Table(kArea1Prizes);
  area1_rewardTexts = BindEach<engine::ui::Text>(b, "Play/Area1/WinNumbers/N", kArea1WinningNumbers, "");
  area1_List = BindEach<TH_TextArea>(b, "Play/Area1/Slot", kArea1Slots, "");
  std::vector<engine::ui::Text*> printed;
  // Missing slots and rings are pushed as null rather than dropped, so that index 4 still means
  // slot 4 in the ring list and the prize list.
  for (TH_TextArea* area : area1_List) {
    printed.push_back(area ? area->rewaredText : nullptr);
    area1_CircleList.push_back(area && area->circleImg ? &area->circleImg->gameObject() : nullptr);
  }
  Print(printed, kArea1Prizes);
}

void MoneyRollCard::BindArea2(engine::ui::Binder& b) {
  area2_MoneyDic = Table(kArea2Prizes);
  area2_ColumnList1 = BindEach<engine::ui::Text>(b, "Play/Area2/Row", kArea2Rows, "/Left");
  area2_ColumnList2 = BindEach<engine::ui::Text>(b, "Play/Area2/Row", kArea2Rows, "/Right");
  area2_CircleList = BindEach<engine::GameObject>(b, "Play/Area2/Row", kArea2Rows, "/Ring");
  Print(BindEach<engine::ui::Text>(b, "Play/Area2/Row", kArea2Rows, "/Prize"), kArea2Prizes);
}

void MoneyRollCard::BindArea3(engine::ui::Binder& b) {
  for (size_t i = 0; i < kMR_IconNames.size(); ++i) {
    const auto type = static_cast<MR_IconType>(i);
    allType.push_back(type);
    // normalType holds the filler pictures, so a losing slot can't show an apple or a banknote.
    if (type != MR_IconType::获奖苹果 && type != MR_IconType::获奖钞票) normalType.push_back(type);
  }
  area3_RewardIcons = BindEach<MR_IconArea>(b, "Play/Area3/Slot", kArea3Slots, "");
  std::vector<engine::ui::Text*> printed;
  lineCircle.clear();
  // MR_IconArea sets rewardText and circleObj in its own Awake, which must have run before this
  // loop; otherwise the null pointers are stored and the slot gets no printed prize and no ring.
  for (MR_IconArea* area : area3_RewardIcons) {
    printed.push_back(area ? area->rewardText : nullptr);
    lineCircle.push_back(area ? area->circleObj : nullptr);
  }
  SetPrizes(kArea3Prizes, printed);
}

void MoneyRollCard::InitCard() {
  CardBase::InitCard();
  // The base class knows nothing of these two lists; without clearing them, a second deal would
  // also ring the previous deal's slots.
  area1_CircleIndex.clear();
  area2_CircleIndex.clear();
  SetArea1_RewardNum();
  SetArea1_RandomNumber();
  SetArea1_RewardNumber();
  SetArea2_RandomNumber();
  SetArea2_RewardNumber();
  SetArea3_RandomNumber();
  SetArea3_RewardNumber();
}

// Records the area's result for Wins() and asks for a prize count only after a win, so a count of
// 0 makes the reward step return early.
int MoneyRollCard::DrawArea(bool& areaWinning) {
  areaWinning = TryToGetReward();
  return areaWinning ? GetRewardNum() : 0;
}

void MoneyRollCard::SetArea1_RewardNum() {
  area1_RewardNumber.clear();
  area1_NormalNumber.clear();
  area1_RewardNum = DrawArea(area1_Winning);
  // The winning numbers are printed in drawn order; the sorted copy exists because binary_search
  // needs sorted input. With three distinct numbers out of 100, 97 are left as losing numbers.
  const std::vector<int> drawn = ToolsManager::RandomListIndexsWithSeed(99, kArea1WinningNumbers);
  area1_RewardNumber = drawn;
  std::sort(area1_RewardNumber.begin(), area1_RewardNumber.end());
  for (int n : allNumber)
    if (!std::binary_search(area1_RewardNumber.begin(), area1_RewardNumber.end(), n)) area1_NormalNumber.push_back(n);
  for (size_t i = 0; i < area1_rewardTexts.size() && i < drawn.size(); ++i)
    if (area1_rewardTexts[i]) area1_rewardTexts[i]->text = TrySetZero(drawn[i]);
}

void MoneyRollCard::SetArea1_RandomNumber() {
  const int last = static_cast<int>(area1_NormalNumber.size()) - 1;
  // Every slot first gets a number from the losing list, so only the slots overwritten by
  // SetArea1_RewardNumber can match.
  for (TH_TextArea* area : area1_List)
    if (area) area->Init(TrySetZero(area1_NormalNumber[static_cast<size_t>(PickOne(1, last))]));
}

void MoneyRollCard::SetArea1_RewardNumber() {
  if (area1_RewardNum == 0) return;
  const std::vector<int> slots = ToolsManager::RandomListIndexsWithSeed(0, kArea1Slots - 1, area1_RewardNum);
  // k walks the winning slots and the winning numbers side by side. With slots 4 and 9, slot 4
  // shows the smallest winning number and slot 9 the next, and rewardMoney grows by 950000 + 80 =
  // 950080.
  for (size_t k = 0; k < slots.size(); ++k) {
    if (TH_TextArea* area = area1_List[static_cast<size_t>(slots[k])]) area->Init(TrySetZero(area1_RewardNumber[k]));
    rewardMoney += area1_MoneyDic[slots[k]];
    area1_CircleIndex.push_back(slots[k]);
  }
}

// Ten distinct numbers: no row shows a pair by chance.
void MoneyRollCard::SetArea2_RandomNumber() {
  // One draw serves both columns: row 2 takes drawn[2] on the left and drawn[7] on the right.
  const std::vector<int> drawn = ToolsManager::RandomListIndexsWithSeed(99, 2 * kArea2Rows);
  for (size_t row = 0; row < kArea2Rows; ++row) {
    if (area2_ColumnList1[row]) area2_ColumnList1[row]->text = TrySetZero(drawn[row]);
    if (area2_ColumnList2[row]) area2_ColumnList2[row]->text = TrySetZero(drawn[row + kArea2Rows]);
  }
}

void MoneyRollCard::SetArea2_RewardNumber() {
  // The draw can wait until the rows are filled, because the filler doesn't depend on it; area 1
  // must draw its winning numbers first.
  area2_RewardNum = DrawArea(area2_Winning);
  if (area2_RewardNum == 0) return;
  for (int row : ToolsManager::RandomListIndexsWithSeed(0, kArea2Rows - 1, area2_RewardNum)) {
    engine::ui::Text* left = area2_ColumnList1[static_cast<size_t>(row)];
    engine::ui::Text* right = area2_ColumnList2[static_cast<size_t>(row)];
    // Copying the left number makes the pair. The other rows keep distinct numbers, so just the
    // drawn rows match.
    if (left && right) right->text = left->text;
    rewardMoney += area2_MoneyDic[row];
    area2_CircleIndex.push_back(row);
  }
}

void MoneyRollCard::ShowIcon(size_t slot, MR_IconType icon) {
  MR_IconArea* area = slot < area3_RewardIcons.size() ? area3_RewardIcons[slot] : nullptr;
  if (area && area->iconImg)
    area->iconImg->sprite = engine::Resources::LoadSprite(iconPathBase + std::string(SymbolName(icon, kMR_IconNames)));
}

// Fruit only: never 葡萄 (index 0), never a winning picture.
void MoneyRollCard::SetArea3_RandomNumber() {
  const int last = static_cast<int>(normalType.size()) - 1;
  for (size_t slot = 0; slot < area3_RewardIcons.size(); ++slot)
    ShowIcon(slot, normalType[static_cast<size_t>(PickOne(1, last))]);
}

void MoneyRollCard::SetArea3_RewardNumber() {
  if (rewardNum == 0) return;
  for (int slot : ToolsManager::RandomListIndexsWithSeed(0, kArea3Slots - 1, rewardNum)) {
    // A draw of 0.3 gives an apple, while 0.5 or more gives a banknote. In slot 2, printed as
    // 1000, the apple pays 1000 and the banknote 2000.
    const bool apple = DrawR() < kAppleBelow;
    ShowIcon(static_cast<size_t>(slot), apple ? MR_IconType::获奖苹果 : MR_IconType::获奖钞票);
    rewardMoney += (apple ? 1 : kBanknoteTimes) * lineReawrdMoneyDic[slot];
    rewardCircleIndex.push_back(slot);
  }
}

void MoneyRollCard::ShowCircle() {
  ShowIndexed(area1_CircleList, area1_CircleIndex);
  ShowIndexed(area2_CircleList, area2_CircleIndex);
  // Area 3's rings are in the base class's lineCircle, so the base call handles them.
  CardBase::ShowCircle();
}

void MoneyRollCard::HideCircle() {
  CardBase::HideCircle();
  // Hides every ring of both areas, not just the indexed ones, so the result doesn't depend on
  // what was dealt.
  for (const auto* list : {&area1_CircleList, &area2_CircleList})
    for (engine::GameObject* ring : *list)
      if (ring) ring->SetActive(false);
}
