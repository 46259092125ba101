#include "desktop/PictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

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
  // set, by whichever renderer), each text request once.
  std::set<const Sprite*> seen;
  std::set<std::tuple<std::string_view, int, int, LineAlign>> asked;
  const bool withTexts = fonts && outputWidth > 0 && outputHeight > 0;
  const ui::Letterbox box = withTexts ? ui::Canvas::ScaleToWindow(outputWidth, outputHeight) : ui::Letterbox{};
  for (const DrawList* list : lists) {
    for (const DrawQuad& q : list->quads)
      if (q.sprite && !q.sprite->texture && seen.insert(q.sprite).second) pictures.push_back({q.sprite, nullptr});
    if (!withTexts) continue;
    for (const DrawList::Item& item : list->items) {
      if (!item.isText) continue;
      const DrawText& t = list->texts[item.index];
      if (!t.text || t.text->empty() || t.color.a <= 0) continue;
      const PixelMapping mapping = item.layer == DrawList::Layer::World ? ViewMapping::World(box, list->camera)
                                                                        : ViewMapping::Canvas(box);
      const TextRequest r = Renderer::RequestFor(t, mapping);
      if (asked.emplace(*t.text, r.pixelSize, r.wrapWidth, r.align).second) texts.push_back({*t.text, r, nullptr});
    }
  }

  // The pictures on worker threads, the texts meanwhile on this one (the font is
  // used by one thread only).
  std::atomic<size_t> next{0};
  auto decodePictures = [this, &next] {
    for (size_t i = next++; i < pictures.size(); i = next++) pictures[i].surface = IMG_Load(pictures[i].sprite->file.c_str());
  };
  const int workers = std::clamp(threads, 1, static_cast<int>(std::max<size_t>(pictures.size(), 1)));
  std::vector<std::thread> pool;
  for (int i = 0; i < workers && !pictures.empty(); ++i) pool.emplace_back(decodePictures);
  for (Text& t : texts)
    t.surface = TextCache::Rasterize(*fonts, t.text, t.request.pixelSize, t.request.wrapWidth, t.request.align);
  for (std::thread& th : pool) th.join();
}

void PictureLoader::Clear() {
  for (Picture& p : pictures) SDL_FreeSurface(p.surface);
  for (Text& t : texts) SDL_FreeSurface(t.surface);
  pictures.clear();
  texts.clear();
}

}  // namespace engine::desktop
