#pragma once
// Something the canvas draws (an image, a text): a colour with alpha, and
// whether pointers stop on it.
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/UiBehaviour.h"

namespace engine::ui {

class RectTransform;

class Graphic : public UiBehaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;  // takes pointer events

  // The object's rectangle, added on first use to an object made without one.
  RectTransform& rectTransform();

 private:
  Ref<RectTransform> rect_;
};

}  // namespace engine::ui
