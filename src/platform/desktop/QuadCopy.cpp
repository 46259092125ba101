#include "desktop/QuadCopy.h"

#include <cmath>

namespace engine::desktop {
namespace {

// The shown part of the unit square (y up) along one axis: [from, to].
struct Span {
  float from = 0, to = 1;
};

// A fill of amount from the low end (origin 0) or the high end, cut at whole
// texels when the axis has any.
Span Cut(float amount, bool fromHigh, int texels) {
  float shown = Clamp01(amount);
  if (texels > 0) shown = std::round(shown * static_cast<float>(texels)) / static_cast<float>(texels);
  return fromHigh ? Span{1 - shown, 1} : Span{0, shown};
}

}  // namespace

std::optional<CopyPlan> QuadCopy::Plan(const DrawQuad& q, const PixelMapping& mapping, int textureWidth,
                                       int textureHeight) {
  Span x, y;
  const bool filled = q.fill != FillMethod::None;
  if (filled && !(q.fillAmount > 0)) return std::nullopt;
  if (q.fill == FillMethod::Horizontal) x = Cut(q.fillAmount, q.fillOrigin == 1, textureWidth);
  if (q.fill == FillMethod::Vertical) y = Cut(q.fillAmount, q.fillOrigin == 1, textureHeight);
  if (x.to <= x.from || y.to <= y.from || q.size.x == 0 || q.size.y == 0) return std::nullopt;

  CopyPlan plan;
  const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  plan.srcX = static_cast<int>(std::lround(x.from * w));
  plan.srcW = static_cast<int>(std::lround(x.to * w)) - plan.srcX;
  plan.srcY = static_cast<int>(std::lround((1 - y.to) * h));  // texture rows run down
  plan.srcH = static_cast<int>(std::lround((1 - y.from) * h)) - plan.srcY;
  // Mirroring moves the shown part to the other side with its picture.
  if (q.flipX) x = {1 - x.to, 1 - x.from};
  if (q.flipY) y = {1 - y.to, 1 - y.from};
  const Vector2 centre = mapping.Map(q.center);
  const Vector2 full{std::fabs(q.size.x * mapping.scale.x), std::fabs(q.size.y * mapping.scale.y)};
  plan.dstPos = {centre.x + (x.from - 0.5f) * full.x, centre.y + (0.5f - y.to) * full.y};
  plan.dstSize = {(x.to - x.from) * full.x, (y.to - y.from) * full.y};
  plan.pivot = centre - plan.dstPos;
  plan.angle = -q.rotationDeg;  // the game turns counter-clockwise, SDL clockwise
  plan.flipX = q.flipX;
  plan.flipY = q.flipY;
  return plan;
}

}  // namespace engine::desktop
