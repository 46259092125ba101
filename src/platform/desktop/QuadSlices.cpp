/*
 * Cuts a bordered quad into picture copies by treating each axis on its own. Plan rounds the
 * quad's edges to whole pixels, Split divides both the texture and that pixel span into a low,
 * middle and high band, and each pair of row and column gives one piece. Plan does not repeat the
 * test made by Slices, so callers ask that first.
 */
#include "desktop/QuadSlices.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {
namespace {

// One axis: the three bands of the texture and of the output, as edges.
struct Bands {
  std::array<int, 4> src;
  std::array<int, 4> dst;
};

// low/high are the border's texels at each end of texels; the output runs
// from dstFrom to dstTo.
Bands Split(int texels, float lowUnits, float highUnits, float texelsPerUnit, int dstFrom, int dstTo) {
  // The low border is clamped first and the high one gets what is left, so the edges stay in
  // order: on 10 texels, borders of 7 and 6 become 7 and 3.
  int low = std::clamp(static_cast<int>(std::lround(lowUnits * texelsPerUnit)), 0, texels);
  int high = std::clamp(static_cast<int>(std::lround(highUnits * texelsPerUnit)), 0, texels - low);
  const int span = dstTo - dstFrom;
  int dstLow = low, dstHigh = high;
  // With low 10, high 30 and a span of 20 the corners get 5 and 15 pixels and the middle none.
  // Plan passes only positive spans, so the sum divided by is above zero.
  if (low + high > span) {
    // Too small for the corners: they share what there is, in their proportion.
    dstLow = static_cast<int>(std::lround(static_cast<float>(span) * static_cast<float>(low) /
                                          static_cast<float>(low + high)));
    dstHigh = span - dstLow;
  }
  return {{0, low, texels - high, texels}, {dstFrom, dstFrom + dstLow, dstTo - dstHigh, dstTo}};
}

}  // namespace

bool QuadSlices::Slices(const DrawQuad& q) {
  return q.sliced && q.sprite && q.sprite->border.any() && q.rotationDeg == 0 && !q.flipX && !q.flipY &&
         q.fill == FillMethod::None && !q.mask && !(q.tile.x > 0 && q.tile.y > 0);
}

std::optional<SlicePlan> QuadSlices::Plan(const DrawQuad& q, const PixelMapping& mapping, int textureWidth,
                                          int textureHeight) {
  if (!q.sprite || q.sprite->width <= 0 || q.sprite->height <= 0 || textureWidth <= 0 || textureHeight <= 0)
    return std::nullopt;
  const Vector2 centre = mapping.Map(q.center);
  const Vector2 half{std::fabs(q.size.x * mapping.scale.x) / 2, std::fabs(q.size.y * mapping.scale.y) / 2};
  const int left = static_cast<int>(std::lround(centre.x - half.x)), right = static_cast<int>(std::lround(centre.x + half.x));
  const int top = static_cast<int>(std::lround(centre.y - half.y)), bottom = static_cast<int>(std::lround(centre.y + half.y));
  if (right <= left || bottom <= top) return std::nullopt;
  const SpriteBorder& b = q.sprite->border;
  // Borders are in the sprite's own units: with a sprite 64 wide in a texture of 128 texels, a
  // border of 8 covers 16.
  const Bands x = Split(textureWidth, b.left, b.right,
                        static_cast<float>(textureWidth) / static_cast<float>(q.sprite->width), left, right);
  const Bands y = Split(textureHeight, b.top, b.bottom,
                        static_cast<float>(textureHeight) / static_cast<float>(q.sprite->height), top, bottom);
  SlicePlan plan;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const SlicePiece p{x.src[column], y.src[row], x.src[column + 1] - x.src[column], y.src[row + 1] - y.src[row],
                         x.dst[column], y.dst[row], x.dst[column + 1] - x.dst[column], y.dst[row + 1] - y.dst[row]};
      // A side without a border gives an empty band, which is left out here.
      if (p.srcW > 0 && p.srcH > 0 && p.dstW > 0 && p.dstH > 0) plan.pieces[plan.count++] = p;
    }
  }
  return plan;
}

}  // namespace engine::desktop
