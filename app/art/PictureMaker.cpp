/*
 * Turns one entry into a finished canvas: the kind is looked up, the label is checked against the
 * font, the shape is painted in the path's palette and the label goes on top. An unknown kind or
 * an unprintable label throws before a canvas is made. The kind's label place decides both the
 * area the shape gets and the box and size of the text.
 */
#include "PictureMaker.h"

#include <SDL.h>

#include <algorithm>

#include "ArtError.h"
#include "ArtPath.h"
#include "Palette.h"
#include "PictureKind.h"
#include "ShapePainter.h"

namespace art {
namespace {

// Below-labelled kinds give the lowest fifth of the picture to the label.
constexpr float kBelowShare = 0.22f;

// Round shapes keep a centred label inside their inscribed square.
float CentreShare(Shape shape) {
  switch (shape) {
    case Shape::Circle:
    case Shape::Disc:
    case Shape::Ring:
    case Shape::Star:
    case Shape::Burst:
      return 0.74f;
    case Shape::Diamond:
      return 0.7f;
    default:
      return 0.88f;
  }
}

}  // namespace

void PictureMaker::CheckLabel(const ArtEntry& entry) {
  const std::vector<char32_t> missing = font_.MissingGlyphs(entry.label);
  if (missing.empty()) return;
  std::string codes;
  for (char32_t cp : missing) {
    char code[16];
    SDL_snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(cp));
    codes += code;
  }
  throw ArtError(entry.Where() + ": the font " + ArtPath::ToUtf8(font_.file()) + " cannot print the label \"" + entry.label +
                 "\" (no glyph for" + codes + ")");
}

Canvas PictureMaker::Draw(const ArtEntry& entry) {
  const PictureKind* kind = PictureKind::Find(entry.kind);
  if (!kind) throw ArtError(entry.Where() + ": unknown kind \"" + entry.kind + "\"");
  CheckLabel(entry);
  // Each side falls back on its own: an icon entry with width 200 and height 0 comes out 200 x
  // 128.
  const int width = entry.width ? entry.width : kind->width;
  const int height = entry.height ? entry.height : kind->height;
  Canvas canvas(width, height);
  const Palette palette = Palette::ForPath(entry.path);
  const auto w = static_cast<float>(width), h = static_cast<float>(height);

  const Area whole{0, 0, w, h};
  const Area shape = kind->label == LabelPlace::Below ? Area{0, 0, w, h * (1 - kBelowShare)} : whole;
  ShapePainter(canvas, palette).Paint(kind->shape, shape);

  const float inset = std::max(2.0f, std::min(w, h) / 16.0f);
  switch (kind->label) {
    case LabelPlace::Centre: {
      const float share = CentreShare(kind->shape);
      // A 128 x 128 icon has share 0.74: the text box starts at 16.6 and is 94.7 wide, and the
      // size is min(71.0, 33.3), cut to 33.
      font_.Draw(canvas, entry.label, {w * (1 - share) / 2, h * (1 - share) / 2, w * share, h * share},
                 static_cast<int>(std::min(h * share * 0.75f, w * 0.26f)), true);
      break;
    }
    case LabelPlace::Corner: {
      // Large screens keep a label that still reads when the picture is scaled down.
      const float side = std::clamp(h * 0.28f, 12.0f, std::max(34.0f, w * 0.05f));
      font_.Draw(canvas, entry.label, {inset * 2, inset * 1.5f, w - inset * 4, side * 1.4f}, static_cast<int>(side), false);
      break;
    }
    case LabelPlace::Below:
      font_.Draw(canvas, entry.label, {inset, h * (1 - kBelowShare), w - 2 * inset, h * kBelowShare - 2},
                 static_cast<int>(h * kBelowShare * 0.75f), true);
      break;
  }
  return canvas;
}

}  // namespace art
