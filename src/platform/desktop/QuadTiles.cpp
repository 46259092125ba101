/*
 * Lays a repeating quad out as a grid of equal copies and finds those that touch the output. Step
 * divides the quad's pixel size by a whole number of copies; Plan places the grid around the
 * mapped centre and trims each axis to an index range.
 */
#include "desktop/QuadTiles.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

int CopiesAlong(float size, float tile) { return std::max(1, static_cast<int>(std::lround(size / tile))); }

// The copies of one axis that overlap [0, extent): [first, end).
void Visible(float origin, float step, int count, float extent, int& first, int& end) {
  // With origin -25, step 10, count 8 and extent 30, first is floor(2.5) = 2 and end is ceil(5.5)
  // = 6.
  first = std::clamp(static_cast<int>(std::floor(-origin / step)), 0, count);
  end = std::clamp(static_cast<int>(std::ceil((extent - origin) / step)), 0, count);
}

}  // namespace

Vector2 QuadTiles::Step(const DrawQuad& q, const PixelMapping& mapping) {
  return {std::fabs(q.size.x * mapping.scale.x) / static_cast<float>(CopiesAlong(q.size.x, q.tile.x)),
          std::fabs(q.size.y * mapping.scale.y) / static_cast<float>(CopiesAlong(q.size.y, q.tile.y))};
}

std::optional<TilePlan> QuadTiles::Plan(const DrawQuad& q, const PixelMapping& mapping, Vector2 output) {
  if (!Repeats(q) || q.size.x <= 0 || q.size.y <= 0) return std::nullopt;
  TilePlan plan;
  plan.countX = CopiesAlong(q.size.x, q.tile.x);
  plan.countY = CopiesAlong(q.size.y, q.tile.y);
  const Vector2 full{std::fabs(q.size.x * mapping.scale.x), std::fabs(q.size.y * mapping.scale.y)};
  plan.step = Step(q, mapping);
  // A zero scale gives a zero step, which Visible would divide by.
  if (plan.step.x <= 0 || plan.step.y <= 0) return std::nullopt;
  plan.origin = mapping.Map(q.center) - full * 0.5f;
  Visible(plan.origin.x, plan.step.x, plan.countX, output.x, plan.firstX, plan.endX);
  Visible(plan.origin.y, plan.step.y, plan.countY, output.y, plan.firstY, plan.endY);
  if (plan.firstX >= plan.endX || plan.firstY >= plan.endY) return std::nullopt;
  return plan;
}

}  // namespace engine::desktop
