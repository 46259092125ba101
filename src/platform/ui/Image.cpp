#include "ui/Image.h"

#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void Image::SetNativeSize() {
  if (sprite) size = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

}  // namespace engine::ui
