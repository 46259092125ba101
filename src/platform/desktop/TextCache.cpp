#include "desktop/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "desktop/FontSet.h"
#include "engine/Log.h"

namespace engine::desktop {
namespace {

int TtfAlign(LineAlign align) {
  switch (align) {
    case LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<size_t>(capacity, 1)) {}

TextCache::~TextCache() { Clear(); }

const TextCache::Entry* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, LineAlign align) {
  if (text.empty()) return nullptr;
  wrapWidth = std::max(wrapWidth, 0);
  if (auto it = index_.find(Key{text, pixelSize, wrapWidth, align}); it != index_.end()) {
    ++hits_;
    lru_.splice(lru_.begin(), lru_, it->second);
    return &*it->second;
  }
  ++misses_;
  if (lru_.size() >= capacity_) EvictOldest();
  lru_.push_front(Entry{std::string(text), pixelSize, wrapWidth, align});
  Entry& entry = lru_.front();
  Render(entry);
  index_.emplace(Key{entry.text, pixelSize, wrapWidth, align}, lru_.begin());
  return &entry;
}

void TextCache::Render(Entry& entry) {
  TTF_Font* font = fonts_.At(entry.pixelSize);
  if (!font) return;
  TTF_SetFontWrappedAlign(font, TtfAlign(entry.align));
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, entry.text.c_str(), white,
                                                        static_cast<Uint32>(entry.wrapWidth));
  if (!surface) {
    Log::Warning("text \"" + entry.text + "\" cannot be rendered: " + TTF_GetError());
    return;
  }
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  SDL_FreeSurface(surface);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  else Log::Warning(std::string("text texture: ") + SDL_GetError());
}

void TextCache::EvictOldest() {
  Entry& oldest = lru_.back();
  index_.erase(Key{oldest.text, oldest.pixelSize, oldest.wrapWidth, oldest.align});
  if (oldest.texture) SDL_DestroyTexture(oldest.texture);
  lru_.pop_back();
  ++evictions_;
}

void TextCache::Clear() {
  index_.clear();
  for (Entry& e : lru_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  lru_.clear();
}

}  // namespace engine::desktop
