#pragma once
// A quad drawn as one picture copy (SDL_RenderCopyEx): the part of the texture
// its fill shows, the pixel rectangle it goes to before turning, the point it
// turns about and the mirroring. Fills are cut at whole texels so the picture
// is never stretched. Radial fills cannot be drawn this way (see QuadMesh).
#include <optional>

#include "desktop/ViewMapping.h"
#include "render/DrawList.h"

namespace engine::desktop {

struct CopyPlan {
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // texels, top-left origin
  Vector2 dstPos, dstSize;                     // pixels, top-left, as if unturned
  Vector2 pivot;                               // pixels from dstPos: the quad's centre
  float angle = 0;                             // degrees clockwise on screen
  bool flipX = false, flipY = false;
};

class QuadCopy {
 public:
  // None when nothing shows. textureWidth/Height 0: a plain colour, cut anywhere.
  static std::optional<CopyPlan> Plan(const DrawQuad& q, const PixelMapping& mapping, int textureWidth,
                                      int textureHeight);
};

}  // namespace engine::desktop
