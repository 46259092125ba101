#pragma once
// The textures of scratch covers: the cover picture, scaled to the mask's
// cells, with each cell's alpha taken from the mask. Made once per cover and
// kept in the mask's texture slot; after that only the cells that changed
// since the last draw are written, so a stroke costs its own rectangle, not
// the whole card.
#include <cstdint>
#include <memory>

#include "resources/Sprite.h"
#include "ui/ScratchMask.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::desktop {

class ScratchTextures {
 public:
  explicit ScratchTextures(SDL_Renderer* renderer);
  ~ScratchTextures();
  ScratchTextures(const ScratchTextures&) = delete;
  ScratchTextures& operator=(const ScratchTextures&) = delete;

  // The cover's texture brought up to date with its mask; picture null draws
  // a white cover (the quad's colour tints it). Null when SDL refuses.
  SDL_Texture* Get(ui::ScratchMask& mask, const Sprite* picture);
  // Cells written since the renderer was made: what the updates cost.
  uint64_t cellsWritten() const { return cellsWritten_; }

 private:
  struct Slot;
  Slot* Make(const ui::ScratchMask& mask, const Sprite* picture);
  void Write(Slot& slot, const ui::ScratchMask& mask, const ui::ScratchMask::Region& r);

  SDL_Renderer* renderer_;
  uint64_t id_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  uint64_t cellsWritten_ = 0;
};

}  // namespace engine::desktop
