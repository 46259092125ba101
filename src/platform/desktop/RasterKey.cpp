#include "desktop/RasterKey.h"

#include <algorithm>
#include <cmath>

#include "desktop/QuadTiles.h"

namespace engine::desktop {
namespace {

int Pixels(float v, bool roundUp) {
  const float n = roundUp ? std::ceil(v - 1e-3f) : std::round(v);
  return std::max(1, static_cast<int>(std::min(n, 1e6f)));
}

}  // namespace

RasterKey RasterKey::For(const DrawQuad& q, const PixelMapping& mapping) {
  if (!q.sprite || !q.sprite->vector) return {};
  const Vector2 scale{std::fabs(mapping.scale.x), std::fabs(mapping.scale.y)};
  const bool repeats = QuadTiles::Repeats(q);
  const bool sliced = q.sliced && q.sprite->border.any();
  Vector2 size;
  if (sliced) size = {static_cast<float>(q.sprite->width) * scale.x, static_cast<float>(q.sprite->height) * scale.y};
  else if (repeats) size = QuadTiles::Step(q, mapping);
  else size = {std::fabs(q.size.x) * scale.x, std::fabs(q.size.y) * scale.y};
  RasterKey key{Pixels(size.x, repeats), Pixels(size.y, repeats), false};
  // Fills are cut from the unmirrored picture, so only whole pictures come mirrored.
  key.mirrored = q.flipX && q.fill == FillMethod::None && !repeats && !sliced;
  return key;
}

}  // namespace engine::desktop
