#pragma once
// The textures of sprites, kept in the sprite's texture slot so that every
// image showing the same sprite shares them. A PNG is loaded once and scaled
// when drawn. An SVG is rasterised at the pixel size it is drawn at (and
// turned and mirrored as drawn), so that its copies are 1:1: SDL's software
// renderer allocates in every scaled or turned copy. A few sizes per sprite,
// the least recently drawn dropped first. A texture
// made by another (or a destroyed) renderer is not used: it is made again.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "desktop/RasterKey.h"
#include "resources/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::desktop {

class SpriteTextures {
 public:
  // Sizes of one vector sprite kept at once, upright and turned (bullets fly
  // at every angle at once).
  static constexpr size_t kSizesPerSprite = 6;
  static constexpr size_t kTurnsPerSprite = 128;
  // Rasterising in one frame stops after this long where an older size can stand in.
  static constexpr double kRasterBudgetMs = 6;

  explicit SpriteTextures(SDL_Renderer* renderer);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Starts a frame: the rasterising budget is full again.
  void BeginFrame();
  // The budget a frame may spend rasterising (kRasterBudgetMs unless set): tests
  // of which sizes are kept set it beyond reach, so a busy machine cannot decide them.
  void SetRasterBudgetMs(double ms) { rasterBudgetMs_ = ms; }
  // The texture to draw sprite from at key (the key is ignored for a PNG), or
  // nullptr (logged once) when its file cannot be loaded. A vector sprite not
  // yet made at key is rasterised now, unless the frame's budget is spent or
  // every kept size was drawn this frame: then the nearest kept size stands in
  // for this frame.
  SDL_Texture* Get(const Sprite& sprite, const RasterKey& key);
  // Whether the sprite has a texture of this renderer's at key (or was found unloadable).
  bool Has(const Sprite& sprite, const RasterKey& key) const;
  // Makes the sprite's texture at key from its decoded picture (Decode, maybe
  // on another thread; nullptr when that failed), and frees the surface.
  SDL_Texture* Adopt(const Sprite& sprite, const RasterKey& key, SDL_Surface* surface);
  // The sprite's picture as a surface: a PNG as it is, an SVG at key. Needs no
  // renderer, so loader threads call it; nullptr with SDL's error set on failure.
  static SDL_Surface* Decode(const Sprite& sprite, const RasterKey& key);
  // Sets the alpha a texture is drawn with; an opaque picture blends only while see-through.
  static void SetAlpha(SDL_Texture* texture, uint8_t alpha);
  // Whether a vector sprite was drawn this frame from a stand-in size.
  bool stoodIn() const { return stoodIn_; }
  // Textures made (loaded or rasterised) since this object was made.
  size_t loads() const { return loads_; }

 private:
  struct Raster;
  double rasterBudgetMs_ = kRasterBudgetMs;
  struct Slot;
  Slot* OwnSlot(const Sprite& sprite) const;
  Slot& SlotOf(const Sprite& sprite);
  SDL_Texture* Make(const Sprite& sprite, Slot& slot, const RasterKey& key, SDL_Surface* surface);
  static size_t Limit(const Sprite& sprite, const RasterKey& key);
  bool MayRasterize(const Sprite& sprite, const Slot& slot, const RasterKey& key) const;

  SDL_Renderer* renderer_;
  uint64_t id_;
  // False once this renderer is gone: its textures went with it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  size_t loads_ = 0;
  uint64_t frame_ = 0;
  bool stoodIn_ = false;
  uint64_t frameStart_ = 0;  // SDL's performance counter at BeginFrame
};

}  // namespace engine::desktop
