/*
 * Draws one keepsake icon per call from the words found in an item's name. Draw opens a shrunken
 * group, Find picks a drawing function by the first table word in the name, and Material settles
 * the one colour that function receives. Each drawing then paints back to front in the same
 * 128-unit space, so the order of its calls decides which part hides which. No state is kept
 * between calls; the output goes into the Pen, and each Begin needs its End before the function
 * returns.
 */
#include "TradeArt.h"

#include <array>
#include <utility>

namespace art {
namespace {

// The search compares bytes, so names must use the same encoding as the literals in this source.
bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// The material a name gives: gold, silver, worn, or the item's own colour.
Colour Material(std::string_view name, Colour own) {
  // The tests run in order and the first hit wins, so a name with both 金 and 旧 comes out plain
  // gold with no grey in it. A name that also holds 钻石 skips gold but can still turn silver or
  // worn below.
  if (Has(name, "金") && !Has(name, "钻石")) return ink::C(ink::kGold);
  if (Has(name, "银")) return ink::C(ink::kSilver);
  if (Has(name, "旧") || Has(name, "破")) return own.Mix(ink::C(ink::kGrey), 0.35f);
  return own;
}

}  // namespace

// Returns the drawing of the first row whose word occurs anywhere in the name, so row order
// settles names that hold two words: one with both 狗牌 and 礼盒 gets Tag. The result is never null
// while each row has a function.
TradeArt::Drawing TradeArt::Find(std::string_view name) {
  // Longer words first where one holds another (机械表 before 表).
  static const std::array<std::pair<std::string_view, Drawing>, 27> kWords = {{
      {"骨头", Bone},          {"橡胶球", Ball},     {"毛线球", Yarn},    {"拖鞋", Slipper},  {"罐头", Can},
      {"飞盘", Frisbee},       {"铃铛", Bell},       {"牵引绳", Leash},   {"咀嚼", ChewRing}, {"狗牌", Tag},
      {"项圈", Collar},        {"礼盒", Gift},       {"收音机", Radio},   {"水壶", Canteen},  {"打火机", Lighter},
      {"望远镜", Binoculars},  {"怀表", PocketWatch}, {"机械表", WristWatch}, {"罗盘", Compass}, {"无人机", Drone},
      {"显卡", Gpu},           {"硬盘", Drive},      {"文件", Files},     {"花瓶", Vase},     {"狗冠", Crown},
      {"狗像", Statue},        {"奖杯", Trophy},
  }};
  // The array size must equal the number of rows. A larger count would add rows with an empty
  // word, which is found in every name, and a null function that Draw would then call.
  for (const auto& [word, drawing] : kWords)
    if (Has(name, word)) return drawing;
  // A name that matches no row still gets an icon, the gift box.
  return Gift;
}

// Drawn a little smaller than the icon, so a round or boxy keepsake never
// shares the outline of a vest, a helmet or a medical kit.
void TradeArt::Draw(Pen& pen, std::string_view name) {
  // Maps 0..128 to about 14..114, which keeps the centre near 64. The drawings below can therefore
  // use the full 128 range without knowing about the margin.
  pen.Begin("translate(14 14) scale(0.78)");
  Find(name)(pen, Material(name, ink::Pick(name)));
  pen.End();
}

void TradeArt::Bone(Pen& pen, Colour c) {
  // A colour with red above 0.9 and green above 0.7 is used unchanged; any other is only a 0.15
  // tint on cream, so the shape still reads as bone.
  const Colour bone = c.r > 0.9f && c.g > 0.7f ? c : ink::C(ink::kCream).Mix(c, 0.15f);
  // This group nests inside the one Draw opened, so the tilt is applied first and the shrinking
  // after it.
  pen.Begin("rotate(-30 64 64)");
  pen.Shape("M 30 52 Q 16 38 26 32 Q 36 28 40 42 Q 44 30 52 36 Q 56 44 44 54 L 84 54 Q 72 44 76 36 Q 84 30 88 42 "
            "Q 92 28 102 32 Q 112 38 98 52 L 98 76 Q 112 90 102 96 Q 92 100 88 86 Q 84 98 76 92 Q 72 84 84 74 "
            "L 44 74 Q 56 84 52 92 Q 44 98 40 86 Q 36 100 26 96 Q 16 90 30 76 Z",
            bone);
  pen.End();
}

void TradeArt::Ball(Pen& pen, Colour c) {
  pen.Round(64, 66, 44, c);
  pen.svg().Path("M 24 52 Q 64 80 104 52", ink::Stroked(ink::C(ink::kCream), 8));
  // White at half opacity, so the ball's own colour shows through the highlight.
  pen.svg().Circle(48, 44, 8, {"#ffffff", "none", 0, 0.5f});
}

void TradeArt::Yarn(Pen& pen, Colour c) {
  pen.svg().Path("M 96 92 Q 112 108 124 100", ink::Stroked(c.Dark(0.2f), 4));
  pen.Round(62, 62, 42, c);
  for (const char* d : {"M 30 44 Q 64 60 80 24", "M 24 70 Q 70 64 92 32", "M 40 98 Q 60 60 102 62", "M 60 104 Q 80 80 100 80"})
    pen.svg().Path(d, ink::Stroked(c.Dark(0.3f), 3));
}

void TradeArt::Slipper(Pen& pen, Colour c) {
  pen.Shape("M 40 116 Q 16 112 18 70 Q 20 14 60 12 Q 98 14 98 64 Q 98 112 72 116 Z", c.Light(0.2f));
  pen.Shape("M 22 60 Q 60 36 96 58 L 96 80 Q 60 64 22 84 Z", c.Dark(0.2f));
  pen.Stroke({{70, 100}, {84, 108}}, 3);
}

void TradeArt::Can(Pen& pen, Colour c) {
  pen.Box(26, 24, 76, 88, 10, ink::C(ink::kSilver));
  // The label has the can's x and width and square corners, so its sides line up. It spans y 44 to
  // 92 of a can from 24 to 112, leaving 20 units of metal above and below.
  pen.Box(26, 44, 76, 48, 0, c);
  pen.Oval(64, 24, 38, 9, ink::C(ink::kSilver).Light(0.2f));
  pen.Round(64, 68, 14, ink::C(ink::kCream));
  pen.svg().Circle(64, 68, 6, ink::Filled(c.Dark(0.3f), 0));
}

void TradeArt::Frisbee(Pen& pen, Colour c) {
  pen.Oval(64, 70, 56, 26, c);
  pen.Oval(64, 64, 40, 16, c.Light(0.25f));
  pen.svg().Path("M 36 60 Q 64 48 92 60", ink::Stroked(ink::C(0xffffff), 4));
}

void TradeArt::Bell(Pen& pen, Colour c) {
  const Colour gold = c.Mix(ink::C(ink::kGold), 0.6f);
  // The clapper goes first: it spans y 96 to 116, and the bell's skirt, which ends at 100, then
  // covers its top.
  pen.Round(64, 106, 10, gold.Dark(0.2f));
  pen.Shape("M 20 100 Q 30 92 32 62 Q 34 26 64 24 Q 94 26 96 62 Q 98 92 108 100 Z", gold);
  pen.Box(58, 12, 12, 14, 5, gold.Dark(0.2f));
  pen.svg().Path("M 44 44 Q 50 34 60 32", ink::Stroked(ink::C(0xffffff), 5));
}

void TradeArt::Leash(Pen& pen, Colour c) {
  // The same path is stroked twice, 14 wide in the outline colour and then 8 wide in c, which
  // leaves a 3-unit border on each side. A change to one path must be made to both.
  pen.svg().Path("M 40 30 Q 10 60 30 96 Q 50 120 80 100 L 100 80", ink::Stroked(ink::C(ink::kOutline), 14));
  pen.svg().Path("M 40 30 Q 10 60 30 96 Q 50 120 80 100 L 100 80", ink::Stroked(c, 8));
  pen.Oval(44, 26, 14, 18, c);
  // The opening of the handle is white paint, not a real hole, so a background does not show
  // through it.
  pen.svg().Ellipse(44, 26, 6, 10, ink::Filled("#ffffff", 3));
  pen.Box(96, 66, 22, 22, 6, ink::C(ink::kSilver));
}

void TradeArt::ChewRing(Pen& pen, Colour c) {
  // Two strokes on one radius make an outlined ring: 30 wide covers radii 25 to 55, and 22 wide
  // covers 29 to 51, leaving 4 units of outline inside and out.
  pen.svg().Circle(64, 64, 40, ink::Stroked(ink::C(ink::kOutline), 30));
  pen.svg().Circle(64, 64, 40, ink::Stroked(c, 22));
  for (float a : {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f}) {
    pen.Begin("rotate(" + Svg::Num(a) + " 64 64)");
    // Drawn once at the top, 40 units above the centre and so in the middle of the band; the
    // surrounding rotation carries it round in steps of 60 degrees.
    pen.svg().Circle(64, 24, 4, ink::Filled(c.Light(0.4f), 0));
    pen.End();
  }
}

void TradeArt::Tag(Pen& pen, Colour c) {
  pen.svg().Path("M 64 10 Q 40 10 40 30", ink::Stroked(ink::C(ink::kSteel), 4));
  pen.Shape("M 30 40 Q 30 28 44 28 L 84 28 Q 98 28 98 40 L 98 92 Q 98 118 64 118 Q 30 118 30 92 Z", c);
  pen.svg().Circle(64, 40, 6, ink::Filled("#ffffff", 3));
  pen.Shape("M 52 78 Q 50 68 56 68 Q 62 68 64 74 Q 66 68 72 68 Q 78 68 76 78 L 64 92 Z", c.Dark(0.3f));
}

void TradeArt::Collar(Pen& pen, Colour c) {
  const Colour band = c.Mix(ink::C(ink::kBrown), 0.5f);
  pen.svg().Ellipse(64, 64, 46, 36, ink::Stroked(ink::C(ink::kOutline), 20));
  pen.svg().Ellipse(64, 64, 46, 36, ink::Stroked(band, 13));
  pen.Box(16, 52, 18, 24, 3, ink::C(ink::kGold));
  // Diamonds centred on y 100, the lowest line of the band (64 + 36), so they sit astride it.
  for (float x : {50.0f, 64.0f, 78.0f}) pen.Poly({{x, 92}, {x + 6, 100}, {x, 108}, {x - 6, 100}}, ink::C(0x9fe8ff));
}

void TradeArt::Gift(Pen& pen, Colour c) {
  pen.Box(20, 50, 88, 64, 6, c);
  pen.Box(14, 36, 100, 20, 6, c.Light(0.15f));
  // The ribbon runs from the lid's top at 36 to the box's bottom at 114, so it must follow both
  // boxes and share their vertical extent.
  pen.Box(56, 36, 16, 78, 0, ink::C(ink::kYellow));
  pen.Shape("M 64 36 Q 40 8 34 26 Q 32 38 64 36 Q 96 38 94 26 Q 88 8 64 36 Z", ink::C(ink::kYellow));
}

void TradeArt::Radio(Pen& pen, Colour c) {
  // The aerial starts at y 40, just under the case's top edge at 38, so the case drawn next hides
  // its foot.
  pen.Stroke({{84, 40}, {104, 10}}, 4);
  pen.Box(12, 38, 104, 70, 12, c.Mix(ink::C(ink::kWood), 0.5f));
  pen.Round(44, 72, 22, ink::C(ink::kCream).Dark(0.15f));
  for (float r : {14.0f, 7.0f}) pen.svg().Circle(44, 72, r, ink::Stroked(ink::C(ink::kOutline), 2));
  pen.Box(74, 54, 32, 14, 3, ink::C(ink::kYellow).Light(0.3f));
  pen.Round(82, 88, 7, ink::C(ink::kSteel));
  pen.Round(100, 88, 7, ink::C(ink::kSteel));
}

void TradeArt::Canteen(Pen& pen, Colour c) {
  const Colour olive = c.Mix(ink::C(0x6b7a45), 0.7f);
  pen.Box(52, 10, 24, 16, 4, ink::C(ink::kSteel));
  pen.Oval(64, 74, 44, 46, olive);
  // The band is placed at the oval's widest part and has its full width of 88, from x 20 to 108.
  pen.Box(20, 66, 88, 14, 0, olive.Dark(0.25f));
  pen.svg().Path("M 40 44 Q 48 34 60 32", ink::Stroked(ink::C(0xffffff), 5));
}

void TradeArt::Lighter(Pen& pen, Colour c) {
  pen.Shape("M 64 6 Q 78 24 70 38 Q 64 44 58 38 Q 50 24 64 6 Z", ink::C(ink::kOrange));
  pen.Box(40, 36, 48, 22, 4, ink::C(ink::kSilver));
  pen.Box(36, 56, 56, 64, 8, c);
  pen.Shine(42, 62, 10, 50, 4);
}

void TradeArt::Binoculars(Pen& pen, Colour c) {
  const Colour body = c.Mix(ink::C(0x33363d), 0.6f);
  pen.Box(52, 40, 24, 20, 4, body.Light(0.2f));
  // Each x is a barrel's left edge, and x + 16 is its middle. The barrels span 20 to 52 and 76 to
  // 108, so the bridge drawn above fills exactly the gap between them.
  for (float x : {20.0f, 76.0f}) {
    pen.Box(x, 30, 32, 50, 10, body);
    pen.Round(x + 16, 92, 20, body);
    pen.Round(x + 16, 92, 12, ink::C(ink::kBlue).Light(0.4f));
  }
}

void TradeArt::PocketWatch(Pen& pen, Colour c) {
  pen.svg().Path("M 64 26 Q 70 6 96 8 Q 114 12 116 30", ink::Stroked(c.Dark(0.3f), 4));
  pen.Box(56, 16, 16, 14, 4, c);
  pen.Round(64, 74, 46, c);
  pen.Round(64, 74, 36, ink::C(ink::kCream));
  pen.Stroke({{64, 74}, {64, 48}}, 4);
  pen.Stroke({{64, 74}, {82, 84}}, 4);
  for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // Turns about the dial's centre at y 74, not the icon's centre at 64. The ticks lie 28 to 32
    // units out, beyond the 26-unit upright hand and inside the face's radius of 36.
    pen.Begin("rotate(" + Svg::Num(a) + " 64 74)");
    pen.Stroke({{64, 42}, {64, 46}}, 3);
    pen.End();
  }
}

void TradeArt::WristWatch(Pen& pen, Colour c) {
  pen.Box(48, 4, 32, 120, 8, ink::C(ink::kBrown));
  pen.Round(64, 64, 34, c.Mix(ink::C(ink::kSilver), 0.5f));
  pen.Round(64, 64, 26, ink::C(0x33363d));
  pen.Stroke({{64, 64}, {64, 44}}, 3, ink::C(ink::kCream));
  pen.Stroke({{64, 64}, {78, 70}}, 3, ink::C(ink::kCream));
  // The winding knob starts at x 98, where the case ends (64 + 34). It takes c itself, while the
  // case is mixed with silver.
  pen.Box(98, 58, 8, 12, 2, c);
}

void TradeArt::Compass(Pen& pen, Colour c) {
  pen.Round(64, 64, 50, c.Mix(ink::C(ink::kGold), 0.6f));
  pen.Round(64, 64, 40, ink::C(ink::kCream));
  // The two needle halves share the base from (54, 64) to (74, 64), and the pivot drawn last
  // covers the middle of that join. Each is 36 long, inside the face's radius of 40.
  pen.Poly({{64, 28}, {74, 64}, {54, 64}}, ink::C(ink::kRed));
  pen.Poly({{64, 100}, {74, 64}, {54, 64}}, ink::C(ink::kSilver));
  pen.Round(64, 64, 5, ink::C(ink::kGold));
}

void TradeArt::Drone(Pen& pen, Colour c) {
  pen.Stroke({{30, 40}, {98, 88}}, 8);
  pen.Stroke({{98, 40}, {30, 88}}, 8);
  for (Point p : {Point{26, 36}, Point{102, 36}, Point{26, 92}, Point{102, 92}}) {
    pen.Oval(p.x, p.y, 22, 6, ink::C(ink::kSilver));
    pen.Round(p.x, p.y, 5, ink::C(ink::kSteel));
  }
  // The body comes after the arms to hide where they cross at (64, 64).
  pen.Box(44, 48, 40, 32, 10, c);
  pen.Round(64, 84, 8, ink::C(0x33363d));
}

void TradeArt::Gpu(Pen& pen, Colour c) {
  // The contact strip reaches y 108 and the card drawn over it ends at 100, so only the lower 8
  // units show.
  pen.Box(8, 98, 60, 10, 1, ink::C(ink::kGold));
  pen.Box(8, 30, 112, 70, 8, ink::C(0x33363d));
  for (float x : {38.0f, 90.0f}) {
    pen.Round(x, 64, 24, c);
    for (float a : {0.0f, 120.0f, 240.0f}) {
      // The turn is about this fan's own centre, (x, 64), so x must appear in the transform as
      // well as in the blade's path. For x = 38 the blade is "M 38 64 Q 50 48 38 42", 22 units
      // long inside a fan of radius 24.
      pen.Begin("rotate(" + Svg::Num(a) + " " + Svg::Num(x) + " 64)");
      pen.svg().Path(("M " + Svg::Num(x) + " 64 Q " + Svg::Num(x + 12) + " 48 " + Svg::Num(x) + " 42").c_str(),
                     ink::Stroked(ink::C(ink::kOutline), 3));
      pen.End();
    }
  }
}

void TradeArt::Drive(Pen& pen, Colour c) {
  pen.Box(18, 20, 92, 92, 10, ink::C(ink::kSteel));
  pen.Round(64, 60, 30, ink::C(ink::kSilver));
  pen.Round(64, 60, 6, ink::C(ink::kSteel));
  pen.Stroke({{64, 60}, {92, 92}}, 4, ink::C(ink::kCream));
  // The only part in the item's own colour, so gold or silver in a name shows here and not on the
  // case or disc.
  pen.Shape("M 30 84 L 30 74 Q 30 64 40 64 Q 50 64 50 74 L 50 84 L 54 84 L 54 104 L 26 104 L 26 84 Z", c);
}

void TradeArt::Files(Pen& pen, Colour c) {
  pen.Box(28, 16, 76, 96, 4, ink::C(ink::kCream));
  for (float y : {36.0f, 48.0f, 60.0f}) pen.Stroke({{38, y}, {94, y}}, 3, ink::C(ink::kGrey));
  // Drawn over the page, so the page shows only above the folder's edge, at y 40 on the tab and 48
  // beyond it.
  pen.Shape("M 16 40 L 48 40 L 56 48 L 112 48 L 112 116 L 16 116 Z", c.Mix(ink::C(ink::kWood), 0.6f));
  pen.Box(40, 70, 48, 18, 3, ink::C(ink::kRed));
  // Leaves a 6-unit margin inside the red label on all four sides.
  pen.svg().Rect(46, 76, 36, 6, 2, ink::Filled(ink::C(ink::kCream), 0));
}

void TradeArt::Vase(Pen& pen, Colour c) {
  pen.Shape("M 48 10 L 80 10 L 76 28 Q 108 48 100 86 Q 94 116 64 118 Q 34 116 28 86 Q 20 48 52 28 Z",
            c.Mix(ink::C(ink::kBlue), 0.4f));
  pen.svg().Path("M 34 64 Q 64 50 94 64", ink::Stroked(ink::C(ink::kCream), 6));
  pen.svg().Path("M 32 84 Q 64 72 96 84", ink::Stroked(ink::C(ink::kCream), 4));
}

void TradeArt::Crown(Pen& pen, Colour c) {
  pen.Poly({{14, 100}, {10, 36}, {38, 62}, {64, 24}, {90, 62}, {118, 36}, {114, 100}}, ink::C(ink::kGold));
  pen.Box(14, 94, 100, 18, 4, ink::C(ink::kGold).Dark(0.1f));
  // The crown is gold whatever the name says; c reaches only this middle stone.
  pen.Round(64, 76, 9, c);
  pen.Round(34, 80, 6, ink::C(0x9fe8ff));
  pen.Round(94, 80, 6, ink::C(0x9fe8ff));
}

void TradeArt::Statue(Pen& pen, Colour c) {
  pen.Box(24, 96, 80, 22, 4, ink::C(ink::kBrown));
  // The figure's flat bottom at y 96 rests on the top edge of the plinth. It takes c unmixed, so a
  // gold or silver name colours the whole figure.
  pen.Shape("M 40 96 Q 34 60 52 50 L 46 22 Q 50 14 58 26 L 62 36 L 80 36 Q 104 38 104 56 Q 104 64 92 64 L 84 64 "
            "Q 92 80 88 96 Z",
            c);
  pen.svg().Circle(76, 46, 3.5f, ink::Filled(ink::C(ink::kOutline), 0));
}

void TradeArt::Trophy(Pen& pen, Colour c) {
  // Mixed strongly with gold, so a silver or worn name shifts the tone without replacing it.
  const Colour gold = c.Mix(ink::C(ink::kGold), 0.7f);
  pen.svg().Path("M 32 30 Q 8 30 12 50 Q 16 66 40 66", ink::Stroked(ink::C(ink::kOutline), 10));
  pen.svg().Path("M 96 30 Q 120 30 116 50 Q 112 66 88 66", ink::Stroked(ink::C(ink::kOutline), 10));
  pen.Box(36, 104, 56, 16, 3, ink::C(ink::kBrown));
  pen.Box(56, 78, 16, 28, 2, gold.Dark(0.15f));
  // The cup is painted after the handles and stem so that it covers the handles' ends and the top
  // of the stem, which starts at 78 while the cup reaches 84.
  pen.Shape("M 28 16 L 100 16 Q 100 80 64 84 Q 28 80 28 16 Z", gold);
  pen.svg().Path("M 40 26 Q 42 56 56 68", ink::Stroked(ink::C(0xffffff), 5));
}

}  // namespace art
