#pragma once
// 财源滚滚: three play areas on one card, each drawn on its own. Area 1:
// fifteen numbers against three winning numbers; area 2: five rows of two
// numbers, a matching pair wins; area 3: ten pictures, an apple wins the
// slot's prize and a banknote twice it. The areas' prizes add up.
#include <map>
#include <string>
#include <vector>

#include "scratch/CardBase.h"
#include "scratch/CardSymbols.h"

class MR_IconArea;
class TH_TextArea;

class MoneyRollCard : public CardBase {
 public:
  static constexpr const char* kLayout = "ui/cards/财源滚滚";
  static constexpr int kArea1Slots = 15, kArea1WinningNumbers = 3, kArea2Rows = 5, kArea3Slots = 10;

  std::vector<int> allNumber;  // 0 ... 99
  int area1_RewardNum = 0;
  bool area1_Winning = false;
  std::vector<engine::ui::Text*> area1_rewardTexts;
  std::vector<TH_TextArea*> area1_List;
  std::map<int, int> area1_MoneyDic;
  std::vector<engine::GameObject*> area1_CircleList;
  std::vector<int> area1_CircleIndex;
  std::vector<int> area1_RewardNumber;
  std::vector<int> area1_NormalNumber;
  int area2_RewardNum = 0;
  bool area2_Winning = false;
  std::vector<engine::ui::Text*> area2_ColumnList1;
  std::vector<engine::ui::Text*> area2_ColumnList2;
  std::vector<engine::GameObject*> area2_CircleList;
  std::vector<int> area2_CircleIndex;
  std::map<int, int> area2_MoneyDic;
  std::vector<MR_IconType> allType;
  std::vector<MR_IconType> normalType;  // all but the two winning pictures
  std::vector<MR_IconArea*> area3_RewardIcons;
  std::string iconPathBase = "Images/财源滚滚/";

  MoneyRollCard() : CardBase(kLayout) { thisType = CardType::财源滚滚; }
  void Awake() override;
  void InitCard() override;
  bool Wins() const override { return winning || area1_Winning || area2_Winning; }
  void ShowCircle() override;
  void HideCircle() override;

  void SetArea1_RewardNum();
  void SetArea1_RandomNumber();
  void SetArea1_RewardNumber();
  void SetArea2_RandomNumber();
  void SetArea2_RewardNumber();
  void SetArea3_RandomNumber();
  void SetArea3_RewardNumber();

 private:
  void BindArea1(engine::ui::Binder& b);
  void BindArea2(engine::ui::Binder& b);
  void BindArea3(engine::ui::Binder& b);
  // An area's own win draw: its prize count, 0 when it loses.
  int DrawArea(bool& areaWinning);
  void ShowIcon(size_t slot, MR_IconType icon);
};
