#pragma once
// A picture on the UI: which sprite, tinted by which colour, how much of it is
// filled (bars, cooldown rings). Only data; the renderer reads it.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "resources/Sprite.h"

namespace engine::ui {

class Image : public Component {
 public:
  std::shared_ptr<const Sprite> sprite;  // none: the image shows nothing
  Color color = Color::White();
  bool preserveAspect = false;
  bool raycastTarget = true;  // takes pointer events
  Vector2 size{100, 100};     // in canvas units

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0 ... 1; a NaN reads as 0.
  void SetFillAmount(float amount);
  // Makes size the sprite's pixel size; without a sprite nothing changes.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

}  // namespace engine::ui
