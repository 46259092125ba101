/*
 * Builds cards from layered vector shapes, choosing frame, colours and symbol from words found in
 * the resource path. The small symbol methods draw in a box of 128 units with its origin at the
 * top left; Buff and Scratch open a transform that places this box on the card and close it
 * afterwards. Later shapes cover earlier ones, so the order of calls within a method is part of
 * the picture.
 */
#include "CardArt.h"

#include <algorithm>
#include <array>

#include "PropArt.h"
#include "SymbolArt.h"
#include "UiIconArt.h"

namespace art {
namespace {

bool Has(std::string_view path, std::string_view word) { return path.find(word) != std::string_view::npos; }

Colour C(std::uint32_t rgb) { return ink::C(rgb); }

// Seven segments a, b, c, d, e, f, g lit for each digit.
constexpr std::array<std::uint8_t, 10> kSegments = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

}  // namespace

void CardArt::Digit(Pen& pen, int digit, float x, float y, float h, Colour colour) {
  // All sizes follow from the height. For h = 100 the digit is 56 wide with bars 16 thick; the
  // upper side bars run from 9.6 to 45.2 and the lower ones from 54.8 to 90.4, which leaves the
  // same 9.6 at top, middle and bottom.
  const float w = h * 0.56f, t = h * 0.16f, half = h / 2;
  const float in = t * 0.6f, tall = half - t * 0.9f;
  const std::array<std::array<float, 4>, 7> boxes = {{
      {x + in, y, w - 2 * in, t},                     // a: top
      {x + w - t, y + in, t, tall},                   // b: top right
      {x + w - t, y + half + t * 0.3f, t, tall},      // c: bottom right
      {x + in, y + h - t, w - 2 * in, t},             // d: bottom
      {x, y + half + t * 0.3f, t, tall},              // e: bottom left
      {x, y + in, t, tall},                           // f: top left
      {x + in, y + half - t / 2, w - 2 * in, t},      // g: middle
  }};
  // Bit i of the mask lights boxes[i], so the boxes must stay in the order a to g. A digit outside
  // 0 to 9 is drawn as the nearest one.
  const std::uint8_t lit = kSegments[static_cast<std::size_t>(std::clamp(digit, 0, 9))];
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (lit & (1u << i)) pen.Box(boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3], t / 2, colour);
}

void CardArt::Lightning(Pen& pen) {
  pen.Poly({{74, 8}, {30, 72}, {60, 72}, {48, 120}, {98, 50}, {68, 50}}, C(ink::kYellow));
}

void CardArt::Plus(Pen& pen) {
  pen.Box(50, 16, 28, 96, 6, C(ink::kGreen));
  pen.Box(16, 50, 96, 28, 6, C(ink::kGreen));
}

void CardArt::Clover(Pen& pen) {
  // One leaf, drawn four times in quarter turns about (64, 60), the point where its outline starts
  // and ends.
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
    pen.Begin("rotate(" + Svg::Num(a) + " 64 60)");
    pen.Shape("M 64 60 Q 40 40 46 24 Q 56 14 64 30 Q 72 14 82 24 Q 88 40 64 60 Z", C(ink::kGreen));
    pen.End();
  }
  pen.Stroke({{64, 60}, {74, 120}}, 5, C(ink::kGreen).Dark(0.3f));
}

void CardArt::Gem(Pen& pen) {
  pen.Poly({{20, 44}, {42, 18}, {86, 18}, {108, 44}, {64, 114}}, C(ink::kBlue));
  pen.Poly({{20, 44}, {108, 44}, {64, 114}}, C(ink::kBlue).Dark(0.2f));
  pen.Poly({{42, 18}, {64, 44}, {86, 18}}, C(ink::kBlue).Light(0.45f));
}

void CardArt::Coins(Pen& pen) {
  // Stacks upwards from y = 104 to 62 in steps of 14, so each coin covers the back of the one
  // below.
  for (int i = 0; i < 4; ++i) pen.Oval(50, 104.0f - static_cast<float>(i) * 14, 34, 12, C(ink::kGold));
  pen.Round(90, 60, 30, C(ink::kGold));
  pen.Round(90, 60, 20, C(ink::kGold).Light(0.25f));
}

void CardArt::Rooster(Pen& pen) {
  pen.Shape("M 20 60 Q 10 20 40 34 Q 30 60 50 70 Z", C(ink::kRed));
  pen.Oval(64, 80, 38, 30, C(ink::kGold));
  pen.Round(92, 46, 20, C(ink::kGold));
  pen.Poly({{84, 24}, {90, 12}, {96, 24}, {104, 16}, {104, 30}}, C(ink::kRed));
  pen.Poly({{110, 44}, {124, 50}, {110, 54}}, C(ink::kOrange));
  pen.svg().Circle(96, 42, 3.5f, ink::Filled(C(ink::kOutline), 0));
  pen.Stroke({{56, 108}, {52, 124}}, 4, C(ink::kOrange));
  pen.Stroke({{72, 108}, {76, 124}}, 4, C(ink::kOrange));
}

void CardArt::Dragon(Pen& pen) {
  // The same curve is stroked twice: the 18-wide gold over the 26-wide outline leaves a rim of 4
  // on each side. Both paths must be changed together.
  pen.svg().Path("M 14 100 Q 30 60 56 90 Q 80 118 96 70 Q 104 44 90 30", ink::Stroked(C(ink::kOutline), 26));
  pen.svg().Path("M 14 100 Q 30 60 56 90 Q 80 118 96 70 Q 104 44 90 30", ink::Stroked(C(ink::kGold), 18));
  pen.Shape("M 78 34 Q 84 10 108 14 Q 124 20 116 36 Q 106 44 84 44 Z", C(ink::kGold));
  pen.Poly({{90, 16}, {86, 2}, {98, 14}}, C(ink::kRed));
  pen.svg().Circle(104, 24, 3.5f, ink::Filled(C(ink::kRed), 0));
}

// Picks the first word that occurs in the name, so the order decides for a name holding two of
// them. Any other name gets a star in a colour derived from the name.
void CardArt::Emblem(Pen& pen, std::string_view name) {
  if (Has(name, "八八八")) {
    // The eights start at x = 12, 50 and 88 and are about 36 wide, so the last ends near 124,
    // inside the box of 128.
    for (int i = 0; i < 3; ++i) Digit(pen, 8, 12.0f + static_cast<float>(i) * 38, 30, 64, C(ink::kRed));
  } else if (Has(name, "超级六")) {
    Digit(pen, 6, 40, 14, 100, C(ink::kPurple));
  } else if (Has(name, "灌篮")) {
    SymbolArt::Draw(pen, "篮球");
  } else if (Has(name, "蓝宝石")) {
    Gem(pen);
  } else if (Has(name, "超级好运")) {
    Clover(pen);
  } else if (Has(name, "超幸运")) {
    SymbolArt::Star(pen, C(ink::kGold));
  } else if (Has(name, "秘境")) {
    pen.Begin("translate(0 16) scale(0.667)");
    PropArt::Draw(pen, "箱子/保险箱子2开");
    pen.End();
  } else if (Has(name, "财源")) {
    Coins(pen);
  } else if (Has(name, "金鸡")) {
    Rooster(pen);
  } else if (Has(name, "金龙")) {
    Dragon(pen);
  } else {
    SymbolArt::Star(pen, ink::Pick(name));
  }
}

// A buff card: a frame in the colour of who it helps (gold for the dog, blue
// for teammates) and a symbol of what it raises.
void CardArt::Buff(Pen& pen, std::string_view path) {
  const bool team = Has(path, "队友");
  const Colour frame = team ? C(ink::kBlue) : C(ink::kGold);
  pen.Box(6, 6, 228, 308, 22, frame);
  pen.Box(22, 22, 196, 276, 14, C(ink::kCream));
  // The gradient's last stop is the panel's own cream, so the tint runs out into the panel colour.
  pen.svg().Rect(22, 22, 196, 120, 14, ink::Filled(pen.svg().Linear({{0, frame.Light(0.5f).Hex()}, {1, ink::Hex(ink::kCream)}}), 0));
  // Centres the 128 box on the 240 x 320 card: 56 + 128 + 56 and 96 + 128 + 96.
  pen.Begin("translate(56 96)");
  // Words are tried in turn and the first match wins; a path with none of them falls through to
  // the 召唤队友 icon.
  if (Has(path, "生命上限")) SymbolArt::Heart(pen, C(ink::kRed));
  else if (Has(path, "射速")) Lightning(pen);
  else if (Has(path, "伤害")) UiIconArt::Swords(pen, 64, 64, 0.9f);
  else if (Has(path, "回复")) Plus(pen);
  else UiIconArt::DrawIcon(pen, "召唤队友");
  pen.End();
  if (team) {
    pen.Round(190, 50, 20, C(ink::kBlue).Light(0.3f));
    pen.Round(178, 36, 8, C(ink::kWood));
    pen.Round(202, 36, 8, C(ink::kWood));
  }
  for (float x : {60.0f, 120.0f, 180.0f}) pen.svg().Circle(x, 270, 8, ink::Filled(frame, 3));
}

void CardArt::Scratch(Pen& pen, std::string_view path) {
  Svg& svg = pen.svg();
  const auto w = static_cast<float>(svg.width()), h = static_cast<float>(svg.height());
  // For a path without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  const Colour theme = ink::Pick(name);
  // Line width grows with the shorter side but stays at 3 or more: a side of 300 gives 6, a side
  // of 100 would give 2 and is raised to 3.
  const float o = std::max(3.0f, std::min(w, h) / 50);
  // Inset by half the line width, so the stroke stays within the picture.
  svg.Rect(o / 2, o / 2, w - o, h - o, std::min(w, h) * 0.08f, ink::Filled(ink::Soft(svg, theme), o));
  svg.Rect(o * 3, o * 3, w - o * 6, h - o * 6, std::min(w, h) * 0.05f, ink::Stroked(theme.Light(0.6f), o));
  for (int i = 0; i < 8; ++i) {
    // Three bits of the name's value place each speck: 0 lands at 10% of the width and 7 at 90%.
    // The same name thus gets the same pattern on every run.
    const float x = w * (0.1f + 0.8f * static_cast<float>((ink::Bits(name) >> i * 3) % 8) / 7), y = h * (0.12f + 0.1f * static_cast<float>(i));
    svg.Circle(x, y, std::min(w, h) * 0.015f, {"#ffffff", "none", 0, 0.5f});
  }
  // Previews show the emblem big; a face keeps it in its top-left corner, clear of the numbers.
  const bool face = w > h;
  // A 600 x 300 face gets a side of 120 at (30, 30); a 300 x 400 preview gets 240, centred at (30,
  // 80).
  const float side = face ? h * 0.4f : std::min(w, h) * 0.8f;
  const float x = face ? o * 5 : (w - side) / 2, y = face ? o * 5 : (h - side) / 2;
  svg.Circle(x + side / 2, y + side / 2, side * 0.55f, {"#ffffff", "none", 0, 0.35f});
  svg.Begin("translate(" + Svg::Num(x) + " " + Svg::Num(y) + ") scale(" + Svg::Num(side / 128, 4) + ")");
  Pen emblem(svg, 4);
  Emblem(emblem, name);
  svg.End();
}

}  // namespace art
