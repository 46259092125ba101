#pragma once
// Decodes what a frame's draw lists will need before a renderer has it: the
// PNG files of sprites without a texture and the SVG ones rasterised at the
// size they are drawn at (on several threads) and the texts
// (with a font of the loader's own), as surfaces. Needs no renderer and no
// window, so the desktop app runs it on its start-up thread while the window
// opens; Renderer::Adopt then makes the textures in one go.
#include <string>
#include <vector>

#include "desktop/Renderer.h"

struct SDL_Surface;

namespace engine::desktop {

class PictureLoader {
 public:
  struct Picture {
    const Sprite* sprite = nullptr;
    RasterKey key;                   // the size a vector picture is rasterised at
    SDL_Surface* surface = nullptr;  // nullptr when the file could not be read
  };
  struct Text {
    std::string text;
    TextRequest request;
    SDL_Surface* surface = nullptr;
  };

  PictureLoader() = default;
  ~PictureLoader() { Clear(); }
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Decodes the sprites of lists that have no texture yet, on up to threads
  // threads, and renders their texts with fonts as they come out on an output of
  // outputWidth x outputHeight pixels (no texts when that is unknown: 0).
  void Decode(const std::vector<const DrawList*>& lists, int outputWidth, int outputHeight, FontSet* fonts,
              int threads);
  // Frees every surface left.
  void Clear();

  std::vector<Picture> pictures;
  std::vector<Text> texts;
};

}  // namespace engine::desktop
