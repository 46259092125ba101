/*
 * Finds a font for Chinese labels, reports the characters it lacks, and draws outlined text shrunk
 * and wrapped to fit a box. Draw sets a size on fill_, lets Wrap and TextWidth measure with that
 * handle, then has Blit paint the outline from outline_ and the fill over it. The handles carry
 * their size as state, so Draw and MissingGlyphs hold busy_ while the private helpers rely on the
 * caller's lock.
 */
#include "LabelFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "ArtError.h"
#include "ArtPath.h"
#include "ShapePainter.h"

namespace art {
namespace {

constexpr int kMinPixels = 9;
constexpr Rgba kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kOutline{0.05f, 0.05f, 0.08f, 1.0f};

// Splits UTF-8 into code points, each with its bytes.
std::vector<std::pair<char32_t, std::string>> CodePoints(std::string_view text) {
  std::vector<std::pair<char32_t, std::string>> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length, and 0 marks a byte that cannot start a character. For 哨,
    // bytes E5 93 A8, the length is 3, the mask 0x0f keeps 5, and two rounds of six bits give
    // 0x54E8.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    // Rejects a sequence cut off by the end of the text before the loop below could read past it.
    if (length == 0 || i + length > text.size())
      throw ArtError("the label \"" + std::string(text) + "\" is not valid UTF-8");
    char32_t cp = length == 1 ? lead : lead & (0x7f >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) throw ArtError("the label \"" + std::string(text) + "\" is not valid UTF-8");
      cp = (cp << 6) | (next & 0x3f);
    }
    out.emplace_back(cp, std::string(text.substr(i, length)));
    i += length;
  }
  return out;
}

// Latin letters and digits stay together ("M4A1"); any other character may start a line.
bool JoinsWord(char32_t cp) { return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == '.' || cp == '-'; }


}  // namespace

std::vector<std::filesystem::path> LabelFont::DefaultCandidates() {
  return {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
  };
}

LabelFont::LabelFont(const std::vector<std::filesystem::path>& candidates) {
  std::string tried;
  for (const auto& candidate : candidates) {
    tried += "\n  " + ArtPath::ToUtf8(candidate);
    // The error_code overload turns an unreadable path into a miss instead of an exception. The
    // search stops at the first file that exists, even if it later fails to open.
    if (std::error_code ec; std::filesystem::exists(candidate, ec)) {
      file_ = candidate;
      break;
    }
  }
  if (file_.empty())
    throw ArtError("no CJK font found (install fonts-wqy-microhei or fonts-noto-cjk); tried:" + tried);
  if (TTF_Init() != 0) throw ArtError(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  const std::string name = ArtPath::ToUtf8(file_);
  // Index 0 takes the first face of a .ttc collection. Two handles are opened because the outline
  // is a setting of the handle, and fill_ must stay without one.
  fill_ = TTF_OpenFontIndex(name.c_str(), 32, 0);
  outline_ = TTF_OpenFontIndex(name.c_str(), 32, 0);
  if (!fill_ || !outline_) {
    // The message is copied before Close makes further library calls. Close is called by hand
    // because the destructor does not run when a constructor throws.
    const std::string why = TTF_GetError();
    Close();
    throw ArtError("the font " + name + " cannot be opened: " + why);
  }
}

LabelFont::~LabelFont() { Close(); }

void LabelFont::Close() {
  if (fill_) TTF_CloseFont(fill_);
  if (outline_) TTF_CloseFont(outline_);
  fill_ = outline_ = nullptr;
  // A set file_ also means that TTF_Init succeeded, so clearing it makes a second Close do
  // nothing. The fonts have to be closed before the library is shut down.
  if (!file_.empty()) TTF_Quit();
  file_.clear();
}

std::vector<char32_t> LabelFont::MissingGlyphs(std::string_view text) {
  const std::lock_guard lock(busy_);
  std::vector<char32_t> missing;
  for (const auto& [cp, bytes] : CodePoints(text))
    if (cp != ' ' && !TTF_GlyphIsProvided32(fill_, cp) &&
        std::find(missing.begin(), missing.end(), cp) == missing.end())
      missing.push_back(cp);
  return missing;
}

std::vector<std::string> LabelFont::Wrap(std::string_view text, float width) {
  // Words first: a run of Latin letters, or one other character.
  std::vector<std::string> words;
  bool inWord = false;
  for (const auto& [cp, bytes] : CodePoints(text)) {
    // M4A1步枪 becomes the words M4A1, 步 and 枪.
    if (inWord && JoinsWord(cp)) {
      words.back() += bytes;
    } else {
      words.push_back(bytes);
    }
    inWord = JoinsWord(cp);
  }
  const auto fill = [&](float limit) {
    std::vector<std::string> lines{""};
    for (const std::string& word : words) {
      const std::string joined = lines.back() + word;
      // An empty line takes any word, so a word wider than the limit still gets a line of its own.
      // A space that would overflow is dropped rather than starting the next line.
      if (static_cast<float>(TextWidth(joined)) <= limit || lines.back().empty()) {
        lines.back() = joined;
      } else if (word != " ") {
        lines.push_back(word);
      }
    }
    return lines;
  };
  // As many lines as the width needs, but evened out: "哨兵/步枪", not "哨兵步/枪".
  std::vector<std::string> lines = fill(width);
  if (lines.size() < 2) return lines;
  // Starts at the average line width and widens by 4% until the text needs no more lines than
  // before. With 20 pixels a character and a width of 70, 哨兵步枪 first breaks 3 + 1; the limit 80 /
  // 2 = 40 gives 2 + 2.
  for (float even = static_cast<float>(TextWidth(std::string(text))) / lines.size(); even < width; even *= 1.04f)
    if (std::vector<std::string> balanced = fill(even); balanced.size() <= lines.size()) return balanced;
  return lines;
}

int LabelFont::TextWidth(const std::string& text) {
  int w = 0, h = 0;
  // Measures at the size last set on fill_, so the size must be set before any wrapping.
  TTF_SizeUTF8(fill_, text.c_str(), &w, &h);
  return w;
}

void LabelFont::Blit(Canvas& canvas, _TTF_Font* font, const std::string& line, int x, int y, Rgba colour) {
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) throw ArtError(std::string("SDL_ttf cannot draw \"") + line + "\": " + TTF_GetError());
  // This format puts alpha in the top byte of each pixel. Only that byte is used, as coverage for
  // colour, so the white of the rendered text does not matter.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) throw ArtError(std::string("cannot convert a label surface: ") + SDL_GetError());
  for (int row = 0; row < argb->h; ++row) {
    const auto* pixels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
    for (int col = 0; col < argb->w; ++col)
      canvas.Blend(x + col, y + row, colour, static_cast<float>(pixels[col] >> 24) / 255.0f);
  }
  SDL_FreeSurface(argb);
}

void LabelFont::Draw(Canvas& canvas, std::string_view text, const Area& area, int maxPixels, bool centred) {
  // Held for the whole call. Wrap, TextWidth and Blit must not lock as well, since the mutex is
  // not recursive.
  const std::lock_guard lock(busy_);
  // Shrink until the wrapped text fits the area, or the smallest size is reached.
  int size = std::max(kMinPixels, maxPixels);
  std::vector<std::string> lines;
  // From 40 the sizes run 36, 32, 28, 25 and so on down to 9. At 9 the loop ends even if the text
  // does not fit, so a long label can overrun the area.
  for (;; size = std::max(kMinPixels, size * 9 / 10)) {
    TTF_SetFontSize(fill_, size);
    lines = Wrap(text, area.w);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, TextWidth(line));
    const bool fits = static_cast<float>(widest) <= area.w &&
                      static_cast<float>(TTF_FontLineSkip(fill_) * static_cast<int>(lines.size())) <= area.h;
    if (fits || size == kMinPixels) break;
  }
  const int outline = std::max(1, size / 14);
  TTF_SetFontSize(outline_, size);
  TTF_SetFontOutline(outline_, outline);
  const int skip = TTF_FontLineSkip(fill_);
  const int total = skip * static_cast<int>(lines.size());
  int y = static_cast<int>(centred ? area.cy() - static_cast<float>(total) / 2 : area.y);
  for (const std::string& line : lines) {
    const int x = static_cast<int>(centred ? area.cx() - static_cast<float>(TextWidth(line)) / 2 : area.x);
    // The outlined picture is larger by the outline on every side, so it starts that much further
    // up and left to line up with the fill.
    Blit(canvas, outline_, line, x - outline, y - outline, kOutline);
    Blit(canvas, fill_, line, x, y, kText);
    y += skip;
  }
}

}  // namespace art
