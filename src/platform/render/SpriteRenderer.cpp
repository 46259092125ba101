/*
 * Keeps the renderer in the world's draw pass while it is enabled and works out its drawn size.
 */
#include "render/SpriteRenderer.h"

#include "engine/World.h"
#include "render/WorldDrawPass.h"

namespace engine {

Vector2 SpriteRenderer::DrawnSize() const {
  // One positive axis is enough to override the sprite's size. Otherwise 64 by 32 pixels at 32 per
  // unit give 2 by 1.
  if (size.x > 0 || size.y > 0) return size;
  if (!sprite || pixelsPerUnit <= 0) return {};
  return Vector2(static_cast<float>(sprite->width), static_cast<float>(sprite->height)) / pixelsPerUnit;
}

void SpriteRenderer::OnEnable() { World::Current().GetOrCreateSystem<WorldDrawPass>().Add(*this); }

void SpriteRenderer::OnDisable() { World::Current().GetOrCreateSystem<WorldDrawPass>().Remove(*this); }

}  // namespace engine
