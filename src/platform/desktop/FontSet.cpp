/*
 * Opens one font from a list of paths and resizes that single face as texts ask for it. The list
 * starts with the file named in the environment, if there is one; the first path SDL_ttf can read
 * wins. SDL_ttf must be initialised before the font is opened, and still be so when the destructor
 * closes it.
 */
#include "desktop/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

namespace engine::desktop {
namespace {

constexpr int kFirstSize = 32;

}  // namespace

std::vector<std::string> FontSet::DefaultCandidates() {
  std::vector<std::string> paths;
  // A variable that is set but empty counts as not set.
  if (const char* chosen = std::getenv("PAWSTRIKE_FONT"); chosen && *chosen) {
    if (std::error_code ec; !std::filesystem::is_regular_file(chosen, ec))
      Log::Warning(std::string("PAWSTRIKE_FONT names no font file: ") + chosen + "; the usual fonts are tried");
    // Added even after the warning, so that Open's error lists it among the paths tried.
    paths.emplace_back(chosen);
  }
  paths.insert(paths.end(), {
                                "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                                "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
                                "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
                            });
  return paths;
}

bool FontSet::Open(const std::vector<std::string>& candidates, std::string& error) {
  for (const std::string& candidate : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    font_ = TTF_OpenFont(candidate.c_str(), kFirstSize);
    if (!font_) {
      Log::Warning("font " + candidate + " cannot be read: " + TTF_GetError());
      // An unreadable file is not the end: the next candidate gets its turn.
      continue;
    }
    size_ = kFirstSize;
    path_ = candidate;
    return true;
  }
  error = "no CJK font found for the Chinese texts; tried:";
  for (const std::string& candidate : candidates) error += " " + candidate;
  error += " (install fonts-wqy-microhei, or set PAWSTRIKE_FONT to a font file)";
  return false;
}

FontSet::~FontSet() {
  if (font_) TTF_CloseFont(font_);
}

TTF_Font* FontSet::At(int pixelSize) {
  if (!font_) return nullptr;
  pixelSize = std::max(pixelSize, 1);
  // size_ changes only when SDL_ttf took the new size, so after a failure the next call tries
  // again.
  if (pixelSize != size_ && TTF_SetFontSize(font_, pixelSize) == 0) size_ = pixelSize;
  return font_;
}

}  // namespace engine::desktop
