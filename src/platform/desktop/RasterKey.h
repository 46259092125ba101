#pragma once
// Which raster of a vector picture a quad is drawn from: its pixel size, its
// mirroring and, for a turned quad, its turn in whole steps. A PNG has one
// texture whatever the size, under the zero key.
#include "desktop/ViewMapping.h"
#include "render/DrawList.h"

namespace engine::desktop {

struct RasterKey {
  // Turns are drawn in steps of 3 degrees: a turned picture is copied from a
  // raster made turned, which SDL's software renderer copies without a
  // scratch picture, far quicker than turning it.
  static constexpr int kTurnSteps = 120;

  int width = 0, height = 0;  // pixels, before turning
  bool mirrored = false;      // left to right
  bool turned = false;        // made turned (and mirrored either way) as the quad is
  int turn = 0;               // clockwise on screen, in steps
  bool mirroredY = false;     // upside down, for a turned one
  bool operator==(const RasterKey&) const = default;
  float turnDeg() const { return static_cast<float>(turn) * 360.0f / kTurnSteps; }

  // The raster q is drawn from on mapping: a vector picture at the whole pixels
  // it covers (a sliced one at its own size times the mapping's scale, so that
  // its corners copy 1:1; a repeating one at one copy, rounded up so that
  // copies leave no gap), mirrored where a plain copy would flip it, turned
  // where it is turned, unless it fills; the zero key for a PNG or a plain colour.
  static RasterKey For(const DrawQuad& q, const PixelMapping& mapping);
  // Whether a quad drawn from key copies the picture pre-mirrored instead of flipping it.
  static bool DrawsMirrored(const DrawQuad& q, const RasterKey& key) { return key.mirrored && q.flipX; }
};

}  // namespace engine::desktop
