#pragma once
// Which raster of a vector picture a quad is drawn from: its pixel size and
// whether it is mirrored left to right. A PNG has one texture whatever the
// size, under the zero key.
#include "desktop/ViewMapping.h"
#include "render/DrawList.h"

namespace engine::desktop {

struct RasterKey {
  int width = 0, height = 0;  // pixels
  bool mirrored = false;
  bool operator==(const RasterKey&) const = default;

  // The raster q is drawn from on mapping: a vector picture at the whole pixels
  // it covers (a sliced one at its own size times the mapping's scale, so that
  // its corners copy 1:1; a repeating one at one copy, rounded up so that
  // copies leave no gap), mirrored where a plain copy would flip it; the zero
  // key for a PNG or a plain colour.
  static RasterKey For(const DrawQuad& q, const PixelMapping& mapping);
  // Whether a quad drawn from key copies the picture pre-mirrored instead of flipping it.
  static bool DrawsMirrored(const DrawQuad& q, const RasterKey& key) { return key.mirrored && q.flipX; }
};

}  // namespace engine::desktop
