#pragma once
// Children in cells of one size, row by row from the upper-left corner.
#include "ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  // Flexible fits as many columns as the width allows.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns used for a layout of this width (at least one).
  int ColumnCount(float groupWidth) const;
  void Layout(Vector2 groupSize) override;
};

}  // namespace engine::ui
