/*
 * Draws a prop picked by the words in its path. Draw looks the path up in a word table and calls
 * the matching drawing, with LootBox as the fallback; LootBox reads the path again to choose
 * colours, lid and emblem. Nothing is kept between calls, and the shapes cover one another in the
 * order they are issued, so later calls lie on top.
 */
#include "PropArt.h"

#include <array>
#include <utility>

namespace art {
namespace {

bool Has(std::string_view path, std::string_view word) { return path.find(word) != std::string_view::npos; }

struct BoxLook {
  Colour body;
  Colour band;
};

// The first matching word wins, so the more specific one must come first: "保险箱子2" also contains
// "保险" and would turn steel if the two tests were swapped. A path with none of the words gets
// plain wood.
BoxLook LootLook(std::string_view path) {
  if (Has(path, "保险箱子2")) return {ink::C(ink::kGold), ink::C(ink::kBrown)};
  if (Has(path, "保险")) return {ink::C(ink::kSteel), ink::C(0x3e4552)};
  if (Has(path, "医疗")) return {ink::C(ink::kCream), ink::C(ink::kRed)};
  if (Has(path, "弹药")) return {ink::C(0x6b7a45), ink::C(ink::kYellow)};
  if (Has(path, "空投")) return {ink::C(ink::kBlue), ink::C(ink::kOrange)};
  if (Has(path, "敌人")) return {ink::C(0x7a2e3a), ink::C(0x33363d)};
  return {ink::C(ink::kWood), ink::C(ink::kBrown)};
}

// The emblem on a loot box's front tells its kind.
void Emblem(Pen& pen, std::string_view path, Colour band) {
  // The two bars form a cross centred on (96, 108), 40 units each way. They carry no outline,
  // since a ring around each bar would show where they overlap.
  if (Has(path, "医疗")) {
    pen.svg().Rect(88, 88, 16, 40, 2, ink::Filled(band, 0));
    pen.svg().Rect(76, 100, 40, 16, 2, ink::Filled(band, 0));
  } else if (Has(path, "保险")) {
    pen.Round(96, 106, 16, ink::C(ink::kSilver));
    pen.Stroke({{96, 106}, {104, 98}}, 4);
  } else if (Has(path, "弹药")) {
    for (float x : {80.0f, 92.0f, 104.0f}) pen.Box(x, 92, 8, 28, 4, band);
  } else if (Has(path, "空投")) {
    pen.Stroke({{40, 80}, {152, 136}}, 6, band);
    pen.Stroke({{152, 80}, {40, 136}}, 6, band);
  } else if (Has(path, "敌人")) {
    pen.Round(96, 104, 16, ink::C(ink::kCream));
    pen.svg().Circle(90, 102, 4, ink::Filled(ink::C(ink::kOutline), 0));
    pen.svg().Circle(102, 102, 4, ink::Filled(ink::C(ink::kOutline), 0));
  }
}

}  // namespace

void PropArt::LootBox(Pen& pen, std::string_view path) {
  const BoxLook look = LootLook(path);
  // Just the end of the path counts, so it must arrive here without a file extension for a box to
  // be drawn open.
  const bool open = path.ends_with("开");
  pen.svg().Ellipse(96, 138, 80, 6, {"#000000", "none", 0, 0.2f});
  if (open) {
    pen.Box(26, 10, 140, 40, 10, look.body.Dark(0.2f));
    pen.Box(34, 54, 124, 22, 6, ink::C(0x3a2f2a));
    const std::string glow = pen.svg().Radial({{0, ink::Hex(0xfff3a0)}, {1, ink::Hex(ink::kYellow), 0}});
    pen.svg().Ellipse(96, 56, 70, 40, ink::Filled(glow, 0));
    // Each ray is a thin triangle with its tip at the opening: x = 70 gives (70, 56), (66, 20) and
    // (74, 20). The temporary string lives until Shape returns, which keeps the c_str pointer
    // valid during the call.
    for (float x : {70.0f, 96.0f, 122.0f}) pen.Shape(("M " + Svg::Num(x) + " 56 L " + Svg::Num(x - 4) + " 20 L " + Svg::Num(x + 4) + " 20 Z").c_str(), ink::C(0xfff3a0));
  }
  // The front comes after the glow and the rays and hides what reaches below y = 66, so the light
  // seems to rise from inside.
  pen.Box(24, 66, 144, 70, 8, look.body);
  if (!open) pen.Box(20, 40, 152, 34, 12, look.body.Light(0.1f));
  pen.Box(24, 72, 144, 10, 2, look.band);
  Emblem(pen, path, look.band);
  // The shine sits on the closed lid, or on the front just under the band (72 to 82) when the lid
  // is up.
  pen.Shine(32, open ? 86 : 46, 128, 6, 3);
}

void PropArt::Desk(Pen& pen) {
  for (float x : {40.0f, 144.0f}) pen.Box(x, 70, 10, 62, 3, ink::C(ink::kSteel));
  pen.Box(20, 40, 152, 36, 6, ink::C(ink::kWood));
  pen.Box(30, 76, 132, 18, 3, ink::C(ink::kWood).Dark(0.25f));
  pen.Box(60, 46, 36, 22, 2, ink::C(ink::kCream));
  pen.Stroke({{110, 56}, {140, 50}}, 4, ink::C(ink::kYellow).Dark(0.2f));
}

void PropArt::Chair(Pen& pen) {
  pen.Box(60, 10, 72, 54, 8, ink::C(ink::kWood));
  for (float x : {64.0f, 120.0f}) pen.Box(x, 86, 8, 50, 3, ink::C(ink::kSteel));
  // The seat goes last to cover the lower edge of the back at 64 and the tops of the legs at 86.
  pen.Box(52, 62, 88, 28, 6, ink::C(ink::kWood).Light(0.1f));
}

void PropArt::Blackboard(Pen& pen) {
  pen.Box(10, 12, 172, 112, 6, ink::C(ink::kWood));
  pen.Box(20, 22, 152, 92, 3, ink::C(0x2f5a44));
  pen.svg().Path("M 36 56 Q 60 36 84 56 T 132 56", ink::Stroked(ink::C(ink::kCream), 4));
  pen.svg().Circle(144, 84, 12, ink::Stroked(ink::C(ink::kCream), 4));
  pen.Box(30, 112, 132, 10, 3, ink::C(ink::kWood).Dark(0.2f));
  pen.Box(120, 108, 18, 6, 2, ink::C(ink::kCream));
}

void PropArt::Lectern(Pen& pen) {
  pen.Poly({{56, 50}, {136, 50}, {128, 136}, {64, 136}}, ink::C(ink::kWood));
  pen.Box(40, 30, 112, 24, 6, ink::C(ink::kWood).Light(0.15f));
  pen.Box(82, 72, 28, 28, 4, ink::C(ink::kGold));
}

void PropArt::Locker(Pen& pen) {
  for (float x : {36.0f, 96.0f}) {
    pen.Box(x, 8, 60, 128, 4, ink::C(ink::kBlue).Dark(0.1f));
    for (float y : {24.0f, 32.0f, 40.0f}) pen.Stroke({{x + 14, y}, {x + 46, y}}, 3);
    pen.Box(x + 44, 66, 8, 20, 3, ink::C(ink::kSilver));
  }
}

void PropArt::Shelf(Pen& pen) {
  pen.Box(24, 6, 144, 132, 4, ink::C(ink::kBrown));
  const std::array<std::uint32_t, 5> kBooks = {ink::kRed, ink::kBlue, ink::kGreen, ink::kYellow, ink::kPurple};
  for (int row = 0; row < 3; ++row) {
    const float y = 14.0f + static_cast<float>(row) * 42.0f;
    pen.Box(32, y, 128, 36, 2, ink::C(ink::kBrown).Dark(0.35f));
    // The top of a book drops by 0, 2 or 4 while its height shrinks by as much, so every book
    // stands on y + 36. Adding row to i shifts heights and colours along: row 0 starts red at full
    // height, row 1 blue and 2 lower.
    for (int i = 0; i < 6; ++i)
      pen.Box(36.0f + static_cast<float>(i) * 20.0f, y + 6 + static_cast<float>((i + row) % 3) * 2, 16, 30 - static_cast<float>((i + row) % 3) * 2, 2,
              ink::C(kBooks[static_cast<std::size_t>(i + row) % kBooks.size()]));
  }
}

void PropArt::Computer(Pen& pen) {
  pen.Box(30, 100, 132, 34, 6, ink::C(ink::kWood));
  pen.Box(86, 80, 20, 24, 2, ink::C(ink::kSteel));
  pen.Box(46, 10, 100, 74, 8, ink::C(0x33363d));
  pen.Box(54, 18, 84, 56, 4, ink::C(ink::kBlue).Light(0.2f));
  pen.Box(60, 108, 72, 14, 3, ink::C(ink::kSilver));
}

void PropArt::LabBench(Pen& pen) {
  pen.Box(14, 64, 164, 72, 6, ink::C(ink::kCream).Dark(0.1f));
  pen.Box(10, 54, 172, 16, 4, ink::C(0x33363d));
  pen.Poly({{50, 16}, {62, 16}, {62, 30}, {76, 54}, {36, 54}, {50, 30}}, ink::C(ink::kGreen).Light(0.3f));
  pen.Box(110, 20, 14, 34, 6, ink::C(ink::kPink));
  pen.Box(136, 28, 14, 26, 6, ink::C(ink::kBlue).Light(0.3f));
}

void PropArt::Cooler(Pen& pen) {
  pen.Box(70, 6, 52, 46, 18, ink::C(ink::kBlue).Light(0.45f));
  pen.Box(66, 48, 60, 88, 6, ink::C(ink::kCream));
  pen.Box(82, 70, 10, 12, 2, ink::C(ink::kRed));
  pen.Box(100, 70, 10, 12, 2, ink::C(ink::kBlue));
}

void PropArt::Plant(Pen& pen) {
  // The leaves all meet at (96, 80), a point the pot and its rim then cover.
  for (const char* leaf : {"M 96 80 Q 50 70 44 30 Q 84 36 96 80 Z", "M 96 80 Q 140 66 150 24 Q 108 34 96 80 Z",
                           "M 96 80 Q 80 40 96 4 Q 112 40 96 80 Z"})
    pen.Shape(leaf, ink::C(ink::kGreen));
  pen.Poly({{66, 80}, {126, 80}, {118, 136}, {74, 136}}, ink::C(ink::kOrange).Dark(0.1f));
  pen.Box(60, 76, 72, 12, 4, ink::C(ink::kOrange));
}

void PropArt::Shop(Pen& pen) {
  pen.Box(20, 70, 152, 66, 6, ink::C(ink::kWood));
  pen.Box(28, 58, 136, 16, 4, ink::C(ink::kCream));
  // Stripe i spans 16 + 26.7i to 42.7 + 26.7i, so neighbours share an edge and the six run from 16
  // to 176.2. Even ones are red, odd ones cream.
  for (int i = 0; i < 6; ++i)
    pen.Shape(("M " + Svg::Num(16 + i * 26.7f) + " 20 L " + Svg::Num(42.7f + i * 26.7f) + " 20 L " +
               Svg::Num(42.7f + i * 26.7f) + " 44 Q " + Svg::Num(29.3f + i * 26.7f) + " 56 " + Svg::Num(16 + i * 26.7f) + " 44 Z")
                  .c_str(),
              i % 2 ? ink::C(ink::kCream) : ink::C(ink::kRed));
  pen.Round(70, 50, 9, ink::C(ink::kOrange));
  pen.Round(96, 50, 9, ink::C(ink::kGreen));
  pen.Round(122, 50, 9, ink::C(ink::kYellow));
}

void PropArt::Door(Pen& pen) {
  pen.Box(50, 4, 92, 136, 6, ink::C(ink::kBrown));
  pen.Box(60, 14, 72, 120, 4, ink::C(ink::kWood));
  pen.Box(70, 24, 52, 36, 3, ink::C(ink::kBlue).Light(0.5f));
  pen.Round(120, 86, 6, ink::C(ink::kGold));
  pen.Poly({{150, 60}, {178, 72}, {150, 84}}, ink::C(ink::kGreen));
}

void PropArt::Escort(Pen& pen) {
  pen.Shape("M 96 6 L 146 22 Q 148 96 96 138 Q 44 96 46 22 Z", ink::C(ink::kBlue));
  pen.Poly({{96, 36}, {106, 62}, {134, 62}, {112, 80}, {120, 108}, {96, 92}, {72, 108}, {80, 80}, {58, 62}, {86, 62}},
           ink::C(ink::kGold));
}

void PropArt::Draw(Pen& pen, std::string_view path) {
  using Drawing = void (*)(Pen&);
  // The first table row whose word is in the path wins, wherever the word stands in the path. "箱子"
  // is last, so a path that also names furniture gets the furniture; its null pointer stands for
  // LootBox, which needs the path that a Drawing does not take.
  static const std::array<std::pair<std::string_view, Drawing>, 15> kProps = {{
      {"课桌", Desk},     {"椅子", Chair},      {"黑板", Blackboard}, {"讲台", Lectern},    {"储物柜", Locker},
      {"书架", Shelf},    {"书柜", Shelf},      {"电脑", Computer},   {"实验台", LabBench}, {"饮水机", Cooler},
      {"盆栽", Plant},    {"商店", Shop},       {"出口", Door},       {"护航", Escort},     {"箱子", nullptr},
  }};
  for (const auto& [word, drawing] : kProps)
    if (Has(path, word)) return drawing ? drawing(pen) : LootBox(pen, path);
  LootBox(pen, path);
}

}  // namespace art
