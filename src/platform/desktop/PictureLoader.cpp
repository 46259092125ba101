#include "desktop/PictureLoader.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <tuple>

#include "ui/Canvas.h"

namespace engine::desktop {

void PictureLoader::Decode(const std::vector<const DrawList*>& lists, int outputWidth, int outputHeight,
                           FontSet* fonts, int threads) {
  // What is missing: each sprite once (a sprite read before has its texture slot
  // set, by whichever renderer), a vector one once per size, each text request once.
  std::set<std::tuple<const Sprite*, int, int, bool, bool, int, bool>> seen;
  std::set<std::tuple<std::string_view, int, int, LineAlign, uint32_t>> asked;
  const bool sized = outputWidth > 0 && outputHeight > 0;
  const bool withTexts = fonts && sized;
  const ui::Letterbox box = sized ? ui::Canvas::ScaleToWindow(outputWidth, outputHeight) : ui::Letterbox{};
  for (const DrawList* list : lists) {
    for (const DrawList::Item& item : list->items) {
      const PixelMapping mapping = item.layer == DrawList::Layer::World ? ViewMapping::World(box, list->camera)
                                                                        : ViewMapping::Canvas(box);
      if (!item.isText) {
        const DrawQuad& q = list->quads[item.index];
        // A vector picture's size is known only on a known output.
        if (!q.sprite || q.sprite->texture || q.mask || (q.sprite->vector && !sized)) continue;
        const RasterKey key = RasterKey::For(q, mapping);
        if (seen.emplace(q.sprite, key.width, key.height, key.mirrored, key.turned, key.turn, key.mirroredY).second)
          pictures.push_back({q.sprite, key, nullptr});
        continue;
      }
      if (!withTexts) continue;
      const DrawText& t = list->texts[item.index];
      if (!t.text || t.text->empty() || t.color.a <= 0) continue;
      const TextRequest r = Renderer::RequestFor(t, mapping);
      if (asked.emplace(*t.text, r.pixelSize, r.wrapWidth, r.align, r.rgb).second) texts.push_back({*t.text, r, nullptr});
    }
  }

  // The pictures on worker threads, the texts meanwhile on this one (the font is
  // used by one thread only).
  std::atomic<size_t> next{0};
  auto decodePictures = [this, &next] {
    for (size_t i = next++; i < pictures.size(); i = next++) pictures[i].surface = SpriteTextures::Decode(*pictures[i].sprite, pictures[i].key);
  };
  const int workers = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(pictures.size(), 1)));
  std::vector<std::thread> pool;
  for (int i = 0; i < workers && !pictures.empty(); ++i) pool.emplace_back(decodePictures);
  for (Text& t : texts)
    t.surface =
        TextCache::Rasterize(*fonts, t.text, t.request.pixelSize, t.request.wrapWidth, t.request.align, t.request.rgb);
  for (std::thread& th : pool) th.join();
}

void PictureLoader::Clear() {
  for (Picture& p : pictures) SDL_FreeSurface(p.surface);
  for (Text& t : texts) SDL_FreeSurface(t.surface);
  pictures.clear();
  texts.clear();
}

}  // namespace engine::desktop
