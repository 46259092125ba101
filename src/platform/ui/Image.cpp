/*
 * Decides whether an image draws sliced, keeps its fill amount between 0 and 1, and passes size
 * calls on to the object's rectangle.
 */
#include "ui/Image.h"

#include <cmath>

#include "ui/RectTransform.h"

namespace engine::ui {

bool Image::DrawsSliced() const {
  // A sprite with a border is sliced even without the Sliced type, unless the aspect is preserved.
  return sprite && sprite->border.any() && fillMethod == FillMethod::None &&
         (type == ImageType::Sliced || !preserveAspect);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void Image::SetNativeSize() {
  if (sprite) SetSize({static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

Vector2 Image::GetSize() { return rectTransform().size(); }

void Image::SetSize(Vector2 size) { rectTransform().SetSize(size); }

}  // namespace engine::ui
