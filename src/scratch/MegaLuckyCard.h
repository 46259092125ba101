#pragma once
// 超级好运: one lucky number over ten rows of numbers; a row that shows it wins
// the row's prize.
#include <map>
#include <vector>

#include "scratch/CardBase.h"

class MegaLuckyCard : public CardBase {
 public:
  static constexpr const char* kLayout = "ui/cards/超级好运";
  static constexpr int kRows = 10;
  static constexpr int kNumbersPerRow = 4;

  engine::ui::Text* rewardNumberText = nullptr;
  std::map<int, std::vector<engine::ui::Text*>> textListDic;  // row -> its numbers
  int rewardNumber = 0;
  std::vector<int> allNumber;  // 0 ... 99

  MegaLuckyCard() : CardBase(kLayout) { thisType = CardType::超级好运; }
  void Awake() override;
  void InitCard() override;
  void SetRewardNum();
  void SetRandomNumber();
  void SetRewardNumber();
};
