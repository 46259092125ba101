/*
 * Fills the basketball card in two passes: the slots first get losing pictures, then the drawn
 * winning slots are painted over and their prizes summed. Awake must run before InitCard, since it
 * binds the slots and loads the prize table that the winning pass reads by slot index.
 */
#include "scratch/BasketballCard.h"

#include "core/ToolsManager.h"
#include "resources/Resources.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
const std::vector<int> kPrizes = {200, 6000, 60, 500, 60, 10, 200, 50000};
}  // namespace

void BasketballCard::Awake() {
  CardBase::Awake();
  engine::ui::Binder b(&gameObject(), layout());
  iconList = BindEach<engine::ui::Image>(b, "Play/Slot", kSlots, "/Icon");
  lineCircle = BindEach<engine::GameObject>(b, "Play/Slot", kSlots, "/Ring");
  SetPrizes(kPrizes, BindEach<engine::ui::Text>(b, "Play/Slot", kSlots, "/Prize"));
}

void BasketballCard::InitCard() {
  // The base call comes first because it draws rewardNum and empties rewardCircleIndex, which the
  // last step reads and fills.
  CardBase::InitCard();
  SetRandomNumber();
  SetRewardNumber();
}

void BasketballCard::Show(size_t slot, BasketIconType icon) {
  if (slot < iconList.size() && iconList[slot])
    iconList[slot]->sprite =
        engine::Resources::LoadSprite(iconPathBase + std::string(SymbolName(icon, kBasketIconNames)));
}

// Any ball but the basketball.
void BasketballCard::SetRandomNumber() {
  // Basketball is index 0, so with nine names the draw runs over 1 to 8.
  const int last = static_cast<int>(kBasketIconNames.size()) - 1;
  for (size_t slot = 0; slot < iconList.size(); ++slot) Show(slot, static_cast<BasketIconType>(PickOne(1, last)));
}

void BasketballCard::SetRewardNumber() {
  rewardMoney = 0;
  if (rewardNum == 0) return;
  // Slots 1 and 4, for example, pay 6000 + 60 = 6060.
  for (int slot : ToolsManager::RandomListIndexsWithSeed(0, kSlots - 1, rewardNum)) {
    Show(static_cast<size_t>(slot), BasketIconType::篮球);
    rewardMoney += lineReawrdMoneyDic[slot];
    rewardCircleIndex.push_back(slot);
  }
}
