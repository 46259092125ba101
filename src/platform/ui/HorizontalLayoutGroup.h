#pragma once
// Children side by side from left to right, each at its own size.
#include "ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  void Layout(Vector2 groupSize) override;
};

}  // namespace engine::ui
