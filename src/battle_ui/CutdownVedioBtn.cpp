/*
 * Runs a countdown that ends in an offer. AnimPlay fills the ring and the timer, Update drains
 * both together, and the frame that takes the timer to zero or below calls Offer once. Init is the
 * way to cancel, and a click uses it too. Offer compares the stored date with the clock before it
 * opens anything.
 */
#include "battle_ui/CutdownVedioBtn.h"

#include <string>

#include "battle_ui/CtrlHintPanel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ui/Button.h"
#include "ui/Image.h"

void CutdownVedioBtn::Awake() {
  thisBtn = gameObject().GetComponent<engine::ui::Button>();
  if (engine::GameObject* ring = gameObject().FindChild("thisAnim")) thisAnim = ring->GetComponent<engine::ui::Image>();
  if (thisBtn) thisBtn->onClick.AddListener([this] { Init(); });
  const std::string stored = PrefKeys::CallMechBtn.GetText();
  if (const auto parsed = DateTime::Parse(stored)) {
    LastTime = *parsed;
  } else {
    engine::Log::Error("日期转换错误");
    // The year 1 lies before the clock's year, so an unreadable date never holds back the next
    // offer.
    LastTime = DateTime::MinValue();
  }
  if (thisAnim) thisAnim->gameObject().SetActive(false);
}

void CutdownVedioBtn::SetLastDate(const DateTime& value) {
  LastTime = value;
  PrefKeys::CallMechBtn.SetText(value.ToString());
}

void CutdownVedioBtn::AnimPlay() {
  // Calls during a running countdown change nothing, so repeated calls cannot keep pushing the
  // offer back.
  if (cutDownDefuseTime > 0) return;
  cutDownDefuseTime = cutDowmFullTime;
  if (thisAnim) {
    thisAnim->SetFillAmount(1);
    thisAnim->gameObject().SetActive(true);
  }
  playing = true;
}

void CutdownVedioBtn::Init() {
  if (thisAnim) thisAnim->gameObject().SetActive(false);
  cutDownDefuseTime = 0;
  playing = false;
}

void CutdownVedioBtn::AddBtnActon(std::function<void()> action) {
  if (thisBtn) thisBtn->onClick.AddListener(std::move(action));
}

void CutdownVedioBtn::Update() {
  if (cutDownDefuseTime <= 0) return;
  cutDownDefuseTime -= engine::Time::deltaTime();
  if (thisAnim) thisAnim->SetFillAmount(cutDowmFullTime > 0 ? cutDownDefuseTime / cutDowmFullTime : 0);
  if (cutDownDefuseTime > 0) return;
  if (thisAnim) thisAnim->gameObject().SetActive(false);
  Offer();
}

void CutdownVedioBtn::Offer() {
  const DateTime today = clock();
  // Each part on its own, as the offer has always been decided.
  if (LastTime.year >= today.year && LastTime.month >= today.month && LastTime.day >= today.day) return;
  // Saved before the panel opens and even without a panel, so the day is used up either way.
  SetLastDate(today);
  if (ctrlHintPanel) ctrlHintPanel->OpenPanel(CtrlHintType::CallMech);
}
