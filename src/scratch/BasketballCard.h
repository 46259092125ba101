/*
 * Derives a card kind from CardBase, whose InitCard settles the prize count that the two Set
 * methods here turn into pictures and money.
 */
#pragma once
// 大灌篮: eight picture slots; a basketball wins its slot's prize.
#include <string>
#include <vector>

#include "scratch/CardBase.h"
#include "scratch/CardSymbols.h"

namespace engine::ui {
class Image;
}

class BasketballCard : public CardBase {
 public:
  static constexpr const char* kLayout = "ui/cards/大灌篮";
  // Slots count from 0 to 7; the prize table needs one entry for each.
  static constexpr int kSlots = 8;

  std::vector<engine::ui::Image*> iconList;
  std::string iconPathBase = "Images/大灌篮/";

  BasketballCard() : CardBase(kLayout) { thisType = CardType::大灌篮; }
  void Awake() override;
  void InitCard() override;
  void SetRandomNumber();
  void SetRewardNumber();

 private:
  void Show(size_t slot, BasketIconType icon);
};
