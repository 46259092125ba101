// Many cards of each kind drawn as the game draws them: every card pays exactly
// what its face shows (read back from its widgets: winning lines, printed
// prizes, multiplier symbols) and rings exactly those lines, a losing card
// shows no win anywhere, and the measured chances and mean payout match the
// ones worked out by hand from the odds and prize tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "CardFaces.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "resources/Resources.h"
#include "scratch/CardBase.h"
#include "scratch/GamePanel.h"
#include "scratch/ScratchPanel.h"
#include "support/MainSceneTest.h"

namespace {

struct KindOdds {
  CardType type;
  int price;
  double winChance;                // the main draw
  std::vector<double> prizeCount;  // P(1 prize), P(2), P(3) of a winning draw
  std::vector<double> multiplier;  // P of each multiplier symbol per prize (none: empty)
  double expectedReturn;           // mean payout, by hand from the tables
};

// Mean payout = win chance x mean prize count x mean multiplier x mean prize
// of the card's lines (财源滚滚: the three areas, 1.5 for area 3's apple or
// banknote; 秘境夺宝: a flower pays the sum S of its 20 prizes, so 0.03 S +
// 1.45 S / 20 per prize).
const KindOdds kKinds[] = {
    {CardType::八八八, 5, 0.10, {0.75, 0.25}, {0.9, 0.1}, 0.1 * 1.25 * 1.7 * 92685 / 8},
    {CardType::大灌篮, 5, 0.15, {0.7, 0.3}, {}, 0.15 * 1.3 * 57030 / 8},
    {CardType::蓝宝石, 10, 0.15, {0.8, 0.2}, {0.9, 0.1}, 0.15 * 1.2 * 1.8 * 688470 / 12},
    {CardType::超级好运, 10, 0.15, {0.9, 0.1}, {}, 0.15 * 1.1 * 265860 / 10},
    {CardType::超幸运, 20, 0.15, {0.9, 0.1}, {0.75, 0.2, 0.05}, 0.15 * 1.1 * 2.25 * 3882830 / 20},
    {CardType::秘境夺宝, 20, 0.15, {0.9, 0.1}, {0.7, 0.2, 0.07, 0.03}, 0.15 * 1.1 * 0.1025 * 4291750},
    {CardType::财源滚滚,
     30,
     0.10,
     {0.95, 0.04, 0.01},
     {0.5, 0.5},
     0.1 * 1.06 * (2871040 / 15.0 + 1210360 / 5.0 + 1.5 * 3801400 / 10)},
};

constexpr int kCards = 20000;
constexpr double kSigmas = 4.5;  // a bound this wide fails a correct card about once in 150 000 runs

void ExpectRate(int hits, int n, double p, const std::string& what) {
  const double bound = kSigmas * std::sqrt(p * (1 - p) / n);
  EXPECT_NEAR(static_cast<double>(hits) / n, p, bound) << what << " (" << hits << " of " << n << ")";
}

class CardOddsTest : public MainSceneTest {
 protected:
  CardBase* Make(CardType type) {
    GamePanel* game = PanelManager::instance->Panel<GamePanel>();
    engine::GameObject* made = engine::Resources::Instantiate(
        ScratchPanel::kCardTemplates + std::string(CardTypeName(type)), PanelManager::instance->canvas);
    CardBase* card = made ? made->GetComponent<CardBase>() : nullptr;
    if (card) card->gamePanel = game;
    return card;
  }
};

TEST_F(CardOddsTest, EveryKindPaysWhatItShowsAtTheStatedChances) {
  Boot();
  for (const KindOdds& kind : kKinds) {
    const std::string name(CardTypeName(kind.type));
    CardBase* card = Make(kind.type);
    ASSERT_NE(card, nullptr) << name;
    int wins = 0, anyWins = 0;
    std::vector<int> counts(3), classes(kind.multiplier.size());
    int prizesWithClass = 0;
    double sum = 0, sumSq = 0;
    for (int i = 0; i < kCards; ++i) {
      card->InitCard();
      const CardFace face = ReadFace(*card);
      ASSERT_EQ(card->rewardMoney, face.payout) << name << " card " << i;
      std::vector<int> shown = face.lines;
      std::sort(shown.begin(), shown.end());
      ASSERT_EQ(RingedLines(*card), shown) << name << " card " << i;
      if (!card->Wins()) {
        ASSERT_TRUE(face.lines.empty()) << name << " card " << i << " loses but shows a win";
      }
      ASSERT_EQ(card->price, kind.price) << name;
      wins += card->rewardNum > 0;
      anyWins += card->Wins();
      if (card->rewardNum > 0) ++counts[static_cast<size_t>(card->rewardNum - 1)];
      for (int c : face.classes) {
        if (c >= static_cast<int>(classes.size())) continue;
        ++classes[static_cast<size_t>(c)];
        ++prizesWithClass;
      }
      sum += card->rewardMoney;
      sumSq += static_cast<double>(card->rewardMoney) * card->rewardMoney;
    }
    ExpectRate(wins, kCards, kind.winChance, name + " wins");
    if (kind.type == CardType::财源滚滚) ExpectRate(anyWins, kCards, 1 - std::pow(0.9, 3), name + " wins somewhere");
    for (size_t n = 0; n < kind.prizeCount.size(); ++n)
      ExpectRate(counts[n], wins, kind.prizeCount[n], name + " holds " + std::to_string(n + 1) + " prizes");
    for (size_t c = 0; c < classes.size(); ++c)
      ExpectRate(classes[c], prizesWithClass, kind.multiplier[c], name + " multiplier " + std::to_string(c));
    const double mean = sum / kCards;
    const double sd = std::sqrt(std::max(0.0, sumSq / kCards - mean * mean));
    EXPECT_NEAR(mean, kind.expectedReturn, 5 * sd / std::sqrt(kCards)) << name << " mean payout";
    std::printf("%-8s price %2d  prize chance %.4f (stated %.4f)  mean payout %10.1f (by hand %10.1f)\n", name.c_str(),
                kind.price, static_cast<double>(anyWins) / kCards,
                kind.type == CardType::财源滚滚 ? 1 - std::pow(0.9, 3) : kind.winChance, mean, kind.expectedReturn);
    engine::DestroyImmediate(&card->gameObject());
  }
}

}  // namespace
