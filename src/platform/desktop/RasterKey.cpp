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
  RasterKey key;
  key.width = Pixels(size.x, repeats);
  key.height = Pixels(size.y, repeats);
  // Fills are cut from the unmirrored, upright picture, so only whole pictures come mirrored or turned.
  const bool whole = q.fill == FillMethod::None && !repeats && !sliced;
  key.mirrored = q.flipX && whole;
  if (whole && q.rotationDeg != 0) {
    key.turned = true;
    // The game turns counter-clockwise with y up: clockwise on screen is the other way.
    const int steps = static_cast<int>(std::lround(-q.rotationDeg * kTurnSteps / 360.0f)) % kTurnSteps;
    key.turn = steps < 0 ? steps + kTurnSteps : steps;
    key.mirroredY = q.flipY;
  }
  return key;
}

}  // namespace engine::desktop
