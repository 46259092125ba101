/*
 * Turns a scratch mask and its cover picture into one streaming texture that the mask itself
 * holds. Get takes the mask's pending changes, then either builds a slot, filling the texture
 * whole, or rewrites just the changed rectangle. The slot keeps the cover's pixels in memory, so
 * later strokes need no decoding. As a slot may outlive the renderer, it carries its owner's id
 * and a shared alive flag.
 */
#include "desktop/ScratchTextures.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "desktop/SpriteTextures.h"
#include "engine/Log.h"

namespace engine::desktop {
namespace {

// Counting from 1 keeps a slot's default owner, 0, from matching a real id.
uint64_t g_nextId = 1;

// The cover picture at the mask's size (an SVG rasterised at it), as RGBA
// bytes; opaque white without one.
std::vector<uint8_t> CoverPixels(const Sprite* picture, int w, int h) {
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
  RasterKey size;
  size.width = w;
  size.height = h;
  SDL_Surface* loaded = picture ? SpriteTextures::Decode(*picture, size) : nullptr;
  if (picture && !loaded) Log::Error("scratch cover " + picture->file + " cannot be read: " + SDL_GetError());
  if (!loaded) return pixels;
  // Wraps the vector's memory without copying it, so the blit below lands in pixels and freeing
  // target leaves them intact.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  if (target && rgba) {
    // Without this the picture's see-through parts would mix with the white fill instead of
    // replacing it, alpha included.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(rgba, nullptr, target, nullptr);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(target);
  SDL_FreeSurface(loaded);
  return pixels;
}

}  // namespace

struct ScratchTextures::Slot {
  SDL_Texture* texture = nullptr;
  uint64_t owner = 0;
  std::shared_ptr<bool> ownerAlive;
  std::vector<uint8_t> cover;  // RGBA of the whole picture, alpha as drawn where covered
  // SDL destroys a renderer's textures along with it, so once the owner is gone the pointer may
  // dangle and is left alone.
  ~Slot() {
    if (texture && *ownerAlive) SDL_DestroyTexture(texture);
  }
};

ScratchTextures::ScratchTextures(SDL_Renderer* renderer) : renderer_(renderer), id_(g_nextId++) {}

ScratchTextures::~ScratchTextures() { *alive_ = false; }

SDL_Texture* ScratchTextures::Get(ui::ScratchMask& mask, const Sprite* picture) {
  // The mask's changes are taken by the one renderer that draws it.
  const ui::ScratchMask::Region changed = mask.TakeChanged();
  auto* slot = static_cast<Slot*>(mask.texture.get());
  // The region just taken can be dropped here, because Make writes the full mask.
  if (!slot || slot->owner != id_) return Make(mask, picture)->texture;
  if (slot->texture && !changed.empty()) Write(*slot, mask, changed);
  return slot->texture;
}

ScratchTextures::Slot* ScratchTextures::Make(const ui::ScratchMask& mask, const Sprite* picture) {
  auto slot = std::make_shared<Slot>();
  slot->owner = id_;
  slot->ownerAlive = alive_;
  slot->cover = CoverPixels(picture, mask.width(), mask.height());
  slot->texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, mask.width(), mask.height());
  if (slot->texture) SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
  else Log::Error(std::string("a scratch cover texture cannot be made: ") + SDL_GetError());
  // The mask now shares ownership, which keeps the raw pointer returned below valid.
  mask.texture = slot;
  // A new texture holds nothing yet: all of it is written.
  if (slot->texture) Write(*slot, mask, {0, 0, mask.width(), mask.height()});
  return slot.get();
}

// The region is half-open: {10, 5, 14, 7} covers 4 by 2 cells and adds 8 to cellsWritten_.
void ScratchTextures::Write(Slot& slot, const ui::ScratchMask& mask, const ui::ScratchMask::Region& r) {
  const SDL_Rect area{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(slot.texture, &area, &out, &pitch) != 0) return;
  const size_t w = static_cast<size_t>(mask.width());
  for (int y = r.y0; y < r.y1; ++y) {
    auto* row = static_cast<uint8_t*>(out) + static_cast<size_t>(y - r.y0) * static_cast<size_t>(pitch);
    const uint8_t* cells = mask.cells() + static_cast<size_t>(y) * w;
    const uint8_t* cover = slot.cover.data() + (static_cast<size_t>(y) * w + static_cast<size_t>(r.x0)) * 4;
    // Locked memory need not hold the old pixels, so the row is restored from the cover before
    // erased cells lose their alpha.
    std::memcpy(row, cover, static_cast<size_t>(area.w) * 4);
    for (int x = 0; x < area.w; ++x)
      if (cells[r.x0 + x] == ui::ScratchMask::kErased) row[x * 4 + 3] = 0;
  }
  SDL_UnlockTexture(slot.texture);
  cellsWritten_ += static_cast<uint64_t>(area.w) * static_cast<uint64_t>(area.h);
}

}  // namespace engine::desktop
