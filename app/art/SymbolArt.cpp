/*
 * Draws a symbol chosen by a word found in its path. Draw tries the star and heart first, then
 * Find's table, and falls back to a star coloured from the path. The drawings keep no state and
 * use fixed coordinates centred near (64, 64), so the caller does the scaling. Solid parts go
 * through Pen, while seams, seeds and highlights go straight to pen.svg() with a complete paint.
 * Later shapes cover earlier ones, so the order of calls in a drawing is part of the picture.
 */
#include "SymbolArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace art {
namespace {

bool Has(std::string_view path, std::string_view word) { return path.find(word) != std::string_view::npos; }

Colour C(std::uint32_t rgb) { return ink::C(rgb); }

// Makes only the paint of a line; the line itself is drawn by Svg::Line, Path or Polyline.
Paint Line(std::uint32_t rgb, float width) { return ink::Stroked(C(rgb), width); }

}  // namespace

// The first word found anywhere in the text wins, folders included, so order matters when two
// words match: "樱桃子" holds both 桃子 and 樱桃 and gives the peach, which is listed earlier.
SymbolArt::Drawing SymbolArt::Find(std::string_view name) {
  // The array size is written out, so adding a word means raising 25 as well.
  static const std::array<std::pair<std::string_view, Drawing>, 25> kWords = {{
      {"篮球", Basketball}, {"乒乓", PingPong},   {"叉叉", Cross},    {"棒球", Baseball}, {"橄榄球", Rugby},
      {"滑雪", Skis},       {"网球", Tennis},     {"足球", Football}, {"高尔夫", Golf},   {"葡萄", Grapes},
      {"橘子", Orange},     {"草莓", Strawberry}, {"香蕉", Banana},   {"桃子", Peach},    {"番茄", Tomato},
      {"西瓜", Watermelon}, {"柠檬", Lemon},      {"茄子", Eggplant}, {"菠萝", Pineapple}, {"哈密瓜", Melon},
      {"樱桃", Cherry},     {"梨", Pear},         {"苹果", Apple},    {"钞票", Banknote}, {"Flower", Flower},
  }};
  for (const auto& [word, drawing] : kWords)
    if (Has(name, word)) return drawing;
  return nullptr;
}

void SymbolArt::Draw(Pen& pen, std::string_view path) {
  // Star and heart take a colour, which the Drawing signature has no room for, so they are matched
  // here and not in the table.
  if (Has(path, "Star")) return Star(pen, C(ink::kGold));
  if (Has(path, "Heart")) return Heart(pen, C(ink::kRed));
  if (const Drawing drawing = Find(path)) return drawing(pen);
  Star(pen, ink::Pick(path));
}

void SymbolArt::Star(Pen& pen, Colour c) {
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up because y grows downwards. Even points are
    // tips at radius 56, odd ones notches at 24: i = 0 gives (64, 12), i = 1 about (78, 49).
    const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / 5 - 0.5f), r = i % 2 ? 24.0f : 56.0f;
    // The centre is at y = 68 because the star reaches 56 up but only about 45 down, which puts it
    // between 12 and 113.
    star.push_back({64 + r * std::cos(a), 68 + r * std::sin(a)});
  }
  pen.Poly(star, c);
  pen.svg().Path("M 50 52 L 62 30", ink::Stroked(ink::C(0xffffff), 5));
}

void SymbolArt::Heart(Pen& pen, Colour c) {
  // The halves mirror each other about x = 64, so a change to one side needs its twin: 20 pairs
  // with 108, 4 with 124. Control points lie outside the curve, whose leftmost point is near 13,
  // not 4.
  pen.Shape("M 64 112 L 20 66 Q 4 40 26 24 Q 50 10 64 38 Q 78 10 102 24 Q 124 40 108 66 Z", c);
  pen.svg().Path("M 28 44 Q 30 32 42 30", ink::Stroked(ink::C(0xffffff), 6));
}

void SymbolArt::Basketball(Pen& pen) {
  pen.Round(64, 64, 54, C(ink::kOrange));
  // The straight seams run 54 either side of the centre, exactly the ball's radius, so a new
  // radius means new ends here.
  pen.svg().Line({10, 64}, {118, 64}, Line(ink::kOutline, 4));
  pen.svg().Line({64, 10}, {64, 118}, Line(ink::kOutline, 4));
  pen.svg().Path("M 26 26 Q 48 64 26 102", Line(ink::kOutline, 4));
  pen.svg().Path("M 102 26 Q 80 64 102 102", Line(ink::kOutline, 4));
}

void SymbolArt::PingPong(Pen& pen) {
  // The handle goes first so that the bat covers its upper end.
  pen.Box(70, 78, 14, 44, 5, C(ink::kWood));
  pen.Round(60, 54, 42, C(ink::kRed));
  pen.Round(104, 28, 14, C(ink::kCream));
}

void SymbolArt::Cross(Pen& pen) {
  // Both wide strokes come before both red ones. Finishing one arm at a time would lay the second
  // wide stroke across the first arm's red. The widths 32 and 22 leave a 5 unit border on each
  // side.
  pen.Stroke({{26, 26}, {102, 102}}, 32);
  pen.Stroke({{102, 26}, {26, 102}}, 32);
  pen.Stroke({{26, 26}, {102, 102}}, 22, C(ink::kRed));
  pen.Stroke({{102, 26}, {26, 102}}, 22, C(ink::kRed));
}

void SymbolArt::Baseball(Pen& pen) {
  pen.Round(64, 64, 52, C(ink::kCream));
  // The stitches start and end about 52 from the centre, on the rim.
  pen.svg().Path("M 30 24 Q 52 64 30 104", Line(ink::kRed, 4));
  pen.svg().Path("M 98 24 Q 76 64 98 104", Line(ink::kRed, 4));
}

void SymbolArt::Rugby(Pen& pen) {
  // The ball is drawn level and the whole group is tilted, so the laces stay square to the seam. A
  // negative angle turns anticlockwise.
  pen.Begin("rotate(-35 64 64)");
  pen.Oval(64, 64, 58, 34, C(ink::kBrown));
  pen.svg().Line({44, 64}, {84, 64}, Line(0xffffff, 4));
  for (float x : {52.0f, 60.0f, 68.0f, 76.0f}) pen.svg().Line({x, 58}, {x, 70}, Line(0xffffff, 3));
  pen.End();
}

void SymbolArt::Skis(Pen& pen) {
  for (float angle : {-25.0f, 25.0f}) {
    // Both skis are the same upright shape turned about the centre, so they cross at (64, 64) and
    // the second lies on top.
    pen.Begin("rotate(" + Svg::Num(angle) + " 64 64)");
    pen.Shape("M 56 122 L 56 20 Q 56 4 64 4 Q 72 4 72 20 L 72 122 Z", C(ink::kBlue));
    pen.Box(52, 64, 24, 12, 3, C(ink::kSteel));
    pen.End();
  }
}

void SymbolArt::Tennis(Pen& pen) {
  pen.Round(64, 64, 50, C(0xd4e84a));
  // A quadratic curve goes only halfway to its control point: this seam turns at x = 43 and its
  // mirror at 85, so they do not touch although both aim at 64.
  pen.svg().Path("M 22 38 Q 64 64 22 92", Line(0xffffff, 5));
  pen.svg().Path("M 106 38 Q 64 64 106 92", Line(0xffffff, 5));
}

void SymbolArt::Football(Pen& pen) {
  pen.Round(64, 64, 54, C(0xffffff));
  std::vector<Point> pentagon;
  for (int i = 0; i < 5; ++i) {
    // Corners are 72 degrees apart, the first pointing straight up.
    const float a = std::numbers::pi_v<float> * (0.4f * static_cast<float>(i) - 0.5f);
    pentagon.push_back({64 + 18 * std::cos(a), 64 + 18 * std::sin(a)});
  }
  pen.svg().Polygon(pentagon, ink::Filled(C(ink::kOutline), 0));
  // Each seam continues the ray from the centre through a corner, from 1.1 to 2.8 times the
  // pentagon's radius of 18. That is about 20 to 50, which stops short of the rim at 54.
  for (const Point& p : pentagon) pen.svg().Line({64 + (p.x - 64) * 1.1f, 64 + (p.y - 64) * 1.1f}, {64 + (p.x - 64) * 2.8f, 64 + (p.y - 64) * 2.8f}, Line(ink::kOutline, 4));
}

void SymbolArt::Golf(Pen& pen) {
  // The tee's top at y = 82 lies under the ball, which reaches down to 84, so the ball has to come
  // second.
  pen.Poly({{50, 82}, {78, 82}, {68, 96}, {68, 122}, {60, 122}, {60, 96}}, C(ink::kWood));
  pen.Round(64, 50, 34, C(0xffffff));
  for (const Point p : {Point{54, 40}, Point{70, 38}, Point{62, 54}, Point{78, 54}, Point{50, 60}})
    pen.svg().Circle(p.x, p.y, 3, ink::Filled(C(ink::kSilver), 0));
}

// (x, y) is the stalk end and also the pivot, so turning the leaf never detaches it. At angle 0
// the tip is 28 right and 20 up; negative angles raise it, and -40 makes it nearly upright.
void SymbolArt::Leaf(Pen& pen, float x, float y, float angle) {
  pen.Begin("rotate(" + Svg::Num(angle) + " " + Svg::Num(x) + " " + Svg::Num(y) + ")");
  // The joined string is a temporary that lives until Shape returns, so its c_str() is valid for
  // the call.
  pen.Shape(("M " + Svg::Num(x) + " " + Svg::Num(y) + " Q " + Svg::Num(x + 10) + " " + Svg::Num(y - 22) + " " + Svg::Num(x + 28) +
             " " + Svg::Num(y - 20) + " Q " + Svg::Num(x + 22) + " " + Svg::Num(y) + " " + Svg::Num(x) + " " + Svg::Num(y) + " Z")
                .c_str(),
            C(ink::kGreen));
  pen.End();
}

void SymbolArt::Grapes(Pen& pen) {
  Leaf(pen, 64, 22, -10);
  // Neighbours in a row are 18 to 20 apart with a radius of 12, so they overlap, and lower rows
  // cover the ones above.
  for (const Point p : {Point{46, 40}, Point{64, 40}, Point{82, 40}, Point{54, 58}, Point{74, 58}, Point{44, 74},
                        Point{64, 76}, Point{84, 74}, Point{54, 92}, Point{74, 92}, Point{64, 108}})
    pen.Round(p.x, p.y, 12, C(ink::kPurple));
}

void SymbolArt::Orange(Pen& pen) {
  pen.Round(64, 70, 48, C(ink::kOrange));
  Leaf(pen, 64, 24, -20);
  // The braces fill Paint in order: fill, stroke, width, opacity. Here that is a white highlight
  // without an outline at 45 percent.
  pen.svg().Circle(48, 54, 8, {"#ffffff", "none", 0, 0.45f});
}

void SymbolArt::Strawberry(Pen& pen) {
  pen.Shape("M 64 120 Q 14 80 22 48 Q 30 28 64 34 Q 98 28 106 48 Q 114 80 64 120 Z", C(ink::kRed));
  // The leaves follow the body so that they hide the dip in its top edge.
  pen.Poly({{40, 34}, {52, 18}, {64, 30}, {76, 18}, {88, 34}, {64, 42}}, C(ink::kGreen));
  for (const Point p : {Point{44, 58}, Point{64, 56}, Point{84, 58}, Point{54, 78}, Point{74, 78}, Point{64, 98}})
    pen.svg().Ellipse(p.x, p.y, 2.5f, 4, ink::Filled(C(ink::kYellow), 0));
}

void SymbolArt::Banana(Pen& pen) {
  pen.Shape("M 22 30 Q 20 104 106 102 Q 116 96 104 90 Q 48 88 40 30 Q 30 22 22 30 Z", C(ink::kYellow));
  pen.Box(18, 20, 12, 14, 3, C(ink::kBrown));
}

void SymbolArt::Peach(Pen& pen) {
  pen.Shape("M 64 118 Q 14 108 18 66 Q 22 30 64 40 Q 106 30 110 66 Q 114 108 64 118 Z", C(0xf7a99a));
  pen.svg().Path("M 64 44 Q 54 80 64 116", Line(0xe07a70, 4));
  // The leaf is fixed at (64, 40), the dip where the two halves of the outline meet.
  Leaf(pen, 64, 40, -40);
}

void SymbolArt::Tomato(Pen& pen) {
  pen.Oval(64, 72, 52, 44, C(ink::kRed));
  pen.Poly({{40, 34}, {56, 40}, {64, 24}, {72, 40}, {88, 34}, {76, 48}, {52, 48}}, C(ink::kGreen));
  pen.svg().Ellipse(44, 62, 10, 6, {"#ffffff", "none", 0, 0.4f});
}

void SymbolArt::Watermelon(Pen& pen) {
  pen.Shape("M 8 44 L 120 44 Q 116 116 64 116 Q 12 116 8 44 Z", C(ink::kGreen));
  // The flesh is a smaller copy laid over the rind, leaving green showing 10 units at each side
  // and 12 at the bottom.
  pen.Shape("M 18 48 L 110 48 Q 106 104 64 104 Q 22 104 18 48 Z", C(ink::kRed).Light(0.1f));
  for (const Point p : {Point{40, 62}, Point{64, 72}, Point{88, 62}, Point{52, 86}, Point{76, 86}})
    pen.svg().Ellipse(p.x, p.y, 3, 5, ink::Filled(C(ink::kOutline), 0));
}

void SymbolArt::Lemon(Pen& pen) {
  pen.Shape("M 12 66 Q 20 26 64 26 Q 108 26 116 66 Q 108 106 64 106 Q 20 106 12 66 Z", C(0xf7e048));
  pen.svg().Ellipse(46, 52, 12, 6, {"#ffffff", "none", 0, 0.5f});
}

void SymbolArt::Eggplant(Pen& pen) {
  // Body, leaves and stalk share one rotation, so they can be edited as if upright.
  pen.Begin("rotate(-30 64 64)");
  pen.Shape("M 64 30 Q 92 30 92 80 Q 92 124 64 124 Q 36 124 36 80 Q 36 30 64 30 Z", C(ink::kPurple).Dark(0.2f));
  pen.Poly({{44, 34}, {64, 18}, {84, 34}, {64, 44}}, C(ink::kGreen));
  pen.Box(60, 4, 8, 18, 3, C(ink::kGreen));
  pen.End();
}

void SymbolArt::Pineapple(Pen& pen) {
  for (float a : {-30.0f, 0.0f, 30.0f}) {
    // The leaves fan out from (64, 44), the middle of their base. The body drawn next starts at y
    // = 40 and hides where they join.
    pen.Begin("rotate(" + Svg::Num(a) + " 64 44)");
    pen.Poly({{56, 44}, {64, 4}, {72, 44}}, C(ink::kGreen));
    pen.End();
  }
  pen.Oval(64, 82, 34, 42, C(ink::kYellow).Dark(0.1f));
  for (const Point p : {Point{52, 62}, Point{76, 62}, Point{40, 82}, Point{64, 82}, Point{88, 82}, Point{52, 102},
                        Point{76, 102}})
    pen.svg().Polyline({{p.x - 6, p.y - 5}, {p.x, p.y + 3}, {p.x + 6, p.y - 5}}, Line(0xa0703c, 3));
}

void SymbolArt::Melon(Pen& pen) {
  pen.Oval(64, 68, 56, 48, C(0xc8d880));
  for (const char* d : {"M 24 44 Q 40 68 24 92", "M 64 22 L 64 114", "M 104 44 Q 88 68 104 92", "M 44 30 Q 54 68 44 106",
                        "M 84 30 Q 74 68 84 106"})
    pen.svg().Path(d, Line(0xf4f0d0, 3));
}

void SymbolArt::Cherry(Pen& pen) {
  // One path makes both stalks, up from the left cherry and down to the right. Its ends lie inside
  // the fruit, which is drawn later to cover them.
  pen.svg().Path("M 40 84 Q 50 40 80 14 Q 82 50 90 80", Line(0x4a7a2a, 5));
  Leaf(pen, 80, 16, 0);
  pen.Round(40, 90, 24, C(ink::kRed));
  pen.Round(90, 86, 24, C(ink::kRed));
}

void SymbolArt::Pear(Pen& pen) {
  pen.Shape("M 64 24 Q 80 24 82 52 Q 108 70 104 96 Q 98 120 64 120 Q 30 120 24 96 Q 20 70 46 52 Q 48 24 64 24 Z",
            C(0xc8d84a));
  pen.Box(61, 8, 6, 18, 2, C(ink::kBrown));
}

void SymbolArt::Apple(Pen& pen) {
  pen.Shape("M 64 40 Q 96 20 110 56 Q 116 100 84 116 Q 64 122 64 116 Q 64 122 44 116 Q 12 100 18 56 Q 32 20 64 40 Z",
            C(ink::kRed));
  // The stalk runs down to y = 40, where the outline dips between the lobes.
  pen.Box(61, 16, 6, 24, 2, C(ink::kBrown));
  Leaf(pen, 66, 28, -10);
  pen.Poly({{64, 58}, {70, 74}, {86, 74}, {74, 84}, {78, 100}, {64, 90}, {50, 100}, {54, 84}, {42, 74}, {58, 74}},
           C(ink::kGold));
}

void SymbolArt::Banknote(Pen& pen) {
  pen.Box(8, 30, 112, 68, 6, C(ink::kGreen).Light(0.2f));
  // Inset by 8 on every side of the outer box, so the two have to be resized together.
  pen.Box(16, 38, 96, 52, 4, C(ink::kGreen).Light(0.45f));
  pen.Round(64, 64, 18, C(ink::kGreen));
  pen.Round(28, 64, 6, C(ink::kGreen));
  pen.Round(100, 64, 6, C(ink::kGreen));
}

void SymbolArt::Flower(Pen& pen) {
  for (int i = 0; i < 6; ++i) {
    // The same upright petal is turned in steps of 60 degrees about the flower's centre. The
    // petals reach in to y = 58, and the disc of radius 18 drawn last hides their inner ends.
    pen.Begin("rotate(" + Svg::Num(60.0f * static_cast<float>(i)) + " 64 64)");
    pen.Oval(64, 32, 16, 26, C(ink::kPink));
    pen.End();
  }
  pen.Round(64, 64, 18, C(ink::kYellow));
}

}  // namespace art
