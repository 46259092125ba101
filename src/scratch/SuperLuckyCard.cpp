/*
 * Sets up the lucky-word card and decides what it pays. Awake binds the slots and builds the word
 * lists; after that, InitCard fills the slots with losing words and then overwrites rewardNum of
 * them with winning ones. That second step also adds up rewardMoney and records the winning slots.
 */
#include "scratch/SuperLuckyCard.h"

#include <string>

#include "core/ToolsManager.h"
#include "scratch/SL_TextArea.h"
#include "ui/Text.h"

namespace {
// Twenty prizes, one for each of the kSlots slots; the two counts must change together.
const std::vector<int> kPrizes = {800000, 4000, 6000, 350000, 50,  100000, 900,     60000, 70, 80,
                                  600000, 60,   80,   30000,  700, 850000, 1000000, 80000, 90, 800};
// r up to each bound picks the word; its prize is multiplied.
constexpr float kYunUpTo = 0.75f, kXingYunUpTo = 0.95f;
constexpr int kXingYunTimes = 5, kChaoXingYunTimes = 10;
}  // namespace

void SuperLuckyCard::Awake() {
  CardBase::Awake();
  engine::ui::Binder b(&gameObject(), layout());
  areaList = BindEach<SL_TextArea>(b, "Play/Slot", kSlots, "");
  lineCircle = BindEach<engine::GameObject>(b, "Play/Slot", kSlots, "/Ring");
  std::vector<engine::ui::Text*> printed;
  // A missing slot leaves a null here, so the later texts still line up with their prizes.
  for (SL_TextArea* area : areaList) printed.push_back(area ? area->rewardText : nullptr);
  SetPrizes(kPrizes, printed);
  for (SL_TextArea* area : areaList)
    for (engine::ui::Text* t : {area ? area->wordText : nullptr, area ? area->rewardText : nullptr})
      if (t) t->color = engine::Color::White();
  for (size_t w = 0; w < kSuperLuckyWordNames.size(); ++w) {
    const auto word = static_cast<SuperLuckyWord>(w);
    allword.push_back(word);
    if (word != SuperLuckyWord::运 && word != SuperLuckyWord::幸运 && word != SuperLuckyWord::超幸运)
      normalwords.push_back(word);
  }
}

void SuperLuckyCard::InitCard() {
  CardBase::InitCard();
  SetRandomNumber();
  SetRewardNumber();
}

void SuperLuckyCard::Show(size_t slot, SuperLuckyWord word) {
  if (slot < areaList.size() && areaList[slot] && areaList[slot]->wordText)
    areaList[slot]->wordText->text = std::string(SymbolName(word, kSuperLuckyWordNames));
}

// Never 吉 (index 0) and never a winning word.
void SuperLuckyCard::SetRandomNumber() {
  const int last = static_cast<int>(normalwords.size()) - 1;
  for (size_t slot = 0; slot < areaList.size(); ++slot) Show(slot, normalwords[static_cast<size_t>(PickOne(1, last))]);
}

void SuperLuckyCard::SetRewardNumber() {
  rewardMoney = 0;
  // With no wins the slots keep the losing words from SetRandomNumber and the card pays 0.
  if (rewardNum == 0) return;
  for (int slot : ToolsManager::RandomListIndexsWithSeed(0, kSlots - 1, rewardNum)) {
    const float r = DrawR();
    // The bounds are tested in rising order: 0.75 still gives 运, 0.8 gives 幸运 and 0.97 gives 超幸运.
    // On a slot with a prize of 4000 these pay 4000, 20000 and 40000.
    const SuperLuckyWord word = r <= kYunUpTo       ? SuperLuckyWord::运
                                : r <= kXingYunUpTo ? SuperLuckyWord::幸运
                                                    : SuperLuckyWord::超幸运;
    const int times = word == SuperLuckyWord::运 ? 1 : word == SuperLuckyWord::幸运 ? kXingYunTimes : kChaoXingYunTimes;
    Show(static_cast<size_t>(slot), word);
    rewardMoney += times * lineReawrdMoneyDic[slot];
    rewardCircleIndex.push_back(slot);
  }
}
