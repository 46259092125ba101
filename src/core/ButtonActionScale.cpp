/*
 * Animates a button's scale from its pointer events: a press swells it, a release shrinks it.
 * While it is held, leaving and re-entering the button shrinks and swells it again. IsDown carries
 * the press between events, and ScaleTo replaces the running tween each time.
 */
#include "core/ButtonActionScale.h"

#include "engine/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Button.h"

namespace {
constexpr float kPressedScale = 1.2f;
constexpr float kRestScale = 1.0f;
constexpr float kScaleTime = 0.2f;
}  // namespace

void ButtonActionScale::Awake() {
  originalScale = transform().localScale();
  // The swell is this button's press: the button's own shrink would fight it.
  if (auto* button = gameObject().GetComponent<engine::ui::Button>()) button->scaleWhenPressed = false;
}

// Puts back the size recorded in Awake and forgets the press, so a button hidden while held does
// not reappear as held.
void ButtonActionScale::OnEnable() {
  transform().SetLocalScale(originalScale);
  IsDown = false;
}

void ButtonActionScale::SetIsDown(bool down) {
  // Only a real change goes on, so repeated calls do not reorder the siblings again.
  if (IsDown == down) return;
  IsDown = down;
  if (down && needOver) gameObject().SetAsLastSibling();
}

void ButtonActionScale::ScaleTo(float scale) {
  nowTweener.Kill();  // stops where it stands, not completed
  nowTweener = engine::tween::DOScale(transform(), scale, kScaleTime);
}

void ButtonActionScale::OnPointerDown(const engine::ui::PointerEventData&) {
  ScaleTo(kPressedScale);
  SetIsDown(true);
}

void ButtonActionScale::OnPointerEnter(const engine::ui::PointerEventData&) {
  // Merely hovering does nothing; this matters when a held pointer slides off the button and back.
  if (IsDown) ScaleTo(kPressedScale);
}

void ButtonActionScale::OnPointerExit(const engine::ui::PointerEventData&) {
  if (IsDown) ScaleTo(kRestScale);
}

void ButtonActionScale::OnPointerUp(const engine::ui::PointerEventData&) {
  ScaleTo(kRestScale);
  SetIsDown(false);
}
