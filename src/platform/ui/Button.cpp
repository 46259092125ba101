/*
 * Turns pointer events into a click and a visible state. The pointer handlers change the pressed
 * and hovered flags, and Show derives the image's tint and glow from them after each change.
 * Clicks take their own path, through the shared feedback to onClick.
 */
#include "ui/Button.h"

#include "engine/GameObject.h"
#include "ui/Image.h"

namespace engine::ui {
namespace {

std::function<void()>& Feedback() {
  static std::function<void()> feedback;
  return feedback;
}

// The mouse hovers; fingers and the driver only press.
constexpr int kMousePointer = 0;

}  // namespace

void Button::SetClickFeedback(std::function<void()> feedback) { Feedback() = std::move(feedback); }

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  if (Feedback()) Feedback()();
  onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (interactable) Press(true);
}

// Not gated on interactable, so a button switched off while held still gets its scale back.
void Button::OnPointerUp(const PointerEventData&) { Press(false); }

void Button::OnPointerEnter(const PointerEventData& e) {
  if (e.pointerId != kMousePointer) return;
  hovered_ = true;
  Show();
}

void Button::OnPointerExit(const PointerEventData& e) {
  if (e.pointerId != kMousePointer) return;
  hovered_ = false;
  Show();
}

void Button::OnDisable() {
  hovered_ = false;
  Press(false);
}

void Button::Press(bool down) {
  pressed_ = down;
  // The scale it had before the press comes back, whatever the press did to it.
  if (down && scaleWhenPressed && !scaled_) {
    // Saved only while unscaled: a second down without an up would otherwise store the shrunken
    // 0.95 as the rest scale.
    restScale_ = transform().localScale();
    transform().SetLocalScale(restScale_ * kPressedScale);
    scaled_ = true;
  } else if (!down && scaled_) {
    transform().SetLocalScale(restScale_);
    scaled_ = false;
  }
  Show();
}

void Button::Show() {
  Image* image = gameObject().GetComponent<Image>();
  if (!image) return;
  image->stateTint = pressed_ ? kPressedTint : Color::White();
  image->glow = hovered_ && !pressed_ && interactable ? kHoverGlow : 0;
}

}  // namespace engine::ui
