#include "ui/Button.h"

namespace engine::ui {
namespace {

std::function<void()>& Feedback() {
  static std::function<void()> feedback;
  return feedback;
}

}  // namespace

void Button::SetClickFeedback(std::function<void()> feedback) { Feedback() = std::move(feedback); }

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  if (Feedback()) Feedback()();
  onClick.Invoke();
}

}  // namespace engine::ui
