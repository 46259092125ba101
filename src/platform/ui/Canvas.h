#pragma once
// The root of a UI tree: a 1920 x 1080 rectangle of canvas units with its
// origin at the bottom-left and y up, drawn over the world and scaled to the
// window by the back end. Every active canvas is drawn and takes pointers, in
// hierarchy order (a later canvas draws above an earlier one).
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/Letterbox.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
 public:
  static constexpr Vector2 kReferenceSize{1920, 1080};

  // The reference canvas fitted into a window of this many pixels.
  static Letterbox ScaleToWindow(int pixelWidth, int pixelHeight) {
    return Letterbox::Fit(kReferenceSize, pixelWidth, pixelHeight);
  }

  // Makes the object's rectangle the whole canvas.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RectTransform& rectTransform();
};

}  // namespace engine::ui
