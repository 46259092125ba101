/*
 * Leaves placing the children to LayoutLine, passing this group's spacing.
 */
#include "ui/VerticalLayoutGroup.h"

namespace engine::ui {

void VerticalLayoutGroup::Layout(Vector2 groupSize) { LayoutLine(groupSize, spacing, true); }

}  // namespace engine::ui
