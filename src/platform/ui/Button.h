#pragma once
// A clickable widget: its click runs the shared click feedback (the click
// sound, set once by the game) and then its listeners, unless it is not
// interactable. It shows its state on the image of its object: lightened while
// the mouse is over it, darker and a little smaller while held down.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/PointerHandlers.h"
#include "ui/UiEvent.h"

namespace engine::ui {

class Button : public Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  static constexpr Color kPressedTint{0.7f, 0.7f, 0.7f, 1};
  static constexpr float kHoverGlow = 0.2f;
  static constexpr float kPressedScale = 0.95f;

  UiEvent<> onClick;
  bool interactable = true;
  // Off where another component animates the button's scale while pressed
  // (the menus' swelling buttons): the tint still shows.
  bool scaleWhenPressed = true;

  // What a click does: the feedback, then onClick; nothing when not interactable.
  void Click();
  void OnPointerClick(const PointerEventData&) override { Click(); }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerEnter(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnDisable() override;

  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }

  // Runs before the listeners of every click of every button; none clears it.
  static void SetClickFeedback(std::function<void()> feedback);

 private:
  void Show();
  void Press(bool down);

  bool pressed_ = false;
  bool hovered_ = false;
  bool scaled_ = false;
  Vector3 restScale_;
};

}  // namespace engine::ui
