#pragma once
// The triangles of one quad in pixels: its fill (a cropped rectangle, or a
// fan for radial fills), mirrored, rotated about its centre and mapped from
// canvas or world units. Texture coordinates follow the corners, so a fill
// crops the picture rather than squeezing it.
#include <vector>

#include "desktop/ViewMapping.h"
#include "render/DrawList.h"

namespace engine::desktop {

struct MeshVertex {
  Vector2 position;  // pixels
  Vector2 uv;        // 0..1, v down
};

// Kept by the renderer and rebuilt for every quad: its buffers stay allocated.
class QuadMesh {
 public:
  // Replaces the mesh with q's; it is left empty when nothing of q shows
  // (fill amount 0, zero size).
  void Build(const DrawQuad& q, const PixelMapping& mapping);

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }  // three per triangle

 private:
  void AddRect(Vector2 min, Vector2 max);
  void AddRadial(const DrawQuad& q);

  std::vector<Vector2> local_;  // the unit square, y up
  std::vector<MeshVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine::desktop
