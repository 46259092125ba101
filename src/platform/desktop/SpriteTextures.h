#pragma once
// The textures of sprites, loaded from their PNG files the first time they are
// drawn and kept in the sprite's texture slot, so every image that shows the
// same sprite shares one texture. A texture made by another (or a destroyed)
// renderer is not used: it is loaded again.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "resources/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::desktop {

class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The sprite's texture, or nullptr (logged once) when its file cannot be loaded.
  SDL_Texture* Get(const Sprite& sprite);
  // Whether the sprite has a texture of this renderer's (or was found unloadable).
  bool Has(const Sprite& sprite) const;
  // Makes the sprite's texture from its decoded picture (IMG_Load of its file,
  // maybe on another thread; nullptr when that failed), and frees the surface.
  SDL_Texture* Adopt(const Sprite& sprite, SDL_Surface* surface);
  size_t loads() const { return loads_; }

 private:
  struct Slot;
  SDL_Texture* Load(const Sprite& sprite);

  SDL_Renderer* renderer_;
  uint64_t id_;
  // False once this renderer is gone: its textures went with it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  size_t loads_ = 0;
};

}  // namespace engine::desktop
