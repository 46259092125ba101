#pragma once
// 秘境夺宝: five winning numbers over twenty slots. A slot that wins shows its
// winning number (its prize), a star (twice), a heart (five times) or a
// flower (every prize printed on the card).
#include <vector>

#include "scratch/CardBase.h"

class TH_TextArea;

class TreasureHuntCard : public CardBase {
 public:
  static constexpr const char* kLayout = "ui/cards/秘境夺宝";
  static constexpr int kSlots = 20;
  static constexpr int kWinningNumbers = 5;

  std::vector<TH_TextArea*> areaList;
  std::vector<engine::ui::Text*> rewardNumberTexts;
  std::vector<int> allNumber;  // 0 ... 99
  std::vector<int> rewardNumbers;
  std::vector<int> normalNumbers;
  int rewardSum = 0;  // every prize printed on the card

  TreasureHuntCard() : CardBase(kLayout) { thisType = CardType::秘境夺宝; }
  void Awake() override;
  void InitCard() override;
  void SetRewardNum();
  void SetRandomNumber();
  void SetRewardNumber();
};
