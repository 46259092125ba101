#pragma once
// 蓝宝石: three winning numbers over twelve slots; a slot showing one of them
// wins its prize, a slot showing 09 nine times its prize.
#include <vector>

#include "scratch/CardBase.h"

class BlueDiamondCard : public CardBase {
 public:
  static constexpr const char* kLayout = "ui/cards/蓝宝石";
  static constexpr int kSlots = 12;
  static constexpr int kWinningNumbers = 3;

  std::vector<engine::ui::Text*> texts;        // the player's numbers, one per slot
  std::vector<engine::ui::Text*> rewardTexts;  // the winning numbers
  std::vector<int> allNumber;                  // 0 ... 99
  std::vector<int> rewardNumbers;
  std::vector<int> normalNumbers;
  int specialNumber = 9;

  BlueDiamondCard() : CardBase(kLayout) { thisType = CardType::蓝宝石; }
  void Awake() override;
  void InitCard() override;
  void SetRewardNum();
  void SetRandomNumber();
  void SetRewardNumber();
};
