/*
 * Turns texts into SDL textures and keeps them in a list ordered by use, with a map from the
 * lookup values to the list's nodes. A lookup moves a found entry to the front; otherwise a blank
 * entry is inserted, the text rasterised and its surface uploaded, a path that a surface made
 * beforehand joins at the upload. The map's keys view the strings inside the entries, so an
 * evicted entry must leave the map before its node is freed.
 */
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

// Room for at least one entry, so that Insert never evicts from an empty list.
TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<size_t>(capacity, 1)) {}

// Must run while the renderer exists, since destroying an SDL renderer frees its textures too.
TextCache::~TextCache() { Clear(); }

const TextCache::Entry* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, LineAlign align,
                                       uint32_t rgb) {
  if (text.empty()) return nullptr;
  wrapWidth = std::max(wrapWidth, 0);
  if (auto it = index_.find(Key{text, pixelSize, wrapWidth, align, rgb}); it != index_.end()) {
    ++hits_;
    // Splicing relinks the node without moving the entry, so the iterator and the text view in the
    // index stay valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &*it->second;
  }
  ++misses_;
  Entry& entry = Insert(text, pixelSize, wrapWidth, align, rgb);
  // A text that fails keeps its entry with no texture, so it is not tried again until evicted or
  // cleared.
  Render(entry);
  return &entry;
}

bool TextCache::Has(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, uint32_t rgb) const {
  return index_.count(Key{text, pixelSize, std::max(wrapWidth, 0), align, rgb}) > 0;
}

void TextCache::Adopt(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, uint32_t rgb,
                      SDL_Surface* surface) {
  wrapWidth = std::max(wrapWidth, 0);
  if (text.empty() || Has(text, pixelSize, wrapWidth, align, rgb)) {
    SDL_FreeSurface(surface);
    return;
  }
  MakeTexture(Insert(text, pixelSize, wrapWidth, align, rgb), surface);
}

TextCache::Entry& TextCache::Insert(std::string_view text, int pixelSize, int wrapWidth, LineAlign align,
                                    uint32_t rgb) {
  if (lru_.size() >= capacity_) EvictOldest();
  lru_.push_front(Entry{std::string(text), pixelSize, wrapWidth, align, rgb});
  Entry& entry = lru_.front();
  // The key views the entry's own copy of the text; the caller's may be gone after the call.
  index_.emplace(Key{entry.text, pixelSize, wrapWidth, align, rgb}, lru_.begin());
  return entry;
}

SDL_Surface* TextCache::Rasterize(FontSet& fonts, std::string_view text, int pixelSize, int wrapWidth,
                                  LineAlign align, uint32_t rgb) {
  TTF_Font* font = fonts.At(pixelSize);
  if (!font) return nullptr;
  TTF_SetFontWrappedAlign(font, TtfAlign(align));
  // Each cast keeps the low eight bits: 0x336699 gives 0x33, 0x66 and 0x99.
  const SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
  // A string_view need not end in a zero, which SDL_ttf's C interface needs.
  const std::string zeroEnded(text);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, zeroEnded.c_str(), colour, static_cast<Uint32>(std::max(wrapWidth, 0)));
  if (!surface) Log::Warning("text \"" + zeroEnded + "\" cannot be rendered: " + TTF_GetError());
  return surface;
}

void TextCache::Render(Entry& entry) {
  if (SDL_Surface* surface = Rasterize(fonts_, entry.text, entry.pixelSize, entry.wrapWidth, entry.align, entry.rgb))
    MakeTexture(entry, surface);
}

void TextCache::MakeTexture(Entry& entry, SDL_Surface* surface) {
  if (!surface) return;
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  entry.width = surface->w;
  entry.height = surface->h;
  SDL_FreeSurface(surface);
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  else Log::Warning(std::string("text texture: ") + SDL_GetError());
}

void TextCache::EvictOldest() {
  Entry& oldest = lru_.back();
  index_.erase(Key{oldest.text, oldest.pixelSize, oldest.wrapWidth, oldest.align, oldest.rgb});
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
