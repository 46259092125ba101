/*
 * Runs the card game's main screen: the balance, the row of cards on offer, two speech bubbles and
 * the timed luck buff. Init resets all of it for a new game, and Update counts the bubbles and the
 * buff down. Changes of money go through SetSurplusMoney, which refreshes the display, keeps the
 * record and starts the winning sequence at the target. Longer sequences, such as the talks before
 * a result panel, run as coroutines beside Update.
 */
#include "scratch/GamePanel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "core/SafeMath.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "input/Input.h"
#include "resources/Resources.h"
#include "scratch/CardBtn.h"
#include "scratch/MoneyEffect.h"
#include "scratch/ScratchPanel.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/Text.h"

using engine::ui::Button;
using engine::ui::Text;

namespace {
// The dog's cheer and the seller's surprise when the target is reached.
constexpr GamePanel::TalkLine kClearTalk1[] = {
    {0.3f, "太好了！终于逆袭了！", 1.1f}, {1.1f, "不玩了！我要走了！", 1.8f}, {1.8f, "是啊", 1}};
constexpr GamePanel::TalkLine kClearTalk2[] = {
    {0.7f, "纳尼！", 1.1f}, {1.1f, "不玩了吗？", 0.7f}, {0.7f, "就这么走了！真不玩了？", 0.7f}};
}  // namespace

void GamePanel::Awake() {
  Bind();
  Listen();
}

void GamePanel::Bind() {
  engine::ui::Binder b(&gameObject(), kLayout);
  moneyText = b.Get<Text>("TopBar/moneyText");
  scratchTimeText = b.Get<Text>("TopBar/scratchTimeText");
  targetAndRatioText = b.Get<Text>("TopBar/targetAndRatioText");
  returnBtn = b.Get<Button>("returnBtn");
  talk1Obj = b.Get<engine::GameObject>("talk1Obj");
  talk1Text = b.Get<Text>("talk1Obj/talk1Text");
  talk2Obj = b.Get<engine::GameObject>("talk2Obj");
  talk2Text = b.Get<Text>("talk2Obj/talk2Text");
  cardList = b.Get<engine::GameObject>("cardList");
  cardListLayout_ = b.Get<engine::ui::HorizontalLayoutGroup>("cardList");
  scratchPanel = b.Get<ScratchPanel>("ScratchPanel");
  luckyBuffvideoBtn = b.Get<Button>("Adverts/luckyBuffvideoBtn");
  getMoneyVidedoBtn = b.Get<Button>("Adverts/getMoneyVidedoBtn");
  luckyBuffFade = b.Get<engine::GameObject>("luckyBuffFade");
  luckyBuffTimeText = b.Get<Text>("luckyBuffFade/luckyBuffTimeText");
}

void GamePanel::Listen() {
  if (returnBtn)
    returnBtn->onClick.AddListener([] { PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false); });
  // The panel outlives any advert, but a reward may come late: it finds the panel by reference.
  const engine::Ref<GamePanel> self(this);
  if (luckyBuffvideoBtn)
    luckyBuffvideoBtn->onClick.AddListener([self] {
      // The reward runs in the inner callback, and by then the reference may no longer find a
      // panel; the reward is then dropped.
      GameManager::instance->OpenVideo([self] {
        if (GamePanel* p = self.Get()) p->AddLuckyTime(kLuckyBuffSeconds);
      });
    });
  if (getMoneyVidedoBtn)
    getMoneyVidedoBtn->onClick.AddListener([self] {
      // Paid through the setter like any other income, so an advert can also lift the balance to
      // the target and win the game.
      GameManager::instance->OpenVideo([self] {
        if (GamePanel* p = self.Get()) p->SetSurplusMoney(SaturatingAdd(p->surplusMoney(), kAdvertMoney));
      });
    });
}

void GamePanel::Init() {
  PanelBase::Init();
  SetScratchTime(0);
  // Set directly first, so the setter below sees no change: it refreshes the texts but spawns no
  // money effect for the reset.
  SurplusMoney = kStartMoney;
  SetSurplusMoney(kStartMoney);
  if (scratchPanel) scratchPanel->ClosePanel();
  CloseTalkObj1();
  CloseTalkObj2();
  StartCoroutine(BuildCardButtons());
  StartCoroutine(OpeningTalk());
  if (luckyBuffFade) luckyBuffFade->SetActive(false);
  // Kept in step with the overlay just hidden; ShowLuckyBuff acts only when this flag differs from
  // the buff.
  luckyShown_ = false;
  luckyBuffSurplusTime = 0;
  if (GameManager::instance) GameManager::instance->SetLuckyBuff(false);
}

// The countdown stops with the panel, so the buff ends with it too.
void GamePanel::OnPanelClosing() {
  luckyBuffSurplusTime = 0;
  if (GameManager::instance) GameManager::instance->SetLuckyBuff(false);
}

// The buff is counted down before the overlay is matched to it, so both end in the same frame.
void GamePanel::Update() {
  const float dt = engine::Time::deltaTime();
  TickTalks(dt);
  TickLuckyBuff(dt);
  ShowLuckyBuff();
  // With a card open the key press is not even taken here, which leaves it for the open card.
  const bool cardOpen = scratchPanel && scratchPanel->gameObject().activeSelf();
  if (!cardOpen && engine::Input::TakeKeyPress("back") && returnBtn) returnBtn->Click();
}

void GamePanel::SetSurplusMoney(int value) {
  const int old = SurplusMoney;
  if (value != old && moneyText) {
    engine::GameObject* made = engine::Resources::Instantiate(MoneyEffect::kTemplate, &moneyText->gameObject());
    MoneyEffect* effect = made ? made->GetComponent<MoneyEffect>() : nullptr;
    // Taken in 64 bits because the difference of two ints may not fit in one: from -1 to
    // 2147483647 is 2147483648, which the next line caps at 2147483647.
    const int64_t change = value > old ? int64_t{value} - old : int64_t{old} - value;
    if (effect) effect->Init(static_cast<int>(std::min<int64_t>(change, INT32_MAX)), value > old);
  }
  // Stored before the win check below, so code started from there already reads the new balance.
  SurplusMoney = value;
  if (moneyText) moneyText->text = std::to_string(value) + "币";
  if (targetAndRatioText) targetAndRatioText->text = "（进度：" + RatioText(value, targetMoney) + "%）";
  if (GameManager::instance && value > GameManager::instance->historyMaxSocre())
    GameManager::instance->SetHistoryMaxSocre(value);
  if (value >= targetMoney) GameClear();
}

void GamePanel::SetScratchTime(int value) {
  ScratchTime = value;
  if (scratchTimeText) scratchTimeText->text = std::to_string(value);
}

// floor(value x 100 / target x 1000) / 1000 in single precision; the product
// is taken in 64 bits, so a large balance cannot wrap it.
std::string GamePanel::RatioText(int value, int target) {
  // Also keeps the division below from a zero target.
  if (target <= 0) return "0";
  const float percent = static_cast<float>(int64_t{value} * 100) / static_cast<float>(target);
  const float p = std::floor(percent * 1000) / 1000;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(p));
  // Three decimals are always printed, then trailing zeros go: 50 of 400 gives 12.500 and ends as
  // 12.5.
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  // The point shields the zeros before it: 100.000 is cut to 100. and then to 100, never to 1.
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// A new line replaces the one showing and restarts its time, so an older line's remaining seconds
// cannot close it early.
void GamePanel::OpenTalkObj1(const std::string& hint, float talkKeepTime) {
  if (talk1Text) talk1Text->text = hint;
  if (talk1Obj) talk1Obj->SetActive(true);
  talk1KeepTimeIndex = talkKeepTime;
}

void GamePanel::OpenTalkObj2(const std::string& hint, float talkKeepTime) {
  if (talk2Text) talk2Text->text = hint;
  if (talk2Obj) talk2Obj->SetActive(true);
  talk2KeepTimeIndex = talkKeepTime;
}

void GamePanel::CloseTalkObj1() {
  if (talk1Obj) talk1Obj->SetActive(false);
}

void GamePanel::CloseTalkObj2() {
  if (talk2Obj) talk2Obj->SetActive(false);
}

void GamePanel::TickTalks(float dt) {
  // The time is reduced only while positive, so the bubble is closed once, on the frame it runs
  // out, and an idle timer costs nothing.
  if (talk1KeepTimeIndex > 0 && (talk1KeepTimeIndex -= dt) <= 0) {
    talk1KeepTimeIndex = 0;
    CloseTalkObj1();
  }
  if (talk2KeepTimeIndex > 0 && (talk2KeepTimeIndex -= dt) <= 0) {
    talk2KeepTimeIndex = 0;
    CloseTalkObj2();
  }
}

void GamePanel::AddLuckyTime(float buffTime) {
  // Time adds up: a second advert during the buff extends what is left instead of restarting it.
  luckyBuffSurplusTime += buffTime;
  if (GameManager::instance) GameManager::instance->SetLuckyBuff(true);
}

void GamePanel::TickLuckyBuff(float dt) {
  if (luckyBuffSurplusTime <= 0) return;
  luckyBuffSurplusTime -= dt;
  // Rounded up, so 0.2 s left still reads 1 and 0 appears only when the buff ends. The text is
  // rewritten only when the whole second changes.
  const int seconds = static_cast<int>(std::ceil(luckyBuffSurplusTime));
  if (luckyBuffTimeText && seconds != luckyShownSeconds_) luckyBuffTimeText->text = std::to_string(seconds);
  luckyShownSeconds_ = seconds;
  if (luckyBuffSurplusTime <= 0) {
    luckyBuffSurplusTime = 0;
    if (GameManager::instance) GameManager::instance->SetLuckyBuff(false);
  }
}

// The overlay follows the game state's buff, whoever switched it.
void GamePanel::ShowLuckyBuff() {
  const bool on = GameManager::instance && GameManager::instance->luckyBuff();
  // Acts only on a change, so the overlay is not switched every frame.
  if (on == luckyShown_ || !luckyBuffFade) return;
  luckyBuffFade->SetActive(on);
  luckyShown_ = on;
}

// One layout pass places the row; after it the buttons keep their places.
engine::Co GamePanel::BuildCardButtons() {
  if (!cardList || !GameManager::instance) co_return;
  // Needed on every rebuild, because the previous run left the layout off. The old buttons below
  // are destroyed at once, as the loop relies on the child count falling with each one.
  if (cardListLayout_) cardListLayout_->SetEnabled(true);
  while (cardList->childCount() > 0) engine::DestroyImmediate(cardList->GetChild(cardList->childCount() - 1));
  for (CardType type : GameManager::instance->allCardType) {
    engine::GameObject* made = engine::Resources::Instantiate(CardBtn::kTemplate, cardList);
    if (CardBtn* btn = made ? made->GetComponent<CardBtn>() : nullptr) btn->InitCardBtn(type, *this);
  }
  co_await engine::NextFrame();
  if (cardListLayout_) cardListLayout_->SetEnabled(false);
}

void GamePanel::OpenTalk(int bubble, const std::string& hint, float keep) {
  if (bubble == 1) OpenTalkObj1(hint, keep);
  else OpenTalkObj2(hint, keep);
}

// The span only refers to its lines, so the table must outlive the coroutine; the tables used here
// are static or at namespace scope. The delay comes before a line, and the coroutine ends as the
// last line opens, not when it closes.
engine::Co GamePanel::Talk(int bubble, std::span<const TalkLine> lines) {
  for (const TalkLine& line : lines) {
    if (line.after > 0) co_await engine::WaitForSeconds(line.after);
    OpenTalk(bubble, line.text, line.keep);
  }
}

engine::Co GamePanel::OpeningTalk() {
  // Static, so the lines stay valid while the talk is suspended. The seller answers at 1 s and is
  // read until 3 s, overlapping the first bubble, which closes at 2 s.
  static constexpr TalkLine kSeller[] = {{1, "先付钱才能刮奖哈~！", 2}};
  OpenTalkObj1("选哪一张呢", 2);
  co_await Talk(2, kSeller);
}

void GamePanel::GameClear() {
  // Both talks run side by side, each on its own bubble; only the first one leads on to the result
  // panel.
  StartCoroutine(ClearTalk1());
  StartCoroutine(Talk(2, kClearTalk2));
}

// Each line waits for the one before it to have been read.
engine::Co GamePanel::ClearTalk1() {
  co_await Talk(1, kClearTalk1);
  // Talk returns when the last line opens at 3.2 s, so its own 1 s is waited out here and the
  // panel is requested at about 4.2 s.
  co_await engine::WaitForSeconds(kClearTalk1[std::size(kClearTalk1) - 1].keep);
  PanelManager::instance->OpenOverFade(PanelType::CardGameClearPanel);
}

void GamePanel::GameOver() { StartCoroutine(GameOverTalk()); }

engine::Co GamePanel::GameOverTalk() {
  OpenTalkObj1("啊~~~~~~~~", 2);
  // Half the time the cry stays up, so the fade begins while the bubble is still showing.
  co_await engine::WaitForSeconds(1);
  PanelManager::instance->OpenOverFade(PanelType::CardGameOverPanel);
}
