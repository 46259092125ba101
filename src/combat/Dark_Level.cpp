/*
 * Runs the extraction countdown: SetLeaveTarget chooses the display, SetonTarget starts or stops
 * the clock, and Update adds frame time until the level clears. A dead player's count stands
 * still.
 */
#include "combat/Dark_Level.h"

#include <cmath>
#include <string>

#include "combat/FillBar.h"
#include "combat/LeaveTarget.h"
#include "combat/Player.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "render/TextRenderer.h"

void Dark_Level::Start() {
  Level::Start();
  if (targetSlider) targetSlider->SetActive(false);
}

void Dark_Level::InitLevel() {
  SetonTarget(false);
  Level::InitLevel();
}

void Dark_Level::SetonTarget(bool value) {
  OnTarget = value;
  if (!value) onTargetTime = 0;
  if (targetSlider) targetSlider->SetActive(value);
  if (targetSliderValue) targetSliderValue->SetFillAmount(0);
  UpdateClearSlider();
}

// Call it before SetonTarget(true), which switches on whichever display is set here.
void Dark_Level::SetLeaveTarget(LeaveTarget& newTarget) {
  targetSlider = newTarget.targetSlider;
  targetSliderValue = newTarget.targetSliderValue;
  targetSliderText = newTarget.targetSliderText;
}

void Dark_Level::UpdateClearSlider() {
  if (targetSliderValue) targetSliderValue->SetFillAmount(needOnTargetTime > 0 ? onTargetTime / needOnTargetTime : 1);
  if (!targetSliderText) return;
  // The text changes once a second; rewriting it only then keeps the frame free of allocations.
  const int seconds = static_cast<int>(std::ceil(needOnTargetTime - onTargetTime));
  // The second test makes a newly chosen display get its text even when the number is the same.
  // Seconds round up: 5 - 3.2 leaves 1.8 and shows 2.
  if (seconds == shownSeconds_ && targetSliderText == shownText_) return;
  shownSeconds_ = seconds;
  shownText_ = targetSliderText;
  targetSliderText->text = "撤离倒计时:" + std::to_string(seconds) + "s";
}

void Dark_Level::Update() {
  if (OnTarget && m_player && m_player->nowState != CharacterState::死亡) {
    onTargetTime += engine::Time::deltaTime();
    UpdateClearSlider();
    if (onTargetTime >= needOnTargetTime) {
      onTargetTime = 0;
      // Stopping first keeps the next frame from clearing the level again.
      SetonTarget(false);
      LevelClear();
    }
  }
  Level::Update();
}
