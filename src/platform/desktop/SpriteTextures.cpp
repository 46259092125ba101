/*
 * Keeps the textures of each sprite in a slot hung on the sprite, tagged with the id of the object
 * that made them. Bitmaps have a single texture, while vector pictures have several rasters keyed
 * by size, turn and mirroring. Get returns an exact match, rasterises a new one if the frame's
 * budget and the slot's room allow, or lends the nearest raster kept. BeginFrame must run each
 * frame, since both the time budget and the choice of raster to evict depend on it.
 */
#include "desktop/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "resources/SvgInfo.h"

namespace engine::desktop {
namespace {

uint64_t g_nextId = 1;
// The user data of a texture with no see-through pixel.
char g_opaqueMark;

// A vector picture larger than this each way is drawn from a smaller raster.
constexpr int kMaxRasterSide = 4096;

// The path's bytes are taken as UTF-8 whatever the system's code page; a file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::string& file) {
  std::ifstream in(std::filesystem::path(std::u8string(file.begin(), file.end())), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

SDL_Surface* Rasterize(const Sprite& sprite, const RasterKey& key) {
  SvgPlacement place;
  // A key side of 0 means the sprite's own size. Each side is clamped by itself, so 5000 by 1000
  // becomes 4096 by 1000.
  place.width = std::clamp(key.width > 0 ? key.width : sprite.width, 1, kMaxRasterSide);
  place.height = std::clamp(key.height > 0 ? key.height : sprite.height, 1, kMaxRasterSide);
  place.turnDeg = key.turnDeg();
  place.mirrorX = key.mirrored;
  place.mirrorY = key.mirroredY;
  std::string fault;
  int w = 0, h = 0;
  const std::optional<std::string> text = SvgInfo::Placed(ReadFile(sprite.file), place, w, h, fault);
  if (!text) {
    // Make logs SDL_GetError, so the parser's fault is passed on through it; the "%s" keeps
    // percent signs in the text from being read as formats.
    SDL_SetError("%s", fault.c_str());
    return nullptr;
  }
  // SDL reads straight from text without a copy, so text must live until the surface is made.
  SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  return surface;
}

// Whether every pixel of a 32-bit surface is opaque.
bool Opaque(SDL_Surface* s) {
  // A surface in another format counts as not opaque, which merely costs blending. The lock is
  // tried last, so an early return leaves nothing to unlock.
  if (s->format->BytesPerPixel != 4 || !s->format->Amask || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    opaque = std::all_of(row, row + s->w, [&](Uint32 p) { return (p & s->format->Amask) == s->format->Amask; });
  }
  SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

struct SpriteTextures::Raster {
  RasterKey key;
  SDL_Texture* texture = nullptr;
  uint64_t lastFrame = 0;
};

struct SpriteTextures::Slot {
  uint64_t owner = 0;
  std::shared_ptr<bool> ownerAlive;
  std::vector<Raster> rasters;
  bool failed = false;  // the file cannot be drawn: reported once, not tried again
  // A sprite can outlive the renderer, whose end already destroyed these textures; the flag shared
  // with the owner tells.
  ~Slot() {
    if (!*ownerAlive) return;
    for (Raster& r : rasters) SDL_DestroyTexture(r.texture);
  }
};

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer), id_(g_nextId++) {}

SpriteTextures::~SpriteTextures() { *alive_ = false; }

void SpriteTextures::BeginFrame() {
  ++frame_;
  stoodIn_ = false;
  frameStart_ = SDL_GetPerformanceCounter();
}

SpriteTextures::Slot* SpriteTextures::OwnSlot(const Sprite& sprite) const {
  auto* slot = static_cast<Slot*>(sprite.texture.get());
  return slot && slot->owner == id_ ? slot : nullptr;
}

// A slot left by another owner is replaced: the sprite drops its reference, and that slot's
// destructor deals with the old textures.
SpriteTextures::Slot& SpriteTextures::SlotOf(const Sprite& sprite) {
  if (Slot* slot = OwnSlot(sprite)) return *slot;
  auto slot = std::make_shared<Slot>();
  slot->owner = id_;
  slot->ownerAlive = alive_;
  sprite.texture = slot;
  return *slot;
}

bool SpriteTextures::Has(const Sprite& sprite, const RasterKey& key) const {
  const Slot* slot = OwnSlot(sprite);
  if (!slot) return false;
  // A failed sprite counts as present, so a caller asking first does not decode it again. For a
  // bitmap the key plays no part.
  if (slot->failed || !sprite.vector) return slot->failed || !slot->rasters.empty();
  return std::any_of(slot->rasters.begin(), slot->rasters.end(), [&](const Raster& r) { return r.key == key; });
}

size_t SpriteTextures::Limit(const Sprite& sprite, const RasterKey& key) {
  if (!sprite.vector) return 1;
  return key.turned ? kTurnsPerSprite : kSizesPerSprite;
}

// Turned and unturned rasters have separate quotas. When a quota is full and all its rasters were
// drawn this frame, a new one is refused, as evicting one still in use would have the sprite's
// draws push each other out over and over.
bool SpriteTextures::MayRasterize(const Sprite& sprite, const Slot& slot, const RasterKey& key) const {
  if (slot.rasters.empty()) return true;  // nothing could stand in
  // Time runs from BeginFrame, so other work done in the frame uses up the budget too.
  const double spentMs = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) * 1000.0 /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  size_t kept = 0;
  bool spare = false;  // one of the same kind not drawn this frame, which may go
  for (const Raster& r : slot.rasters) {
    if (r.key.turned != key.turned) continue;
    ++kept;
    spare = spare || r.lastFrame != frame_;
  }
  return (kept < Limit(sprite, key) || spare) && spentMs < rasterBudgetMs_;
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, const RasterKey& key) {
  Slot& slot = SlotOf(sprite);
  if (slot.failed) return nullptr;
  if (!sprite.vector) return slot.rasters.empty() ? Make(sprite, slot, {}, Decode(sprite, {})) : slot.rasters[0].texture;
  for (Raster& r : slot.rasters)
    if (r.key == key) return r.lastFrame = frame_, r.texture;
  if (MayRasterize(sprite, slot, key)) return Make(sprite, slot, key, Decode(sprite, key));
  // The kept raster nearest in turn, then mirroring, then area.
  auto distance = [&](const Raster& r) {
    // Turns go round: the last step and step 0 differ by kTurnSteps - 1 here, which the min below
    // brings down to 1.
    const int turn = std::abs(r.key.turn - key.turn);
    const int mirroring = (r.key.mirrored != key.mirrored) + (r.key.mirroredY != key.mirroredY);
    // Packs three criteria into one number so that a higher one outweighs those below: one step of
    // turn adds 2^40, while both mirrorings differing add just 2^33, and the area difference stays
    // under 2^32.
    return (int64_t{std::min(turn, RasterKey::kTurnSteps - turn)} << 40) + (int64_t{mirroring} << 32) +
           std::abs(r.key.width * r.key.height - key.width * key.height);
  };
  Raster& nearest = *std::min_element(slot.rasters.begin(), slot.rasters.end(),
                                      [&](const Raster& a, const Raster& b) { return distance(a) < distance(b); });
  nearest.lastFrame = frame_;
  // Records until the next BeginFrame that some picture was drawn from a raster other than the one
  // asked for.
  stoodIn_ = true;
  return nearest.texture;
}

// Takes over the surface, which Make frees. A null surface marks the sprite as failed, just as a
// failed decode in Get does.
SDL_Texture* SpriteTextures::Adopt(const Sprite& sprite, const RasterKey& key, SDL_Surface* surface) {
  return Make(sprite, SlotOf(sprite), sprite.vector ? key : RasterKey{}, surface);
}

// An opaque texture is copied without blending, which would ignore alpha, so blending is switched
// on for a fade and off again at 255. Alpha 128 gives BLEND, 255 gives NONE; textures without the
// mark keep their mode.
void SpriteTextures::SetAlpha(SDL_Texture* texture, uint8_t alpha) {
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  // An added copy (a glow) keeps its mode.
  if (SDL_GetTextureUserData(texture) == &g_opaqueMark && SDL_GetTextureBlendMode(texture, &mode) == 0 &&
      mode != SDL_BLENDMODE_ADD)
    SDL_SetTextureBlendMode(texture, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

SDL_Surface* SpriteTextures::Decode(const Sprite& sprite, const RasterKey& key) {
  return sprite.vector ? Rasterize(sprite, key) : IMG_Load(sprite.file.c_str());
}

SDL_Texture* SpriteTextures::Make(const Sprite& sprite, Slot& slot, const RasterKey& key, SDL_Surface* surface) {
  ++loads_;
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  // An opaque picture (a floor, a wall) is copied without blending: far
  // quicker in software, and the same picture.
  const bool opaque = texture && Opaque(surface);
  // Freed after Opaque has read its pixels; SDL accepts null here, so a failed decode needs no
  // branch of its own.
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("picture " + sprite.file + " (\"" + sprite.path + "\") cannot be drawn: " + SDL_GetError());
    slot.failed = true;
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (opaque) SDL_SetTextureUserData(texture, &g_opaqueMark);
  auto sameKind = [&](const Raster& r) { return r.key.turned == key.turned; };
  // Room is made before the new raster is added, so its kind stays within Limit. Rasters of the
  // other kind are not touched.
  if (static_cast<size_t>(std::count_if(slot.rasters.begin(), slot.rasters.end(), sameKind)) >= Limit(sprite, key)) {
    // The least recently drawn of its kind goes.
    auto oldest = slot.rasters.end();
    for (auto it = slot.rasters.begin(); it != slot.rasters.end(); ++it)
      if (sameKind(*it) && (oldest == slot.rasters.end() || it->lastFrame < oldest->lastFrame)) oldest = it;
    // Pointers that Get handed out for this raster end here, so callers should ask again rather
    // than keep them.
    SDL_DestroyTexture(oldest->texture);
    slot.rasters.erase(oldest);
  }
  // Stamped with the current frame, a new raster counts as just drawn and is not the first to be
  // evicted.
  slot.rasters.push_back({key, texture, frame_});
  return texture;
}

}  // namespace engine::desktop
