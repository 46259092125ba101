/*
 * Keeps the object's RectTransform in a Ref and fetches it again when that is empty.
 */
#include "ui/Graphic.h"

#include "engine/GameObject.h"
#include "ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() {
  if (RectTransform* rt = rect_.Get()) return *rt;
  RectTransform& rt = RectTransform::Ensure(gameObject());
  rect_ = &rt;
  return rt;
}

}  // namespace engine::ui
