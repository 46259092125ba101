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

SDL_Texture* SpriteTextures::Load(const Sprite& sprite) {
  ++loads_;
  auto slot = std::make_shared<Slot>();
  slot->owner = id_;
  slot->ownerAlive = alive_;
  if (SDL_Surface* surface = IMG_Load(sprite.file.c_str())) {
    slot->texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (slot->texture) SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
  else Log::Error("picture " + sprite.file + " (\"" + sprite.path + "\") cannot be drawn: " + SDL_GetError());
  sprite.texture = slot;
  return slot->texture;
}

}  // namespace engine::desktop
