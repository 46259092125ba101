#pragma once
// The scratching sound: loops while a finger rubs the cover of a paid card and
// stops when it lifts or leaves. A disabled one reacts to nothing.
#include "engine/Component.h"
#include "ui/PointerHandlers.h"

namespace engine {
class AudioSource;
}

class CardOverImage : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler {
 public:
  engine::AudioSource* thisSource = nullptr;
  bool mouseDown = false;  // the pointer that pressed on the cover is still held

  void AddSource();
  void StopSound();
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(const engine::ui::PointerEventData& e) override;
  void OnPointerUp(const engine::ui::PointerEventData& e) override;
  void OnPointerEnter(const engine::ui::PointerEventData& e) override;
  void OnPointerExit(const engine::ui::PointerEventData& e) override;

 private:
  void StartSound();
  int pointer_ = 0;
};
