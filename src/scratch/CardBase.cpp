/*
 * Carries a scratch card from its draw to its end: InitCard reads the price, draws whether the
 * card wins and how many prizes it holds, and hides the rings; TryToBuyTheCard charges the game's
 * balance and turns scratching on; ScratchComplete clears the cover and shows the rings. Kinds
 * share state with this base: after its InitCard they read rewardNum and fill rewardMoney and
 * rewardCircleIndex. Completing a card does not itself pay the prize; UpsetRewardMoney adds an
 * amount to the balance in a separate call.
 */
#include "scratch/CardBase.h"

#include "core/GameManager.h"
#include "core/SafeMath.h"
#include "core/ToolsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "input/Input.h"
#include "scratch/CardOverImage.h"
#include "scratch/GamePanel.h"
#include "ui/ScratchSurface.h"
#include "ui/Text.h"

namespace {

// How often a card of a kind wins, and how often a winning card holds one
// prize rather than two. 财源滚滚 draws 1, 2 or 3 prizes (below).
struct CardOdds {
  float winChance;
  float onePrize;
};
// Indexed by the value of CardType, so the rows must keep the enum's order. A missing last row
// would still compile and leave that kind with zero odds. For the first row, without the buff, one
// prize comes in 0.1 x 0.75 = 7.5% of cards and two in 2.5%.
constexpr CardOdds kOdds[kCardTypeCount] = {
    {0.1f, 0.75f},   // 八八八: its eights pay eight times
    {0.15f, 0.7f},   // 大灌篮
    {0.15f, 0.8f},   // 蓝宝石: 09 pays nine times
    {0.15f, 0.9f},   // 超级好运
    {0.15f, 0.9f},   // 超幸运: its words pay up to ten times
    {0.15f, 0.9f},   // 秘境夺宝: a flower pays every prize on the card
    {0.1f, 0.95f},   // 财源滚滚: three areas, each drawn on its own
    {0.15f, 0.85f},  // 金鸡报喜
    {0.1f, 0.9f},    // 大金龙
    {0.15f, 0.9f},   // 超级六
};
constexpr float kMoneyRollTwoPrizes = 0.99f;  // 财源滚滚: two prizes up to here, three above

const CardOdds* OddsOf(CardType t) {
  const int v = static_cast<int>(t);
  return v >= 0 && v < kCardTypeCount ? &kOdds[v] : nullptr;
}

}  // namespace

void CardBase::Awake() {
  engine::ui::Binder b(&gameObject(), layout_);
  overImage = b.Get<engine::GameObject>("Play/overImage");
  scrathManager = b.Get<engine::ui::ScratchSurface>("Play/overImage");
  buyBtnsT = b.Get<engine::GameObject>("buyBtnsT");
  exchangeBtnsT = b.Get<engine::GameObject>("exchangeBtnsT");
}

// A tester's check of the scratching: P logs how much of the cover is gone.
void CardBase::Update() {
  if (engine::Input::TakeKeyPress("p")) engine::Log::Info(std::to_string(progress()));
}

void CardBase::InitCard() {
  price = 0;
  if (const GameManager* gm = GameManager::instance)
    if (const auto it = gm->cardPriceDic.find(thisType); it != gm->cardPriceDic.end()) price = it->second;
  rewardMoney = 0;
  rewardCircleIndex.clear();
  winning = TryToGetReward();
  rewardNum = winning ? GetRewardNum() : 0;
  if (overImage) {
    overImage->SetActive(true);
    // Added once and kept, so laying the card out again does not stack a second sound component on
    // the cover.
    if (!overSound_) overSound_ = overImage->AddComponent<CardOverImage>();
    overSound_->AddSource();
    // Stays off until the card is paid for, so touching an unpaid card makes no scratching sound.
    overSound_->SetEnabled(false);
  }
  HideCircle();
}

void CardBase::SeedFromTime() {
  // The frame time counts in milliseconds: at 100 s with a 0.016 s frame the sum is 116, so the
  // first draw seeds with 116 and the second, in the same frame, with 117.
  const double now = engine::Time::time() + 1000.0 * engine::Time::unscaledDeltaTime();
  engine::Random::InitState(static_cast<uint32_t>(randomTime) + static_cast<uint32_t>(now));
  ++randomTime;
}

bool CardBase::TryToGetReward() {
  SeedFromTime();
  const CardOdds* odds = OddsOf(thisType);
  float p = odds ? odds->winChance : 0;
  const GameManager* gm = GameManager::instance;
  // The buff adds to the kind's own chance rather than multiplying it, and counts only at the
  // moment the card is laid out.
  if (gm && gm->luckyBuff()) p += gm->luckyBuffNum;
  return engine::Random::Value() <= p;
}

int CardBase::GetRewardNum() {
  SeedFromTime();
  const float r = engine::Random::Value();
  // An r of 0.95 or less gives one prize, 0.97 gives two and 0.995 gives three.
  if (thisType == CardType::财源滚滚)
    return r <= kOdds[static_cast<int>(CardType::财源滚滚)].onePrize ? 1 : r <= kMoneyRollTwoPrizes ? 2 : 3;
  const CardOdds* odds = OddsOf(thisType);
  return !odds || r <= odds->onePrize ? 1 : 2;
}

// Needs rewardNum from InitCard. Each prize is tested on its own, so the result lies between 0 and
// rewardNum.
void CardBase::CheckSpecialRewardNum(float probability) {
  specialRewardNum = 0;
  for (int i = 0; i < rewardNum; ++i)
    if (CheckSpecial(probability)) ++specialRewardNum;
}

bool CardBase::CheckSpecial(float probability) { return DrawR() <= probability; }

float CardBase::DrawR() {
  ToolsManager::InitSharedRandomState();
  return engine::Random::Value();
}

int CardBase::PickOne(int minNum, int maxNum) {
  const std::vector<int> one = ToolsManager::RandomListIndexsWithSeed(minNum, maxNum, 1);
  return one.empty() ? minNum : one.front();
}

bool CardBase::TryToBuyTheCard(const std::function<void()>& success, const std::function<void()>& fail) {
  GamePanel* game = gamePanel.Get();
  // A card already paid for, or one without a game, returns false without calling fail; that
  // callback means only that the balance is too low.
  if (paid_ || !game) return false;
  if (game->surplusMoney() < price) {
    if (fail) fail();
    return false;
  }
  // Nothing here resets the flag, so one card object is charged at most once. It is set before the
  // balance changes and the callback runs.
  paid_ = true;
  if (scrathManager) scrathManager->SetInputEnabled(true);
  if (overSound_) overSound_->SetEnabled(true);
  game->SetSurplusMoney(game->surplusMoney() - price);
  game->SetScratchTime(game->scratchTime() + 1);
  if (success) success();
  return true;
}

void CardBase::ScratchComplete() {
  if (scrathManager) {
    scrathManager->Fill();
    scrathManager->SetInputEnabled(false);
  }
  if (overSound_) {
    // Stopped explicitly, because disabling the component only clears its pressed state and would
    // leave the loop playing.
    overSound_->StopSound();
    overSound_->SetEnabled(false);
  }
  complete = true;
  ShowCircle();
  engine::Log::Info("辅助完成");
}

void CardBase::UpsetRewardMoney(int money) {
  // Goes through the setter so the display, the record and the win check follow; the sum is held
  // at the int limit instead of wrapping.
  if (GamePanel* game = gamePanel.Get()) game->SetSurplusMoney(SaturatingAdd(game->surplusMoney(), money));
}

float CardBase::progress() const { return scrathManager ? scrathManager->progress() : 0; }

void CardBase::ShowCircle() { ShowIndexed(lineCircle, rewardCircleIndex); }

void CardBase::HideCircle() {
  for (engine::GameObject* ring : lineCircle)
    if (ring) ring->SetActive(false);
}

// Only switches rings on, so earlier ones stay lit until HideCircle. Indices outside the list and
// unbound rings are skipped.
void CardBase::ShowIndexed(const std::vector<engine::GameObject*>& rings, const std::vector<int>& indices) {
  for (int i : indices)
    if (i >= 0 && i < static_cast<int>(rings.size()) && rings[static_cast<size_t>(i)])
      rings[static_cast<size_t>(i)]->SetActive(true);
}

void CardBase::SetPrizes(const std::vector<int>& prizes, const std::vector<engine::ui::Text*>& printed) {
  // Emptied first, so a shorter table leaves no prizes of an earlier one behind.
  lineReawrdMoneyDic.clear();
  for (size_t i = 0; i < prizes.size(); ++i) {
    lineReawrdMoneyDic[static_cast<int>(i)] = prizes[i];
    if (i < printed.size() && printed[i]) printed[i]->text = std::to_string(prizes[i]) + "币";
  }
}

// Pads to two places: 7 becomes 07, while 10 and negative numbers stay as they are.
std::string CardBase::TrySetZero(int number) {
  return number <= 9 && number >= 0 ? "0" + std::to_string(number) : std::to_string(number);
}
