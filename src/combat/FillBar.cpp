/*
 * Draws a bar by resizing one sprite and moving it so that its left end stays put.
 */
#include "combat/FillBar.h"

#include "engine/Transform.h"
#include "render/SpriteRenderer.h"

void FillBar::SetFillAmount(float amount) {
  amount_ = amount > 0 ? (amount < 1 ? amount : 1) : 0;
  if (!fill) return;
  fill->size = {width * amount_, height};
  // Width 1 at amount 0.25: 0.25 wide, centred at -0.375, left end still -0.5.
  fill->transform().SetLocalPosition({-width * (1 - amount_) / 2, 0, 0});
}

void FillBar::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
  if (fill) fill->sprite = std::move(sprite);
}
