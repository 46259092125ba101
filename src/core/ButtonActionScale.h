#pragma once
// Makes a pressed button swell to 1.2 and shrink back to 1 (absolute scales),
// and optionally brings it in front of its siblings while held.
#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Tween.h"
#include "ui/PointerHandlers.h"

class ButtonActionScale : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerExitHandler {
 public:
  engine::Vector3 originalScale;
  float downScale = 1.2f;     // kept for the scene; the animations use their own values
  float animDuration = 0.1f;  // kept for the scene; not read
  bool needOver = false;

  bool isDown() const { return IsDown; }
  void SetIsDown(bool down);

  void Awake() override;
  void OnEnable() override;
  void OnPointerDown(const engine::ui::PointerEventData& e) override;
  void OnPointerUp(const engine::ui::PointerEventData& e) override;
  void OnPointerEnter(const engine::ui::PointerEventData& e) override;
  void OnPointerExit(const engine::ui::PointerEventData& e) override;

 private:
  void ScaleTo(float scale);

  bool IsDown = false;
  engine::Tween nowTweener;
};
