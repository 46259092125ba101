#pragma once
// The CJK font that prints labels on the placeholders: found among the usual
// install paths, checked to hold every character of a label (so nothing is
// drawn as an empty box), and used to draw outlined text fitted to a box.
// The drawing threads share one font; each call has it to itself.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"

struct _TTF_Font;

namespace art {

struct Area;

class LabelFont {
 public:
  // WenQuanYi Micro Hei first, then the Noto CJK files.
  static std::vector<std::filesystem::path> DefaultCandidates();

  // Opens the first candidate that exists; an ArtError names every path tried.
  explicit LabelFont(const std::vector<std::filesystem::path>& candidates = DefaultCandidates());
  ~LabelFont();
  LabelFont(const LabelFont&) = delete;
  LabelFont& operator=(const LabelFont&) = delete;

  const std::filesystem::path& file() const { return file_; }
  // The characters of text that the font cannot draw; invalid UTF-8 is an ArtError.
  std::vector<char32_t> MissingGlyphs(std::string_view text);
  // Draws text as large as fits in the area (at most maxPixels tall a line),
  // wrapped over lines, centred or from the top-left corner.
  void Draw(Canvas& canvas, std::string_view text, const Area& area, int maxPixels, bool centred);

 private:
  void Close();
  std::vector<std::string> Wrap(std::string_view text, float width);
  int TextWidth(const std::string& text);
  void Blit(Canvas& canvas, _TTF_Font* font, const std::string& line, int x, int y, Rgba colour);

  std::filesystem::path file_;
  _TTF_Font* fill_ = nullptr;
  _TTF_Font* outline_ = nullptr;
  std::mutex busy_;
};

}  // namespace art
