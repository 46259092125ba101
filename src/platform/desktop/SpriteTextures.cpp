#include "desktop/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine::desktop {
namespace {

uint64_t g_nextId = 1;

}  // namespace

struct SpriteTextures::Slot {
  SDL_Texture* texture = nullptr;
  uint64_t owner = 0;
  std::shared_ptr<bool> ownerAlive;
  ~Slot() {
    if (texture && *ownerAlive) SDL_DestroyTexture(texture);
  }
};

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer), id_(g_nextId++) {}

SpriteTextures::~SpriteTextures() { *alive_ = false; }

SDL_Texture* SpriteTextures::Get(const Sprite& sprite) {
  if (auto* slot = static_cast<Slot*>(sprite.texture.get()); slot && slot->owner == id_) return slot->texture;
  return Load(sprite);
}

bool SpriteTextures::Has(const Sprite& sprite) const {
  const auto* slot = static_cast<const Slot*>(sprite.texture.get());
  return slot && slot->owner == id_;
}

SDL_Texture* SpriteTextures::Load(const Sprite& sprite) { return Adopt(sprite, IMG_Load(sprite.file.c_str())); }

SDL_Texture* SpriteTextures::Adopt(const Sprite& sprite, SDL_Surface* surface) {
  ++loads_;
  auto slot = std::make_shared<Slot>();
  slot->owner = id_;
  slot->ownerAlive = alive_;
  if (surface) {
    slot->texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (slot->texture) SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
  else Log::Error("picture " + sprite.file + " (\"" + sprite.path + "\") cannot be drawn: " + SDL_GetError());
  sprite.texture = slot;
  return slot->texture;
}

}  // namespace engine::desktop
