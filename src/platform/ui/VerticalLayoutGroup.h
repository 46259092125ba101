#pragma once
// Children one under another from the top, each at its own size.
#include "ui/LayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  void Layout(Vector2 groupSize) override;
};

}  // namespace engine::ui
