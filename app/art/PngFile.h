#pragma once
// Saves canvases as PNG files through SDL_image. One object serves every
// drawing thread: it starts SDL_image's PNG support once, before they run.
#include <filesystem>

#include "Canvas.h"

namespace art {

class PngFile {
 public:
  PngFile();
  ~PngFile();
  PngFile(const PngFile&) = delete;
  PngFile& operator=(const PngFile&) = delete;

  // Throws ArtError naming the file when it cannot be written.
  void Save(const Canvas& canvas, const std::filesystem::path& file) const;
};

}  // namespace art
