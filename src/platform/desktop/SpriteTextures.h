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
