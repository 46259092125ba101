#pragma once
// The CJK font the game's Chinese texts are drawn with: one open face, set to
// the size each text asks for (texts are rendered only on a cache miss, so
// the glyph cache that a size change drops costs little). WenQuanYi Micro Hei is small and preferred; Noto CJK is the
// fallback; PAWSTRIKE_FONT names another file.
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

class FontSet {
 public:
  // The files looked for, in order of preference.
  static std::vector<std::string> DefaultCandidates();

  // Opens the first candidate that exists; without one, error names every path tried.
  bool Open(const std::vector<std::string>& candidates, std::string& error);
  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  const std::string& path() const { return path_; }
  // The font set to pixelSize (at least 1); nullptr before Open succeeded.
  TTF_Font* At(int pixelSize);

 private:
  std::string path_;
  TTF_Font* font_ = nullptr;
  int size_ = 0;
};

}  // namespace engine::desktop
