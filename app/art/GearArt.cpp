/*
 * Builds each icon from layered Pen shapes: a later shape covers an earlier one, so the order of
 * calls inside a method is part of the picture. Where a name is given it steers the drawing twice,
 * by words found in it and by its hash, so equal names give equal pictures. Cartridges and Healing
 * choose a private drawing by the first word that matches. EmptySlot reuses Helmet, Armour and
 * GunArt inside a group. Each Begin must be closed by an End in the same method.
 */
#include "GearArt.h"

#include "GunArt.h"

namespace art {
namespace {

// Compares bytes. In UTF-8 a match cannot start in the middle of a character, so Chinese words
// need no decoding; an empty word would match every name.
bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// Cloth and canvas read soft; the rest is painted metal picked by name.
Colour GearColour(std::string_view name) {
  // Words are tested before the hash, and cloth before titanium, so a name with both 布 and 钛 is
  // drawn as cloth.
  if (Has(name, "布") || Has(name, "帆布")) return ink::C(0xb8a07a);
  if (Has(name, "钛") || Has(name, "守护者")) return ink::C(ink::kSilver).Dark(0.1f);
  constexpr std::uint32_t kGear[] = {0x6b7a45, 0x4b5a6e, 0x3e4552, 0x8a7350, 0x5d6776};
  // The hash is unsigned, so the index stays within 0..4. Changing the number or order of the
  // colours repaints the names that match no word.
  return ink::C(kGear[ink::Bits(name) % 5]);
}

// Computed at run time during static initialisation; ink::C reads no other global, so the order in
// which source files are initialised does not matter.
const Colour kBrass = ink::C(0xe0b04a);
const Colour kCopper = ink::C(0xc9733f);

}  // namespace

void GearArt::Helmet(Pen& pen, std::string_view name) {
  const Colour shell = GearColour(name);
  const std::uint32_t bits = ink::Bits(name);
  pen.Stroke({{34, 84}, {46, 104}, {82, 104}, {94, 84}}, 4);
  pen.Shape("M 18 86 Q 18 26 64 24 Q 110 26 110 86 Q 64 96 18 86 Z", shell);
  pen.Shape("M 12 86 Q 64 98 116 86 L 116 92 Q 64 104 12 92 Z", shell.Dark(0.25f));
  pen.svg().Path("M 30 48 Q 42 32 62 30", ink::Stroked(ink::C(0xffffff), 5));
  // A word in the name forces the visor, otherwise a hash remainder of 0 adds it. The mount below
  // works the same way with remainder 1: a plain name with remainder 2 gets neither, and 防暴 with
  // remainder 1 gets both.
  if (Has(name, "防暴") || Has(name, "特勤") || Has(name, "守护者") || bits % 3 == 0)
    pen.Shape("M 26 62 Q 64 54 102 62 L 98 80 Q 64 74 30 80 Z", ink::C(ink::kBlue).Light(0.3f));
  if (Has(name, "战术") || Has(name, "重型") || bits % 3 == 1) pen.Box(54, 14, 20, 12, 3, ink::C(0x33363d));
  pen.Box(44, 40, 40, 6, 3, ink::Pick(name));
}

void GearArt::Armour(Pen& pen, std::string_view name) {
  const Colour vest = GearColour(name);
  pen.Shape("M 32 20 L 50 20 Q 64 38 78 20 L 96 20 L 106 40 L 104 108 Q 64 118 24 108 L 22 40 Z", vest);
  pen.Box(30, 44, 68, 30, 6, vest.Dark(0.2f));
  // Three pouches 20 wide with gaps of 4 run from 30 to 98, exactly the width of the plate above
  // them.
  for (float x : {30.0f, 54.0f, 78.0f}) pen.Box(x, 80, 20, 22, 4, vest.Light(0.12f));
  pen.Stroke({{30, 44}, {98, 44}}, 3);
  pen.Box(50, 50, 28, 8, 3, ink::Pick(name));
  pen.svg().Path("M 36 28 L 44 28 L 40 40 Z", {"#ffffff", "none", 0, 0.4f});
}

// A straight case with a round nose.
void GearArt::Round(Pen& pen, float x, float y, float length, float width, Colour caseColour, Colour tip) {
  // The curve's control point lies above y - length, but the nose peaks at y - length + 0.3 *
  // nose. With length 46 and y 100, nose is 14.72 and the peak is near 58.4, not 54.
  const float nose = length * 0.32f;
  pen.Shape(("M " + Svg::Num(x) + " " + Svg::Num(y) + " L " + Svg::Num(x) + " " + Svg::Num(y - length + nose) + " Q " +
             Svg::Num(x + width / 2) + " " + Svg::Num(y - length - nose * 0.4f) + " " + Svg::Num(x + width) + " " +
             Svg::Num(y - length + nose) + " L " + Svg::Num(x + width) + " " + Svg::Num(y) + " Z")
                .c_str(),
            tip);
  // The tip was filled down to the base, so the case must come after it to leave just the nose
  // showing.
  pen.Box(x, y - length + nose, width, length - nose, 1, caseColour);
  pen.Box(x - 1, y - 4, width + 2, 5, 1, caseColour.Dark(0.2f));
}

// A long case that narrows at the neck to a pointed bullet.
void GearArt::Bottleneck(Pen& pen, float x, float y, float length, float width, Colour caseColour, Colour tip) {
  // The neck is inset by 28% of the width on each side. For length 84, width 20 and y 112, the
  // shoulder starts at 59.9, the neck is 8.8 wide at 53.9 and the point is at 28. The shoulder is
  // a fixed 6 high, so a length under about 16 would turn the bullet upside down.
  const float body = length * 0.62f, neck = width * 0.28f;
  pen.Poly({{x + neck, y - body - 6}, {x + width / 2, y - length}, {x + width - neck, y - body - 6}}, tip);
  pen.Poly({{x, y}, {x, y - body}, {x + neck, y - body - 6}, {x + width - neck, y - body - 6}, {x + width, y - body},
            {x + width, y}},
           caseColour);
  pen.Box(x - 1, y - 4, width + 2, 5, 1, caseColour.Dark(0.2f));
}

// A fat plastic shell with a brass base.
void GearArt::Shell(Pen& pen, float x, float y) {
  pen.Box(x, y - 60, 26, 50, 4, ink::C(ink::kRed));
  pen.Stroke({{x + 6, y - 56}, {x + 13, y - 52}, {x + 20, y - 56}}, 2.5f);
  pen.Box(x - 2, y - 18, 30, 18, 2, kBrass);
  pen.Shine(x + 3, y - 56, 6, 40, 3);
}

void GearArt::Cartridges(Pen& pen, std::string_view name) {
  // The first match wins, so a name holding both 狙击 and 7.62 shows the single sniper round. Names
  // without a listed word get the four slim rounds.
  if (Has(name, "霰弹")) {
    Shell(pen, 30, 106);
    Shell(pen, 72, 112);
  } else if (Has(name, "手枪")) {
    for (int i = 0; i < 3; ++i) Round(pen, 26.0f + i * 28.0f, 100.0f - (i % 2) * 8.0f, 46, 20, kBrass, kCopper);
  } else if (Has(name, "狙击")) {
    pen.Begin("rotate(35 64 64)");
    Bottleneck(pen, 52, 124, 118, 24, kBrass.Dark(0.1f), ink::C(ink::kSilver));
    pen.End();
  } else if (Has(name, "7.62")) {
    for (int i = 0; i < 3; ++i) Bottleneck(pen, 24.0f + i * 30.0f, 112, 84, 20, ink::C(0x7d8a4a), kCopper);
  } else {
    for (int i = 0; i < 4; ++i)
      Bottleneck(pen, 18.0f + i * 24.0f, 108.0f - (i % 2) * 6.0f, 76, 14, kBrass, ink::C(ink::kGreen).Dark(0.1f));
  }
}

void GearArt::Syringe(Pen& pen) {
  // Drawn upright and tilted as one group about the centre of the design, which keeps the
  // coordinates below vertical.
  pen.Begin("rotate(-40 64 64)");
  pen.Box(60, 4, 8, 16, 2, ink::C(ink::kSilver));
  pen.Box(50, 16, 28, 6, 2, ink::C(ink::kSteel));
  pen.Box(54, 22, 20, 64, 4, ink::C(ink::kCream));
  pen.Box(57, 48, 14, 36, 2, ink::C(ink::kRed).Light(0.2f));
  for (float y : {34.0f, 46.0f, 58.0f, 70.0f}) pen.Stroke({{54, y}, {62, y}}, 2);
  pen.Box(60, 86, 8, 6, 1, ink::C(ink::kSteel));
  pen.Stroke({{64, 92}, {64, 122}}, 3);
  pen.End();
}

void GearArt::Plaster(Pen& pen) {
  pen.Begin("rotate(-30 64 64)");
  // The corner radius is half the height, which makes both ends full half circles.
  pen.Box(10, 46, 108, 36, 18, ink::C(0xf0c08a));
  pen.Box(46, 48, 36, 32, 4, ink::C(ink::kCream));
  for (float x : {24.0f, 34.0f, 94.0f, 104.0f}) pen.svg().Circle(x, 64, 2.5f, ink::Filled(ink::C(0xc98a50), 0));
  pen.End();
}

void GearArt::Bandage(Pen& pen) {
  // The loose tail comes first so that the roll covers its left end.
  pen.Shape("M 70 84 Q 100 96 118 84 L 120 104 Q 100 116 70 104 Z", ink::C(ink::kCream).Dark(0.06f));
  pen.Oval(50, 70, 38, 36, ink::C(ink::kCream));
  pen.Oval(50, 70, 14, 13, ink::C(0xd9cbb0));
  pen.svg().Path("M 24 56 Q 50 40 76 56", ink::Stroked(ink::C(0xd9cbb0), 3));
  pen.svg().Path("M 20 80 Q 50 96 80 80", ink::Stroked(ink::C(0xd9cbb0), 3));
}

void GearArt::Kit(Pen& pen, Colour body, bool handle) {
  // The handle's legs reach y 36 while the body starts at 34, so the body drawn next hides their
  // ends.
  if (handle) pen.Shape("M 44 36 L 44 22 Q 44 16 50 16 L 78 16 Q 84 16 84 22 L 84 36 L 76 36 L 76 24 L 52 24 L 52 36 Z",
                        ink::C(ink::kSteel));
  pen.Box(12, 34, 104, 78, 12, body);
  pen.Box(12, 34, 104, 14, 8, body.Dark(0.15f));
  pen.Poly({{56, 56}, {72, 56}, {72, 66}, {82, 66}, {82, 82}, {72, 82}, {72, 92}, {56, 92}, {56, 82}, {46, 82}, {46, 66},
            {56, 66}},
           body.Dark(0.5f).r > 0.2f ? ink::C(ink::kRed) : ink::C(ink::kCream));
  pen.Shine(18, 50, 92, 6, 3);
}

void GearArt::Healing(Pen& pen, std::string_view name) {
  // 军用 is tested before 医疗箱, so a name with both words becomes the olive kit. Unmatched names fall
  // through to the syringe.
  if (Has(name, "创可贴")) return Plaster(pen);
  if (Has(name, "绷带")) return Bandage(pen);
  if (Has(name, "军用")) return Kit(pen, ink::C(0x6b7a45), true);
  if (Has(name, "医疗箱")) return Kit(pen, ink::C(ink::kCream), true);
  if (Has(name, "急救包")) return Kit(pen, ink::C(ink::kRed), false);
  Syringe(pen);
}

void GearArt::Knife(Pen& pen) {
  pen.Begin("rotate(-30 64 64)");
  pen.Shape("M 52 58 L 112 58 Q 122 62 124 70 L 52 72 Z", ink::C(ink::kSilver));
  pen.svg().Path("M 56 62 L 108 62", ink::Stroked(ink::C(0xffffff), 2));
  pen.Box(44, 50, 8, 30, 2, ink::C(ink::kSteel));
  pen.Box(8, 56, 38, 18, 6, ink::C(0x33363d));
  for (float x : {18.0f, 28.0f, 38.0f}) pen.Stroke({{x, 58}, {x, 72}}, 2, ink::C(ink::kSteel));
  pen.End();
}

void GearArt::EmptySlot(Pen& pen, std::string_view name) {
  const Colour grey = ink::C(ink::kGrey);
  // The translation moves nothing; the group is opened for its 0.35, which has to enclose the
  // whole picture.
  pen.Begin("translate(0 0)", 0.35f);
  // A fixed name keeps the colour and the hash-chosen details the same for every such slot.
  if (Has(name, "头盔")) Helmet(pen, "布");
  else if (Has(name, "护甲")) Armour(pen, "布");
  else GunArt::Draw(pen, Has(name, "手枪") ? GunFamily::Handgun : GunFamily::Assault, {grey, grey, grey});
  pen.End();
}

}  // namespace art
