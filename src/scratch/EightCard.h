#pragma once
// 八八八: eight rows of three digits; three equal digits in a row win its
// prize, three eights eight times the prize.
#include <map>
#include <vector>

#include "scratch/CardBase.h"

class EightCard : public CardBase {
 public:
  static constexpr const char* kLayout = "ui/cards/八八八";
  static constexpr int kRows = 8;

  std::map<int, std::vector<engine::ui::Text*>> textLineDic;   // row -> its three digits
  std::vector<int> randomPool2 = {0, 1, 2, 3, 4, 5, 6, 7, 9};  // every digit but 8

  EightCard() : CardBase(kLayout) { thisType = CardType::八八八; }
  void Awake() override;
  void InitCard() override;
  void SetRandomNumber();
  void SetRewardNumber();
};
