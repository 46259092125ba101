#pragma once
// 超幸运: twenty word slots; 运 wins the slot's prize, 幸运 five times it,
// 超幸运 ten times.
#include <vector>

#include "scratch/CardBase.h"
#include "scratch/CardSymbols.h"

class SL_TextArea;

class SuperLuckyCard : public CardBase {
 public:
  static constexpr const char* kLayout = "ui/cards/超幸运";
  static constexpr int kSlots = 20;

  std::vector<SL_TextArea*> areaList;
  std::vector<SuperLuckyWord> allword;
  std::vector<SuperLuckyWord> normalwords;  // all but the three winning words

  SuperLuckyCard() : CardBase(kLayout) { thisType = CardType::超幸运; }
  void Awake() override;
  void InitCard() override;
  void SetRandomNumber();
  void SetRewardNumber();

 private:
  void Show(size_t slot, SuperLuckyWord word);
};
