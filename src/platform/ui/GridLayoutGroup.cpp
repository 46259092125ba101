/*
 * Places children in equal cells, row by row, after aligning the whole block of cells within the
 * padded area.
 */
#include "ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int GridLayoutGroup::ColumnCount(float groupWidth) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  const float inner = groupWidth - padding.left - padding.right;
  const float step = cellSize.x + spacing.x;
  // The last column needs no spacing after it, so one is added before dividing: 320 wide with
  // cells of 100 and spacing of 10 gives 330 / 110 = 3.
  return step > 0 ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step))) : 1;
}

void GridLayoutGroup::Layout(Vector2 groupSize) {
  const int count = static_cast<int>(ChildCount());
  if (count == 0) return;
  const int columns = ColumnCount(groupSize.x);
  // Fewer children than columns make a narrower block, so alignment works on the cells in use.
  const int usedColumns = std::min(columns, count);
  // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Vector2 block{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                      rows * cellSize.y + (rows - 1) * spacing.y};
  const Vector2 align = AlignmentFactors(childAlignment);
  const Vector2 inner = InnerSize(groupSize);
  const Vector2 start{padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y};
  int i = 0;
  ForEachChild([&](RectTransform& child) {
    const Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
    Place(child, {start.x + cell.x * (cellSize.x + spacing.x), start.y + cell.y * (cellSize.y + spacing.y)}, cellSize);
    ++i;
  });
}

}  // namespace engine::ui
