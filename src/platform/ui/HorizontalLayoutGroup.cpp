/*
 * Arranges the children through the shared LayoutLine, passing on its own spacing.
 */
#include "ui/HorizontalLayoutGroup.h"

namespace engine::ui {

void HorizontalLayoutGroup::Layout(Vector2 groupSize) { LayoutLine(groupSize, spacing, false); }

}  // namespace engine::ui
