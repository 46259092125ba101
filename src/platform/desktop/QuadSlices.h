#pragma once
// A nine-slice quad as up to nine picture copies: the corners at the size
// they have in the texture (1:1 when the texture was made at the quad's
// scale), the edges stretched along their side and the middle both ways. A
// quad too small for its corners shrinks them alike. Pixel edges are whole
// so that neighbouring pieces neither overlap nor leave a seam.
#include <array>
#include <optional>

#include "desktop/ViewMapping.h"
#include "render/DrawList.h"

namespace engine::desktop {

struct SlicePiece {
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // texels, top-left origin
  int dstX = 0, dstY = 0, dstW = 0, dstH = 0;  // pixels, top-left origin
};

struct SlicePlan {
  std::array<SlicePiece, 9> pieces;
  int count = 0;  // pieces in use, the empty ones left out
};

class QuadSlices {
 public:
  // Whether q is drawn in slices: a sliced, unturned, unmirrored, unfilled
  // quad whose sprite has a border.
  static bool Slices(const DrawQuad& q);
  // None when nothing shows.
  static std::optional<SlicePlan> Plan(const DrawQuad& q, const PixelMapping& mapping, int textureWidth,
                                       int textureHeight);
};

}  // namespace engine::desktop
