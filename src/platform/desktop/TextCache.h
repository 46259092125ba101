#pragma once
// Rendered texts kept as textures, so that a text drawn unchanged frame after
// frame is rendered once. Keyed by the text, its pixel size, its wrap width,
// its line alignment and its colour (without alpha): a text rendered in its
// own colour copies without a colour change, which SDL's software renderer
// does three times as fast; its alpha is applied when drawing, so a fading
// text needs no new texture. The least recently used entry goes when the cache
// is full.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::desktop {

class FontSet;

enum class LineAlign { Left, Center, Right };

class TextCache {
 public:
  static constexpr uint32_t kWhite = 0xffffff;  // 0xRRGGBB

  struct Entry {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at "\n"
    LineAlign align = LineAlign::Left;
    uint32_t rgb = kWhite;
    SDL_Texture* texture = nullptr;  // none when the text could not be rendered
    int width = 0, height = 0;       // pixels
  };

  static constexpr size_t kDefaultCapacity = 512;

  TextCache(SDL_Renderer* renderer, FontSet& fonts, size_t capacity = kDefaultCapacity);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The rendered text, made on a miss; nullptr for an empty text.
  const Entry* Get(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, uint32_t rgb = kWhite);
  bool Has(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, uint32_t rgb = kWhite) const;
  // Takes a text rendered elsewhere (Rasterize, maybe on another thread) as
  // the entry for these keys, unless there is one; frees the surface.
  void Adopt(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, uint32_t rgb,
             SDL_Surface* surface);
  // The text rendered in rgb with font, as Get renders it; nullptr (logged) when it cannot be.
  static SDL_Surface* Rasterize(FontSet& fonts, std::string_view text, int pixelSize, int wrapWidth, LineAlign align,
                                uint32_t rgb = kWhite);
  void Clear();

  size_t size() const { return lru_.size(); }
  size_t capacity() const { return capacity_; }
  size_t hits() const { return hits_; }
  size_t misses() const { return misses_; }
  size_t evictions() const { return evictions_; }

 private:
  // Views into an entry's own text, so a lookup builds no string.
  struct Key {
    std::string_view text;
    int pixelSize;
    int wrapWidth;
    LineAlign align;
    uint32_t rgb;
    bool operator<(const Key& o) const {
      return std::tie(text, pixelSize, wrapWidth, align, rgb) <
             std::tie(o.text, o.pixelSize, o.wrapWidth, o.align, o.rgb);
    }
  };
  using Lru = std::list<Entry>;

  void Render(Entry& entry);
  Entry& Insert(std::string_view text, int pixelSize, int wrapWidth, LineAlign align, uint32_t rgb);
  void MakeTexture(Entry& entry, SDL_Surface* surface);
  void EvictOldest();

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  size_t capacity_;
  Lru lru_;  // most recently used first
  std::map<Key, Lru::iterator> index_;
  size_t hits_ = 0, misses_ = 0, evictions_ = 0;
};

}  // namespace engine::desktop
