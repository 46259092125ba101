/*
 * Builds wide scenes (maps, backgrounds, story pictures) and small effects (bullet, flash, blade),
 * mostly from words found in the path. LandOf gives the four colours of a landscape and Hills
 * paints its ridges for both Map and Picture; ink::Bits of the path varies positions and shapes,
 * and Picture reuses Dog, Burst and Blade as parts. Scenes are painted back to front, so the order
 * of calls decides what is hidden.
 */
#include "SceneArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "DogArt.h"
#include "UiIconArt.h"

namespace art {
namespace {

bool Has(std::string_view path, std::string_view word) { return path.find(word) != std::string_view::npos; }

struct Land {
  std::uint32_t skyTop, skyLow, far, near;
};

// Tests run top down and are case-sensitive: "Cold" does not match "Old", and a path with both
// "Cold" and "School" gets the cold colours. "Arena" has no row and takes the default colours.
Land LandOf(std::string_view path) {
  if (Has(path, "Cold") || Has(path, "Forbidden")) return {0x9cc6e8, 0xe6f2fb, 0xb9cfe3, 0xf4f8fc};
  if (Has(path, "Desert")) return {0xf2b66a, 0xfde2b0, 0xd9a05b, 0xedc98a};
  if (Has(path, "Cultivate")) return {0xb8d8e8, 0xf3efe0, 0x7fae9f, 0x9cc9b4};
  if (Has(path, "Fog")) return {0x9aa8b8, 0xd6dde6, 0x7d8a9a, 0x6f9a6a};
  if (Has(path, "Rouge")) return {0x4a3a6a, 0x8a6aa8, 0x3a2f5a, 0x6a5a7a};
  if (Has(path, "Old")) return {0x8a8f9c, 0xc9c3b4, 0x6f6a64, 0x9c9484};
  if (Has(path, "School")) return {0x8cc8f0, 0xdff0fb, 0x9cc98a, 0xc8b48a};
  if (Has(path, "Chicken")) return {0x8cd0f0, 0xf8f0c0, 0x8cc060, 0xd8c070};
  return {0x7ab8e8, 0xd8eefa, 0x7cb86a, 0x6fbf5a};
}

}  // namespace

void SceneArt::Hills(Pen& pen, Colour far, Colour near, float w, float h) {
  // All points are fractions of w and h, so one outline fits 384 x 216 and 640 x 360: the far
  // ridge starts at y = 133.9 on the first and 223.2 on the second. T mirrors the previous control
  // point, which keeps the ridge smooth, and the last two corners close it along the bottom edge.
  pen.svg().Path("M 0 " + Svg::Num(h * 0.62f) + " Q " + Svg::Num(w * 0.2f) + " " + Svg::Num(h * 0.4f) + " " + Svg::Num(w * 0.4f) +
                     " " + Svg::Num(h * 0.58f) + " T " + Svg::Num(w * 0.8f) + " " + Svg::Num(h * 0.5f) + " L " + Svg::Num(w) + " " +
                     Svg::Num(h * 0.56f) + " L " + Svg::Num(w) + " " + Svg::Num(h) + " L 0 " + Svg::Num(h) + " Z",
                 ink::Filled(far, 0));
  pen.svg().Path("M 0 " + Svg::Num(h * 0.76f) + " Q " + Svg::Num(w * 0.35f) + " " + Svg::Num(h * 0.64f) + " " + Svg::Num(w * 0.6f) +
                     " " + Svg::Num(h * 0.74f) + " T " + Svg::Num(w) + " " + Svg::Num(h * 0.7f) + " L " + Svg::Num(w) + " " +
                     Svg::Num(h) + " L 0 " + Svg::Num(h) + " Z",
                 ink::Filled(ink::Soft(pen.svg(), near), 0));
}

void SceneArt::Map(Pen& pen, std::string_view path) {
  const Land land = LandOf(path);
  Svg& svg = pen.svg();
  // Maps of one land differ by the tint of their sky and where the sun stands.
  const std::uint32_t bits = ink::Bits(path);
  const Colour sky = ink::C(land.skyTop).Mix(ink::Pick(path), 0.3f);
  svg.Rect(0, 0, 384, 216, 0, ink::Filled(svg.Linear({{0, sky.Hex()}, {1, ink::Hex(land.skyLow)}}), 0));
  // Lands with peaks get no sun, so its position does not tell these maps apart. The feet of the
  // peaks at y = 150 end up behind the hills painted next.
  if (Has(path, "Cold") || Has(path, "Forbidden") || Has(path, "Cultivate")) {
    pen.Poly({{40, 150}, {120, 40}, {200, 150}}, ink::C(land.far).Dark(0.1f));
    pen.Poly({{96, 72}, {120, 40}, {144, 72}, {128, 66}, {112, 74}}, ink::C(0xffffff));
    pen.Poly({{170, 150}, {250, 60}, {330, 150}}, ink::C(land.far));
  } else {
    svg.Circle(60.0f + static_cast<float>(bits % 5) * 64, 50, 26, ink::Filled(ink::C(ink::kYellow).Light(0.3f), 0));
  }
  Hills(pen, ink::C(land.far), ink::C(land.near), 384, 216);
  if (Has(path, "Fog"))
    for (float y : {110.0f, 140.0f}) svg.Rect(0, y, 384, 18, 9, {"#ffffff", "none", 0, 0.5f});
  // One landmark at most comes from this chain, and its order is separate from LandOf's: a path
  // with "Cold" and "School" shows a school in cold colours.
  if (Has(path, "School")) {
    pen.Box(130, 92, 124, 72, 4, ink::C(0xe9dcc2));
    pen.Poly({{122, 96}, {192, 60}, {262, 96}}, ink::C(ink::kRed));
    pen.Round(192, 82, 9, ink::C(ink::kCream));
    for (float x : {146.0f, 176.0f, 208.0f, 232.0f}) pen.Box(x, 112, 14, 16, 2, ink::C(ink::kBlue).Light(0.4f));
  } else if (Has(path, "Cultivate")) {
    const float x = 120.0f + static_cast<float>(bits % 4) * 40;
    pen.Box(x - 20, 110, 40, 40, 2, ink::C(ink::kRed));
    pen.Poly({{x - 36, 114}, {x, 88}, {x + 36, 114}}, ink::C(0x33363d));
    pen.Poly({{x - 28, 94}, {x, 72}, {x + 28, 94}}, ink::C(0x33363d));
    // The shift leaves at most 28 bits, so the cast to int cannot go negative and the remainder
    // means 0, 1 or 2 clouds.
    for (int i = 0; i < static_cast<int>(bits >> 4) % 3; ++i)
      svg.Ellipse(60.0f + static_cast<float>(i) * 130, 40.0f + static_cast<float>(i) * 12, 44, 12, {"#ffffff", "none", 0, 0.7f});
  } else if (Has(path, "Desert")) {
    pen.Shape("M 80 170 L 80 120 Q 80 112 88 112 Q 96 112 96 120 L 96 170 Z", ink::C(ink::kGreen));
    pen.Shape("M 80 140 L 68 140 L 68 126", ink::C(ink::kGreen));
  } else if (Has(path, "Arena")) {
    svg.Ellipse(192, 176, 110, 24, ink::Stroked(ink::C(ink::kCream), 6));
  } else if (Has(path, "Chicken")) {
    pen.Box(150, 110, 80, 56, 3, ink::C(ink::kRed));
    pen.Poly({{142, 114}, {190, 82}, {238, 114}}, ink::C(ink::kBrown));
  } else {
    for (float x : {60.0f, 300.0f}) {
      pen.Box(x - 4, 140, 8, 28, 2, ink::C(ink::kBrown));
      pen.Round(x, 128, 22, ink::C(land.far).Dark(0.2f));
    }
  }
  // A 4 wide stroke on a rectangle inset by 2 reaches exactly to the picture's edge. It goes last
  // to cover hills and mist that run to the sides.
  svg.Rect(2, 2, 380, 212, 10, ink::Stroked(ink::C(ink::kOutline), 4));
}

void SceneArt::Background(Pen& pen, std::string_view path) {
  Svg& svg = pen.svg();
  const Colour hue = ink::Pick(path);
  const Colour top = hue.Mix(ink::C(ink::kNavy), 0.55f), low = hue.Mix(ink::C(ink::kCream), 0.35f);
  svg.Rect(0, 0, 960, 540, 0, ink::Filled(svg.Linear({{0, top.Hex()}, {1, low.Hex()}}), 0));
  const std::uint32_t bits = ink::Bits(path);
  for (int i = 0; i < 5; ++i) {
    // Each circle takes its own three bits: a value of 5 puts it at x = 5 * 130 + 40 = 690. The
    // five use 15 bits, and the y rows repeat after three.
    const float x = static_cast<float>((bits >> (i * 3)) % 8) * 130.0f + 40, y = 60.0f + static_cast<float>(i % 3) * 160;
    svg.Circle(x, y, 90.0f + static_cast<float>(i * 20), {"#ffffff", "none", 0, 0.06f});
  }
  // Paw prints walking across the wash.
  for (int i = 0; i < 6; ++i) {
    const float x = 120.0f + static_cast<float>(i) * 140, y = 430.0f - static_cast<float>(i % 2) * 40 - static_cast<float>(i) * 14;
    svg.Begin("translate(" + Svg::Num(x) + " " + Svg::Num(y) + ") rotate(-20)", 0.1f);
    svg.Ellipse(0, 0, 18, 15, ink::Filled("#ffffff", 0));
    for (const Point p : {Point{-20, -18}, Point{-7, -28}, Point{7, -28}, Point{20, -18}})
      svg.Ellipse(p.x, p.y, 7, 9, ink::Filled("#ffffff", 0));
    svg.End();
  }
  svg.Path("M 0 470 Q 240 430 480 468 T 960 456 L 960 540 L 0 540 Z", {low.Dark(0.08f).Hex(), "none", 0, 0.6f});
}

void SceneArt::Dog(Pen& pen, float x, float y, float scale) {
  // The scale applies before the shift, so x and y are in the caller's units while the dog and its
  // 6 wide outline shrink: at 0.75 the line is 4.5 wide.
  pen.Begin("translate(" + Svg::Num(x) + " " + Svg::Num(y) + ") scale(" + Svg::Num(scale, 3) + ")");
  Pen dogPen(pen.svg(), 6);
  DogArt::Draw(dogPen, DogArt::LookOf("DogSkin/修狗"), 0);
  pen.End();
}

void SceneArt::Picture(Pen& pen, std::string_view path) {
  Svg& svg = pen.svg();
  const Land land = LandOf(Has(path, "学校") ? "School" : Has(path, "御剑") ? "Cultivate" : path);
  svg.Rect(0, 0, 640, 360, 0, ink::Filled(svg.Linear({{0, ink::Hex(land.skyTop)}, {1, ink::Hex(land.skyLow)}}), 0));
  Hills(pen, ink::C(land.far), ink::C(land.near), 640, 360);
  Pen big(svg, 5);
  // Matters only when no word below decides the scene; it then picks one of four symbols.
  const std::uint32_t step = ink::Bits(path) % 4;
  if (Has(path, "CallMech")) {
    svg.Begin("translate(190 40) scale(1.1)");
    DogArt::Draw(big, DogArt::LookOf("DogSkin/动力机甲"), 0);
    svg.End();
    return;
  }
  if (Has(path, "Death")) {
    big.Shape("M 320 300 L 220 190 Q 180 130 240 100 Q 290 80 320 140 Q 350 80 400 100 Q 460 130 420 190 Z",
              ink::C(ink::kRed));
    svg.Rect(304, 150, 32, 96, 4, ink::Filled(ink::C(0xffffff), 0));
    svg.Rect(272, 182, 96, 32, 4, ink::Filled(ink::C(0xffffff), 0));
    return;
  }
  Dog(pen, 120, 150, 0.75f);
  if (Has(path, "撤离")) {
    svg.Ellipse(460, 300, 100, 26, {ink::Hex(ink::kGreen), ink::Hex(ink::kOutline), 5, 0.7f});
    big.Stroke({{440, 300}, {440, 150}}, 8);
    big.Poly({{444, 150}, {520, 176}, {444, 202}}, ink::C(ink::kYellow));
  } else if (Has(path, "对战")) {
    UiIconArt::Swords(big, 450, 200, 1.6f);
  } else if (Has(path, "拆爆")) {
    big.Box(380, 160, 180, 140, 4, ink::C(0xe9dcc2));
    Burst(big, 470, 170, 90, 10, ink::C(ink::kOrange));
  } else if (Has(path, "御剑")) {
    // Transforms apply from the right: the centre of Blade's 64 x 192 design, (32, 96), moves to
    // the origin, turns there by 60 degrees, then goes to (470, 200). Resizing Blade means
    // changing this offset.
    svg.Begin("translate(470 200) rotate(60) translate(-32 -96)");
    Blade(big);
    svg.End();
  } else if (step == 0) {
    big.Box(400, 130, 120, 160, 10, ink::C(ink::kGold));
    big.Round(460, 210, 30, ink::C(ink::kRed));
  } else if (step == 1) {
    for (int i = 0; i < 3; ++i) big.Round(420.0f + static_cast<float>(i) * 50, 260.0f - static_cast<float>(i) * 30, 26, ink::C(ink::kGold));
  } else if (step == 2) {
    Burst(big, 470, 180, 80, 5, ink::C(ink::kYellow));
  } else {
    big.Shape("M 470 300 L 400 230 Q 370 190 410 170 Q 450 156 470 200 Q 490 156 530 170 Q 570 190 540 230 Z",
              ink::C(ink::kPink));
  }
}

void SceneArt::Bullet(Pen& pen, std::string_view path) {
  const Colour c = Has(path, "敌人") ? ink::C(ink::kRed) : ink::C(ink::kYellow);
  Svg& svg = pen.svg();
  // The tail fades in from left to right, clear at x = 0 and strongest at 44, where the head
  // already covers it, so the bullet seems to fly to the right.
  svg.Rect(0, 6, 44, 12, 6, ink::Filled(svg.Linear({{0, c.Hex(), 0}, {1, c.Hex(), 0.8f}}, 0, 0, 1, 0), 0));
  svg.Rect(24, 3, 38, 18, 9, ink::Filled(c, 2));
  svg.Rect(34, 7, 22, 6, 3, {"#ffffff", "none", 0, 0.7f});
}

// Walks 2 * points vertices round the circle, tips at r and notches at half of it: 5 points give
// 10 vertices 36 degrees apart, the first tip to the right. Zero points leave the list empty.
void SceneArt::Burst(Pen& pen, float cx, float cy, float r, int points, Colour colour) {
  std::vector<Point> star;
  for (int i = 0; i < points * 2; ++i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
    const float radius = i % 2 ? r * 0.5f : r;
    star.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
  }
  pen.Poly(star, colour);
}

void SceneArt::Flash(Pen& pen, std::string_view path) {
  if (Has(path, "爪击")) {
    for (float dx : {-26.0f, 0.0f, 26.0f})
      pen.Shape(("M " + Svg::Num(40 + dx) + " 14 Q " + Svg::Num(76 + dx) + " 64 " + Svg::Num(46 + dx) + " 118 Q " +
                 Svg::Num(62 + dx) + " 64 " + Svg::Num(40 + dx) + " 14 Z")
                    .c_str(),
                ink::C(0xffffff));
    return;
  }
  if (Has(path, "击杀")) {
    pen.svg().Circle(64, 64, 54, ink::Stroked(ink::C(ink::kYellow), 8));
    Burst(pen, 64, 64, 44, 8, ink::C(ink::kOrange));
    Burst(pen, 64, 64, 24, 8, ink::C(ink::kYellow).Light(0.5f));
    return;
  }
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name. The name alone sets 5 to
  // 8 points, while the full path sets the turn of 0 to 39 degrees, so equal names in different
  // folders share a shape but can be turned differently.
  const std::string name(path.substr(path.find_last_of('/') + 1));
  const int points = 5 + static_cast<int>(ink::Bits(name) % 4);
  pen.Begin("rotate(" + Svg::Num(static_cast<float>(ink::Bits(path) % 40)) + " 64 64)");
  Burst(pen, 64, 64, 58, points, ink::C(ink::kOrange));
  Burst(pen, 64, 64, 34, points, ink::C(ink::kYellow));
  pen.svg().Circle(64, 64, 12, ink::Filled("#ffffff", 0));
  pen.End();
}

void SceneArt::Blade(Pen& pen) {
  pen.Poly({{32, 4}, {46, 30}, {42, 140}, {22, 140}, {18, 30}}, ink::C(0xcfe8ff));
  pen.Stroke({{32, 20}, {32, 134}}, 3, ink::C(0xffffff));
  // Guard, grip and pommel follow the blade so that the guard hides its foot at y = 140.
  pen.Box(8, 138, 48, 10, 4, ink::C(ink::kGold));
  pen.Box(26, 148, 12, 34, 4, ink::C(ink::kTeal));
  pen.Round(32, 186, 6, ink::C(ink::kGold));
}

}  // namespace art
