#include "CardFaces.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "scratch/BasketballCard.h"
#include "scratch/BlueDiamondCard.h"
#include "scratch/EightCard.h"
#include "scratch/MR_IconArea.h"
#include "scratch/MegaLuckyCard.h"
#include "scratch/MoneyRollCard.h"
#include "scratch/SL_TextArea.h"
#include "scratch/SuperLuckyCard.h"
#include "scratch/TH_TextArea.h"
#include "scratch/TreasureHuntCard.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

using engine::ui::Image;
using engine::ui::Text;

// "250币" -> 250.
int Printed(const Text* t) { return t ? std::stoi(t->text) : -1; }
int PrintedAt(engine::GameObject& root, const std::string& path) {
  engine::GameObject* g = root.Find(path);
  return Printed(g ? g->GetComponent<Text>() : nullptr);
}
std::string Picture(const Image* image) { return image && image->sprite ? image->sprite->path : ""; }
bool Among(const std::vector<Text*>& texts, const std::string& s) {
  return std::any_of(texts.begin(), texts.end(), [&](const Text* t) { return t && t->text == s; });
}
void Win(CardFace& f, int line, int pays, int cls = -1) {
  f.lines.push_back(line);
  f.payout += pays;
  if (cls >= 0) f.classes.push_back(cls);
}

CardFace Eight(EightCard& c) {
  CardFace f;
  for (auto& [row, t] : c.textLineDic) {
    if (t[0]->text != t[1]->text || t[1]->text != t[2]->text) continue;
    const bool eights = t[0]->text == "8";
    Win(f, row, (eights ? 8 : 1) * PrintedAt(c.gameObject(), "Play/Row" + std::to_string(row) + "/Prize"), eights);
  }
  return f;
}

CardFace Blue(BlueDiamondCard& c) {
  CardFace f;
  for (int i = 0; i < BlueDiamondCard::kSlots; ++i) {
    const std::string& shown = c.texts[static_cast<size_t>(i)]->text;
    const int prize = PrintedAt(c.gameObject(), "Play/Slot" + std::to_string(i) + "/Prize");
    if (shown == "09") Win(f, i, 9 * prize, 1);
    else if (Among(c.rewardTexts, shown)) Win(f, i, prize, 0);
  }
  return f;
}

CardFace Basketball(BasketballCard& c) {
  CardFace f;
  for (int i = 0; i < BasketballCard::kSlots; ++i)
    if (Picture(c.iconList[static_cast<size_t>(i)]) == "Images/大灌篮/篮球")
      Win(f, i, PrintedAt(c.gameObject(), "Play/Slot" + std::to_string(i) + "/Prize"));
  return f;
}

CardFace Mega(MegaLuckyCard& c) {
  CardFace f;
  for (auto& [row, texts] : c.textListDic)
    if (Among(texts, c.rewardNumberText->text))
      Win(f, row, PrintedAt(c.gameObject(), "Play/Row" + std::to_string(row) + "/Prize"));
  return f;
}

CardFace SuperLucky(SuperLuckyCard& c) {
  CardFace f;
  const std::string words[] = {"运", "幸运", "超幸运"};
  const int times[] = {1, 5, 10};
  for (int i = 0; i < SuperLuckyCard::kSlots; ++i) {
    const SL_TextArea* a = c.areaList[static_cast<size_t>(i)];
    for (int w = 0; w < 3; ++w)
      if (a->wordText->text == words[w]) Win(f, i, times[w] * Printed(a->rewardText), w);
  }
  return f;
}

CardFace Treasure(TreasureHuntCard& c) {
  CardFace f;
  int printedSum = 0;
  for (const TH_TextArea* a : c.areaList) printedSum += Printed(a->rewaredText);
  for (int i = 0; i < TreasureHuntCard::kSlots; ++i) {
    const TH_TextArea* a = c.areaList[static_cast<size_t>(i)];
    const int prize = Printed(a->rewaredText);
    if (a->specialImg->gameObject().activeSelf()) {
      const std::string p = Picture(a->specialImg);
      if (p == "Images/夺宝图标/Star") Win(f, i, 2 * prize, 1);
      if (p == "Images/夺宝图标/Heart") Win(f, i, 5 * prize, 2);
      if (p == "Images/夺宝图标/Flower") Win(f, i, printedSum, 3);
    } else if (Among(c.rewardNumberTexts, a->numberText->text)) {
      Win(f, i, prize, 0);
    }
  }
  return f;
}

CardFace MoneyRoll(MoneyRollCard& c) {
  CardFace f;
  for (int i = 0; i < MoneyRollCard::kArea1Slots; ++i) {
    const TH_TextArea* a = c.area1_List[static_cast<size_t>(i)];
    if (Among(c.area1_rewardTexts, a->numberText->text)) Win(f, 100 + i, Printed(a->rewaredText));
  }
  for (int i = 0; i < MoneyRollCard::kArea2Rows; ++i)
    if (c.area2_ColumnList1[static_cast<size_t>(i)]->text == c.area2_ColumnList2[static_cast<size_t>(i)]->text)
      Win(f, 200 + i, PrintedAt(c.gameObject(), "Play/Area2/Row" + std::to_string(i) + "/Prize"));
  for (int i = 0; i < MoneyRollCard::kArea3Slots; ++i) {
    const MR_IconArea* a = c.area3_RewardIcons[static_cast<size_t>(i)];
    const std::string p = Picture(a->iconImg);
    if (p == "Images/财源滚滚/获奖苹果") Win(f, 300 + i, Printed(a->rewardText), 0);
    if (p == "Images/财源滚滚/获奖钞票") Win(f, 300 + i, 2 * Printed(a->rewardText), 1);
  }
  return f;
}

}  // namespace

CardFace ReadFace(CardBase& card) {
  if (auto* c = dynamic_cast<EightCard*>(&card)) return Eight(*c);
  if (auto* c = dynamic_cast<BlueDiamondCard*>(&card)) return Blue(*c);
  if (auto* c = dynamic_cast<BasketballCard*>(&card)) return Basketball(*c);
  if (auto* c = dynamic_cast<MegaLuckyCard*>(&card)) return Mega(*c);
  if (auto* c = dynamic_cast<SuperLuckyCard*>(&card)) return SuperLucky(*c);
  if (auto* c = dynamic_cast<TreasureHuntCard*>(&card)) return Treasure(*c);
  if (auto* c = dynamic_cast<MoneyRollCard*>(&card)) return MoneyRoll(*c);
  return {};
}

std::vector<int> RingedLines(CardBase& card) {
  std::vector<int> lines;
  auto* roll = dynamic_cast<MoneyRollCard*>(&card);
  for (int i : card.rewardCircleIndex) lines.push_back(roll ? 300 + i : i);
  if (roll) {
    for (int i : roll->area1_CircleIndex) lines.push_back(100 + i);
    for (int i : roll->area2_CircleIndex) lines.push_back(200 + i);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}
