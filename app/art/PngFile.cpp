/*
 * Copies a canvas's RGBA bytes into an SDL surface and lets SDL_image write it. The constructor
 * and destructor bracket the library's use, so the object must outlive its Save calls.
 */
#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "ArtError.h"
#include "ArtPath.h"

namespace art {

PngFile::PngFile() {
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    throw ArtError(std::string("SDL_image cannot write PNG files: ") + IMG_GetError());
}

PngFile::~PngFile() { IMG_Quit(); }

void PngFile::Save(const Canvas& canvas, const std::filesystem::path& file) const {
  const std::vector<std::uint8_t> bytes = canvas.Rgba8();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.width(), canvas.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw ArtError(std::string("cannot make a surface: ") + SDL_GetError());
  const std::size_t rowBytes = static_cast<std::size_t>(canvas.width()) * 4;
  // Rows are copied one by one because the surface's pitch may be wider than width * 4.
  for (int row = 0; row < canvas.height(); ++row)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(row) * surface->pitch,
                bytes.data() + row * rowBytes, rowBytes);
  // SDL takes UTF-8 file names on every platform.
  const std::string name = ArtPath::ToUtf8(file);
  const int result = IMG_SavePNG(surface, name.c_str());
  // Freed before the result is tested, so a failed write does not leak the surface.
  SDL_FreeSurface(surface);
  if (result != 0) throw ArtError("cannot write " + name + ": " + IMG_GetError());
}

}  // namespace art
