/*
 * Turns words found in an asset path into interface symbols: icons, badges, stick bases and stick
 * knobs. Each public entry tests the path in a fixed order, where the first match wins, and hands
 * over to small painters that share a backing disc and a few reusable marks. Those marks, the
 * swords, crosshair and arrows, take a centre and a size so they fit both the 128 icons and the
 * 256 stick base. Nothing is stored between calls, and later shapes cover earlier ones, so the
 * paint order matters.
 */
#include "UiIconArt.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace art {
namespace {

// Looks through the whole path, folders included, so a folder name that holds one of the words
// matches too.
bool Has(std::string_view path, std::string_view word) { return path.find(word) != std::string_view::npos; }

const Colour kWhite = ink::C(0xffffff);

// Builds a turn about (x, y) rather than the origin, which lets the painters draw one part at the
// top and repeat it round a centre.
std::string Rot(float angle, float x, float y) {
  return "rotate(" + Svg::Num(angle) + " " + Svg::Num(x) + " " + Svg::Num(y) + ")";
}

}  // namespace

void UiIconArt::Disc(Pen& pen, Colour colour) {
  pen.Round(64, 64, 58, colour);
  // A white ellipse at 0.2 opacity gives the gloss. It is painted here, before any symbol, so it
  // never dulls the symbol itself.
  pen.svg().Ellipse(64, 40, 40, 18, {"#ffffff", "none", 0, 0.2f});
}

// Picks the painter for the first word found. When none matches it returns false before anything
// has been drawn, so the caller can try something else with the same pen.
bool UiIconArt::DrawIcon(Pen& pen, std::string_view path) {
  // Only the music and sound icons use this. A path without 开 draws them switched off, with no
  // separate word needed for off.
  const bool on = Has(path, "开");
  if (Has(path, "金币")) Coin(pen, ink::C(ink::kGold));
  else if (Has(path, "银币")) Coin(pen, ink::C(ink::kSilver));
  else if (Has(path, "设置")) Gear(pen);
  else if (Has(path, "音乐")) Note(pen, on);
  else if (Has(path, "音效")) Speaker(pen, on);
  else if (Has(path, "主页")) Home(pen);
  else if (Has(path, "地图")) Map(pen);
  else if (Has(path, "背包")) Backpack(pen);
  else if (Has(path, "换弹")) Reload(pen);
  else if (Has(path, "拾取")) Hand(pen);
  else if (Has(path, "队友")) Team(pen);
  else if (Has(path, "无敌")) Shield(pen);
  else if (Has(path, "机甲")) MechHead(pen);
  else if (Has(path, "技能")) {
    Disc(pen, ink::C(ink::kPurple));
    Swords(pen, 64, 64, 1);
  } else return false;
  return true;
}

void UiIconArt::Coin(Pen& pen, Colour metal) {
  // A darker disc 6 units lower shows below the face as the coin's thickness. All the other tones
  // also come from metal, so gold and silver share this code.
  pen.Round(64, 68, 54, metal.Dark(0.25f));
  pen.Round(64, 62, 54, metal);
  pen.Round(64, 62, 40, metal.Light(0.2f));
  // A paw print stamped in the middle.
  const Colour mark = metal.Dark(0.35f);
  pen.svg().Ellipse(64, 72, 16, 13, ink::Filled(mark, 0));
  for (const Point p : {Point{44, 52}, Point{56, 42}, Point{72, 42}, Point{84, 52}})
    pen.svg().Ellipse(p.x, p.y, 7, 8, ink::Filled(mark, 0));
}

void UiIconArt::Gear(Pen& pen) {
  Disc(pen, ink::C(ink::kNavy));
  // Eight teeth at 45 degrees make the full turn. Each reaches down to y 40 while the hub's top is
  // at 34, so the 6-unit overlap leaves no gap between them.
  for (int i = 0; i < 8; ++i) {
    pen.Begin(Rot(45.0f * static_cast<float>(i), 64, 64));
    pen.svg().Rect(56, 20, 16, 20, 3, ink::Filled(kWhite.Dark(0.1f), 0));
    pen.End();
  }
  pen.svg().Circle(64, 64, 30, ink::Filled(kWhite.Dark(0.1f), 0));
  // The hole is painted in the disc's navy, so it must change together with the disc colour.
  pen.svg().Circle(64, 64, 12, ink::Filled(ink::C(ink::kNavy), 0));
}

void UiIconArt::Note(Pen& pen, bool on) {
  Disc(pen, on ? ink::C(ink::kTeal) : ink::C(ink::kGrey));
  pen.svg().Path("M 52 84 L 52 34 L 90 26 L 90 76", ink::Stroked(kWhite, 7));
  pen.svg().Ellipse(44, 86, 12, 9, ink::Filled(kWhite, 0));
  pen.svg().Ellipse(82, 78, 12, 9, ink::Filled(kWhite, 0));
  // The off state is told by the red bar as well as the grey disc, so it does not depend on colour
  // alone.
  if (!on) pen.Stroke({{28, 28}, {100, 100}}, 10, ink::C(ink::kRed));
}

void UiIconArt::Speaker(Pen& pen, bool on) {
  Disc(pen, on ? ink::C(ink::kTeal) : ink::C(ink::kGrey));
  pen.svg().Polygon({{30, 52}, {46, 52}, {66, 34}, {66, 94}, {46, 76}, {30, 76}}, ink::Filled(kWhite, 0));
  // Waves and cross take the same space to the right of the cone, so just one of them is drawn.
  if (on) {
    pen.svg().Path("M 78 50 Q 86 64 78 78", ink::Stroked(kWhite, 6));
    pen.svg().Path("M 88 40 Q 102 64 88 88", ink::Stroked(kWhite, 6));
  } else {
    pen.Stroke({{78, 50}, {100, 78}}, 8, ink::C(ink::kRed));
    pen.Stroke({{100, 50}, {78, 78}}, 8, ink::C(ink::kRed));
  }
}

void UiIconArt::Home(Pen& pen) {
  Disc(pen, ink::C(ink::kBlue));
  pen.svg().Polygon({{24, 62}, {64, 26}, {104, 62}}, ink::Filled(kWhite, 0));
  pen.svg().Rect(36, 58, 56, 38, 3, ink::Filled(kWhite, 0));
  // The door is the disc's blue laid over the white wall, and it ends at y 96 with the wall.
  pen.svg().Rect(56, 72, 16, 24, 3, ink::Filled(ink::C(ink::kBlue), 0));
}

void UiIconArt::Map(Pen& pen) {
  Disc(pen, ink::C(ink::kGreen));
  pen.svg().Polygon({{26, 36}, {50, 28}, {78, 36}, {102, 28}, {102, 92}, {78, 100}, {50, 92}, {26, 100}},
                    ink::Filled(kWhite, 3));
  // The two folds join corners of the sheet, (50, 28) to (50, 92) and (78, 36) to (78, 100), so
  // they must move with the polygon.
  pen.Stroke({{50, 28}, {50, 92}}, 3);
  pen.Stroke({{78, 36}, {78, 100}}, 3);
  pen.svg().Circle(64, 58, 8, ink::Filled(ink::C(ink::kRed), 0));
}

void UiIconArt::Backpack(Pen& pen) {
  Disc(pen, ink::C(ink::kOrange));
  // The handle's ends reach y 34, and the bag painted next starts at 32 and covers them.
  pen.svg().Path("M 50 34 Q 50 22 64 22 Q 78 22 78 34", ink::Stroked(kWhite, 6));
  pen.svg().Rect(32, 32, 64, 70, 16, ink::Filled(kWhite, 0));
  pen.svg().Rect(42, 64, 44, 26, 6, ink::Filled(ink::C(ink::kOrange).Light(0.5f), 0));
  pen.svg().Rect(58, 60, 12, 8, 2, ink::Filled(ink::C(ink::kOrange), 0));
}

void UiIconArt::Reload(Pen& pen) {
  Disc(pen, ink::C(ink::kNavy));
  // The second arc and arrowhead are the first pair turned half round (64, 64): each point (x, y)
  // becomes (128 - x, 128 - y), as (92, 56) becomes (36, 72). Edit both halves together to keep
  // the symbol balanced.
  pen.svg().Path("M 92 56 A 30 30 0 0 0 38 46", ink::Stroked(kWhite, 9));
  pen.svg().Polygon({{28, 30}, {46, 56}, {24, 58}}, ink::Filled(kWhite, 0));
  pen.svg().Path("M 36 72 A 30 30 0 0 0 90 82", ink::Stroked(kWhite, 9));
  pen.svg().Polygon({{100, 98}, {82, 72}, {104, 70}}, ink::Filled(kWhite, 0));
}

void UiIconArt::Hand(Pen& pen) {
  Disc(pen, ink::C(ink::kTeal));
  pen.svg().Path("M 40 100 L 34 62 Q 32 54 40 54 Q 46 54 48 64 L 48 34 Q 48 26 55 26 Q 62 26 62 34 L 62 56 L 62 28 "
                 "Q 62 20 69 20 Q 76 20 76 28 L 76 56 L 76 32 Q 76 26 83 26 Q 90 26 90 34 L 90 80 Q 90 100 70 104 Z",
                 ink::Filled(kWhite, 3));
}

void UiIconArt::Team(Pen& pen) {
  Disc(pen, ink::C(ink::kGreen));
  // Each row is a head's centre and scale, with all offsets multiplied by s. At s = 0.8 the first
  // head's left ear lands at (44 - 11.2, 66 - 11.2) = (32.8, 54.8). The smaller one comes first,
  // so the larger stands in front.
  for (const auto& [x, y, s] : {std::array<float, 3>{44, 66, 0.8f}, std::array<float, 3>{78, 60, 1.0f}}) {
    pen.svg().Circle(x, y, 20 * s, ink::Filled(kWhite, 3));
    pen.svg().Ellipse(x - 14 * s, y - 14 * s, 8 * s, 12 * s, ink::Filled(ink::C(ink::kWood), 3));
    pen.svg().Ellipse(x + 14 * s, y - 14 * s, 8 * s, 12 * s, ink::Filled(ink::C(ink::kWood), 3));
    pen.svg().Circle(x, y + 6 * s, 4 * s, ink::Filled(ink::C(ink::kOutline), 0));
    pen.svg().Rect(x - 22 * s, y + 22 * s, 44 * s, 16 * s, 8 * s, ink::Filled(kWhite, 3));
  }
}

void UiIconArt::Shield(Pen& pen) {
  Disc(pen, ink::C(ink::kBlue));
  pen.Shape("M 64 18 L 100 30 Q 102 80 64 108 Q 26 80 28 30 Z", ink::C(ink::kGold));
  // Covers only the part right of x 64, so the shield looks lit from one side.
  pen.Shape("M 64 30 L 88 38 Q 88 74 64 94 Z", ink::C(ink::kGold).Light(0.35f));
}

void UiIconArt::MechHead(Pen& pen) {
  Disc(pen, ink::C(ink::kSteel));
  pen.Box(30, 36, 68, 56, 12, ink::C(ink::kSilver));
  pen.Box(40, 50, 48, 18, 6, ink::C(0x4ad2e6));
  pen.Stroke({{64, 36}, {64, 18}}, 4);
  pen.Round(64, 18, 6, ink::C(ink::kRed));
  // The side pieces run 2 units into the head, whose edges are at x 30 and 98, so no gap shows.
  pen.Box(22, 52, 10, 28, 4, ink::C(ink::kSteel).Light(0.2f));
  pen.Box(96, 52, 10, 28, 4, ink::C(ink::kSteel).Light(0.2f));
  pen.Box(46, 76, 36, 8, 3, ink::C(ink::kSteel));
}

// Two swords crossed, blades up; size 1 fills a 128 icon.
void UiIconArt::Swords(Pen& pen, float cx, float cy, float size) {
  for (float angle : {-40.0f, 40.0f}) {
    // The steps apply from right to left: tilt about the origin, then scale, then move to (cx,
    // cy). That is why the sword below is drawn around (0, 0), with its tip at -50 and its grip
    // ending at 43.
    pen.Begin("translate(" + Svg::Num(cx) + " " + Svg::Num(cy) + ") scale(" + Svg::Num(size, 3) + ") rotate(" +
              Svg::Num(angle) + ")");
    pen.Poly({{-6, 20}, {-6, -40}, {0, -50}, {6, -40}, {6, 20}}, ink::C(ink::kSilver).Light(0.3f));
    pen.Box(-16, 18, 32, 7, 3, ink::C(ink::kGold));
    pen.Box(-4, 25, 8, 18, 3, ink::C(ink::kBrown));
    pen.End();
  }
}

void UiIconArt::Crosshair(Pen& pen, float cx, float cy, float r, Colour colour) {
  pen.svg().Circle(cx, cy, r, ink::Stroked(colour, r * 0.16f));
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
    pen.Begin(Rot(a, cx, cy));
    // Each tick crosses the ring, from 1.35 r outside to 0.45 r inside. With r = 22 it runs from
    // 29.7 to 9.9 units off the centre, clear of the middle dot of radius 3.08.
    pen.svg().Line({cx, cy - r * 1.35f}, {cx, cy - r * 0.45f}, ink::Stroked(colour, r * 0.16f));
    pen.End();
  }
  pen.svg().Circle(cx, cy, r * 0.14f, ink::Filled(colour, 0));
}

void UiIconArt::Arrows(Pen& pen, float cx, float cy, float r, Colour colour) {
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
    pen.Begin(Rot(a, cx, cy));
    // The tip lies r from the centre and the base 0.6 r. On the stick base, r = 96 stays inside
    // the ring, whose inner edge is at 100.
    pen.svg().Polygon({{cx - r * 0.35f, cy - r * 0.6f}, {cx, cy - r}, {cx + r * 0.35f, cy - r * 0.6f}}, ink::Filled(colour, 0));
    pen.End();
  }
}

void UiIconArt::Lock(Pen& pen) {
  // The wide stroke under the narrow one leaves a 4-unit outline on each side. The body starts at
  // y 56 and so hides the ends at 60.
  pen.svg().Path("M 40 60 L 40 42 Q 40 18 64 18 Q 88 18 88 42 L 88 60", ink::Stroked(ink::C(ink::kOutline), 18));
  pen.svg().Path("M 40 60 L 40 42 Q 40 18 64 18 Q 88 18 88 42 L 88 60", ink::Stroked(ink::C(ink::kSilver), 10));
  pen.Box(24, 56, 80, 60, 12, ink::C(ink::kGold));
  pen.Round(64, 80, 9, ink::C(ink::kOutline));
  pen.svg().Rect(60, 82, 8, 20, 3, ink::Filled(ink::C(ink::kOutline), 0));
}

void UiIconArt::CheckMark(Pen& pen) {
  pen.Round(64, 64, 56, ink::C(ink::kGreen));
  // The same line drawn twice, 24 wide and then 14 in white, gives the tick a 5-unit border.
  pen.Stroke({{34, 66}, {56, 88}, {96, 42}}, 24);
  pen.Stroke({{34, 66}, {56, 88}, {96, 42}}, 14, kWhite);
}

// The rarity backdrop the inventory lays behind an exchange item: a glow in
// the tier's colour, with one pip a tier in its top-left corner.
void UiIconArt::Rarity(Pen& pen, int level) {
  static constexpr std::array<std::uint32_t, 7> kRare = {ink::kGrey, ink::kGrey, ink::kGreen, ink::kBlue,
                                                         ink::kPurple, ink::kGold, ink::kRed};
  // The clamp keeps the index inside the seven colours, so a level of -2 acts as 0 and 9 as 6.
  // Levels 0 and 1 are both grey.
  const Colour c = ink::C(kRare[static_cast<std::size_t>(std::clamp(level, 0, 6))]);
  const std::string glow = pen.svg().Radial({{0, c.Light(0.45f).Hex(), 0.9f}, {1, c.Hex(), 0.45f}});
  pen.svg().Rect(4, 4, 120, 120, 16, {glow, c.Dark(0.2f).Hex(), 5, 1});
  // The lower limit is 1, so level 0 also shows a pip. The centres are 11 apart, which puts the
  // sixth at x 71.
  const int pips = std::clamp(level, 1, 6);
  for (int i = 0; i < pips; ++i) pen.Round(16 + static_cast<float>(i) * 11, 16, 4.5f, ink::C(ink::kCream));
}

void UiIconArt::Badge(Pen& pen, std::string_view path) {
  if (Has(path, "锁")) return Lock(pen);
  if (Has(path, "勾选")) return CheckMark(pen);
  if (Has(path, "装备中")) {
    // Both tails are painted before the round badge so that it covers their tops. They mirror each
    // other about x 64 and meet at (64, 124).
    pen.Poly({{40, 84}, {30, 122}, {52, 110}, {64, 124}, {66, 86}}, ink::C(ink::kRed));
    pen.Poly({{88, 84}, {98, 122}, {76, 110}, {64, 124}, {62, 86}}, ink::C(ink::kRed));
    pen.Round(64, 56, 44, ink::C(ink::kBlue));
    pen.Stroke({{42, 58}, {58, 74}, {88, 40}}, 12, kWhite);
    return;
  }
  const std::size_t cut = path.find_last_of('/');
  int level = 0;
  // Without a slash, cut is npos and cut + 1 wraps to 0, so the whole path is taken as the file
  // name.
  const std::string_view digits = path.substr(cut + 1);
  // Reads the leading number and stops at the first other character, so "3.png" gives 3. If there
  // is no number, or it does not fit an int, level keeps its 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), level);
  Rarity(pen, level);
}

void UiIconArt::StickBase(Pen& pen, std::string_view path) {
  const bool exit = Has(path, "撤离"), portal = Has(path, "传送门");
  // Exit is tested before portal here, but the drawing below tests portal first. The two stand out
  // from the other bases with an opacity of 0.55 instead of 0.35.
  const Colour ring = exit ? ink::C(ink::kGreen) : portal ? ink::C(ink::kPurple) : ink::C(ink::kNavy);
  pen.svg().Circle(128, 128, 116, {ring.Hex(), ink::Hex(ink::kOutline), 6, exit || portal ? 0.55f : 0.35f});
  pen.svg().Circle(128, 128, 104, ink::Stroked(ring.Light(0.5f), 8));
  const Colour mark = ring.Light(0.7f);
  if (portal) {
    // Fades from white to the ring's colour at zero opacity, so the glow has no hard edge at
    // radius 96.
    pen.svg().Circle(128, 128, 96, ink::Filled(pen.svg().Radial({{0, "#ffffff"}, {1, ring.Hex(), 0}}), 0));
    for (float r : {80.0f, 56.0f, 32.0f}) pen.svg().Circle(128, 128, r, ink::Stroked(ink::C(0xd9b8ff), 8));
  }
  else if (exit) {
    pen.Stroke({{112, 176}, {112, 64}}, 8);
    // The flag starts at x 116, the right edge of the 8-wide pole centred on 112.
    pen.Poly({{116, 64}, {170, 82}, {116, 100}}, ink::C(ink::kYellow));
  } else if (Has(path, "射击")) Crosshair(pen, 128, 128, 70, mark);
  else if (Has(path, "技能")) Swords(pen, 128, 128, 1.5f);
  else Arrows(pen, 128, 128, 96, mark);
}

void UiIconArt::Knob(Pen& pen, std::string_view path) {
  // The tests for the colour and for the symbol below use the same words in the same order, so
  // they always agree. A path with neither word gets a blue knob with arrows.
  const Colour c = Has(path, "射击") ? ink::C(ink::kRed) : Has(path, "技能") ? ink::C(ink::kPurple) : ink::C(ink::kBlue);
  pen.Round(64, 64, 56, c);
  pen.svg().Circle(64, 64, 44, ink::Stroked(c.Light(0.4f), 5));
  pen.svg().Ellipse(64, 40, 34, 14, {"#ffffff", "none", 0, 0.35f});
  if (Has(path, "射击")) Crosshair(pen, 64, 64, 22, kWhite);
  else if (Has(path, "技能")) Swords(pen, 64, 66, 0.7f);
  else Arrows(pen, 64, 64, 34, kWhite);
}

}  // namespace art
