#pragma once
// A bar drawn in the world (HP over a fighter, extraction progress): a fill
// sprite that shrinks towards its left end as the amount falls.
#include <memory>

#include "engine/Component.h"
#include "resources/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class FillBar : public engine::Component {
 public:
  engine::SpriteRenderer* fill = nullptr;  // set on the template
  float width = 1;                         // world units at amount 1
  float height = 0.2f;                     // world units: a fifth of a dog, readable at 1280 x 720

  float fillAmount() const { return amount_; }
  // Clamped to 0 ... 1; a NaN reads as 0.
  void SetFillAmount(float amount);
  void SetSprite(std::shared_ptr<const engine::Sprite> sprite);

 private:
  float amount_ = 1;
};
