#pragma once
// A clickable widget: its click runs the shared click feedback (the click
// sound, set once by the game) and then its listeners, unless it is not
// interactable.
#include <functional>

#include "engine/Component.h"
#include "ui/PointerHandlers.h"
#include "ui/UiEvent.h"

namespace engine::ui {

class Button : public Component, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  bool interactable = true;

  // What a click does: the feedback, then onClick; nothing when not interactable.
  void Click();
  void OnPointerClick(const PointerEventData&) override { Click(); }

  // Runs before the listeners of every click of every button; none clears it.
  static void SetClickFeedback(std::function<void()> feedback);
};

}  // namespace engine::ui
