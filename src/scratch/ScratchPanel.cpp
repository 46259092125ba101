/*
 * Takes one card from offer to payout or discard. OpenPanel creates and deals the card, Buy
 * switches to scratching once it is paid for, and Update watches the progress until CheckComplete
 * reveals the result. A winning card then leaves through Exchange, which pays the prize, and a
 * losing one through Discard, which may end the game. nowShowCard is the card in play, null when
 * there is none, and closing_ blocks further buying, exchanging and discarding from the moment a
 * close begins until the next OpenPanel.
 */
#include "scratch/ScratchPanel.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/SafeMath.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "input/Input.h"
#include "resources/Resources.h"
#include "scratch/CardBase.h"
#include "scratch/GamePanel.h"
#include "tween/Tweens.h"
#include "ui/Binder.h"
#include "ui/Button.h"
#include "ui/Text.h"

using engine::ui::Button;

namespace {
constexpr float kGrowSeconds = 0.2f, kSettleSeconds = 0.05f;
constexpr float kOvershoot = 1.1f;  // the card pops a little past its size
}  // namespace

void ScratchPanel::Awake() {
  Bind();
  Listen();
  if (clickFade) clickFade->SetActive(false);
}

void ScratchPanel::Bind() {
  engine::ui::Binder b(&gameObject(), "ui/CardGamePanel#ScratchPanel");
  buyBtns = b.Get<engine::GameObject>("buyBtns");
  exchangeBtns = b.Get<engine::GameObject>("exchangeBtns");
  buyBtn = b.Get<Button>("buyBtns/buyBtn");
  cancelBtn = b.Get<Button>("buyBtns/cancelBtn");
  exchangeBtn = b.Get<Button>("exchangeBtns/exchangeBtn");
  discardBtn = b.Get<Button>("exchangeBtns/discardBtn");
  cardInsT = b.Get<engine::GameObject>("cardInsT");
  fadeHintObj = b.Get<engine::GameObject>("fadeHintObj");
  hintObj = b.Get<engine::GameObject>("hintObj");
  hintText = b.Get<engine::ui::Text>("hintObj/hintText");
  clickFade = b.Get<engine::GameObject>("clickFade");
}

void ScratchPanel::Listen() {
  if (buyBtn) buyBtn->onClick.AddListener([this] { Buy(); });
  if (cancelBtn) cancelBtn->onClick.AddListener([this] { Close(); });
  if (exchangeBtn) exchangeBtn->onClick.AddListener([this] { Exchange(); });
  if (discardBtn) discardBtn->onClick.AddListener([this] { Discard(); });
}

// The game is looked up on the parent object and may be null. Exchange then does nothing, and
// Discard closes the card without a game over.
GamePanel* ScratchPanel::game() const {
  engine::GameObject* p = gameObject().parent();
  return p ? p->GetComponent<GamePanel>() : nullptr;
}

void ScratchPanel::Update() {
  // Zero means no hint is being timed, so the countdown stops there and the hint is closed once,
  // not on every later frame.
  if (hintTimeIndex > 0 && (hintTimeIndex -= engine::Time::deltaTime()) <= 0) {
    hintTimeIndex = 0;
    CloseHintObj();
  }
  CheckComplete();
  // Back before paying puts the card away for nothing; a paid card is finished first.
  if (engine::Input::TakeKeyPress("back") && nowShowCard && !nowShowCard->paid() && cancelBtn) cancelBtn->Click();
}

void ScratchPanel::CheckComplete() {
  // Progress must exceed supRatio; reaching it exactly is not enough. The complete flag keeps a
  // finished card from being completed again on the next frame.
  if (!nowShowCard || nowShowCard->complete || !(nowShowCard->progress() > nowShowCard->supRatio)) return;
  nowShowCard->ScratchComplete();
  ChangeToExchangeMode();
}

void ScratchPanel::OpenPanel(CardType openType) {
  gameObject().SetActive(true);
  closing_ = false;
  InitPanel();
  // A card left from an earlier opening is destroyed before its successor is created under the
  // same parent.
  if (nowShowCard) engine::DestroyImmediate(&nowShowCard->gameObject());
  nowShowCard = nullptr;
  const std::string path = kCardTemplates + std::string(CardTypeName(openType));
  engine::GameObject* made = engine::Resources::Instantiate(path, cardInsT);
  nowShowCard = made ? made->GetComponent<CardBase>() : nullptr;
  // Covers both a template that can't be created and one without a CardBase; the panel is hidden
  // again instead of staying open without a card.
  if (!nowShowCard) {
    engine::Log::Error("类型错误");
    ClosePanel();
    return;
  }
  nowShowCard->gamePanel = game();
  nowShowCard->InitCard();
  if (fadeHintObj) fadeHintObj->SetActive(true);
  StartCoroutine(OpenAnim());
  if (GameManager::instance) GameManager::instance->ChangeState(6);
}

void ScratchPanel::InitPanel() {
  if (buyBtns) buyBtns->SetActive(true);
  if (exchangeBtns) exchangeBtns->SetActive(false);
  CloseHintObj();
}

void ScratchPanel::ChangeToScratchMode() {
  if (buyBtns) buyBtns->SetActive(false);
  if (fadeHintObj) fadeHintObj->SetActive(false);
}

void ScratchPanel::ChangeToExchangeMode() {
  if (!nowShowCard) return;
  const bool wins = nowShowCard->Wins();
  if (exchangeBtns) exchangeBtns->SetActive(true);
  // Just one of the two buttons is shown: exchange for a win, discard for a loss.
  if (exchangeBtn) exchangeBtn->gameObject().SetActive(wins);
  if (discardBtn) discardBtn->gameObject().SetActive(!wins);
  if (!wins && game() && game()->surplusMoney() == 0) OpenHintObj("完了！");
}

void ScratchPanel::OpenHintObj(const std::string& hint) {
  if (hintText) hintText->text = hint;
  if (hintObj) hintObj->SetActive(true);
  hintTimeIndex = hintKeepTime;
}

void ScratchPanel::CloseHintObj() {
  if (hintObj) hintObj->SetActive(false);
}

void ScratchPanel::ClosePanel() {
  if (nowShowCard) engine::DestroyImmediate(&nowShowCard->gameObject());
  // Clearing the pointer matters because Update and the button handlers test it before touching
  // the card.
  nowShowCard = nullptr;
  gameObject().SetActive(false);
}

void ScratchPanel::Buy() {
  if (!nowShowCard || closing_) return;
  // The card decides whether it can be paid for and runs one of these callbacks: the first starts
  // scratching, the second leaves the buy buttons up and shows a hint.
  nowShowCard->TryToBuyTheCard(
      [this] {
        ChangeToScratchMode();
        if (game() && game()->surplusMoney() == 0) OpenHintObj("上帝保佑！");
        engine::Log::Info("开启刮卡功能");
      },
      [this] { OpenHintObj("币不够啊"); });
}

void ScratchPanel::Close() {
  // Set before the animation starts, because the card lives on until the wait ends. Without it, a
  // second click on exchange in that time would pay the prize again.
  closing_ = true;
  StartCoroutine(CloseAnim());
}

void ScratchPanel::Exchange() {
  GamePanel* g = game();
  if (!nowShowCard || !nowShowCard->complete || !g || closing_) return;
  // SetSurplusMoney takes the new balance, not the change: 500 with a prize of 3000 passes 3500.
  g->SetSurplusMoney(SaturatingAdd(g->surplusMoney(), nowShowCard->rewardMoney));
  if (AudioManager::instance) AudioManager::instance->PlaySoundByType(SE_Type::加钱音效, false);
  Close();
}

void ScratchPanel::Discard() {
  if (!nowShowCard || !nowShowCard->complete || closing_) return;
  GamePanel* g = game();
  const int balance = g ? g->surplusMoney() : 0;
  Close();
  // A balance of 0 ends the game here and not at purchase, since the last card bought may still
  // win and go through Exchange instead.
  if (g && balance <= 0) g->GameOver();
}

engine::Co ScratchPanel::OpenAnim() {
  scaleTween_.Kill();
  engine::Transform& t = gameObject().transform();
  // Full size comes first because the button positions are copied in world space from anchors on
  // the card. At zero scale those anchors would collapse onto the panel's origin, so the scale
  // drops to 0 only after the copying.
  t.SetLocalScale({1, 1, 1});
  if (nowShowCard && nowShowCard->buyBtnsT && buyBtns)
    buyBtns->transform().SetPosition(nowShowCard->buyBtnsT->transform().position());
  if (nowShowCard && nowShowCard->exchangeBtnsT && exchangeBtns)
    exchangeBtns->transform().SetPosition(nowShowCard->exchangeBtnsT->transform().position());
  t.SetLocalScale({0, 0, 1});
  if (clickFade) clickFade->SetActive(true);
  scaleTween_ = engine::tween::DOScale(t, kOvershoot, kGrowSeconds);
  // The wait matches the first tween, so the settling from 1.1 back to 1 starts when the growth
  // ends, 0.2 s in.
  co_await engine::WaitForSeconds(kGrowSeconds);
  scaleTween_ = engine::tween::DOScale(t, 1, kSettleSeconds);
  if (clickFade) clickFade->SetActive(false);
}

engine::Co ScratchPanel::CloseAnim() {
  // An opening tween may still be running; stopping it keeps two tweens from writing the same
  // scale.
  scaleTween_.Kill();
  engine::Transform& t = gameObject().transform();
  scaleTween_ = engine::tween::DOScale(t, kOvershoot, kSettleSeconds);
  if (clickFade) clickFade->SetActive(true);
  co_await engine::WaitForSeconds(kSettleSeconds);
  scaleTween_ = engine::tween::DOScale(t, 0, kGrowSeconds);
  if (clickFade) clickFade->SetActive(false);
  ClosePanel();
}
