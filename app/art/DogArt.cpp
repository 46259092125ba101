/*
 * Turns a resource path into the look of a character and paints that character for one frame of
 * its walk. LookOf picks the colours and the feature, StepOf turns the frame number into leg
 * swing, foot lift, body rise and tail angle, and Draw passes both to the part painters. Nothing
 * is kept between calls, so the same look and frame give the same strokes. Order is the main thing
 * to keep: later parts cover earlier ones, from the shadow through tail, far legs, body and near
 * legs to the head.
 */
#include "DogArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "ArtPath.h"

namespace art {
namespace {

// The hips sit inside the body oval, which reaches down to 156 + 38 = 194, so the far legs' tops
// are hidden behind it. A resting near foot is centred at 176 + 50 = 226, just above the middle of
// the shadow at 232.
constexpr float kHipY = 176;
constexpr float kLegLength = 50;

Colour C(std::uint32_t rgb) { return ink::C(rgb); }

// One row of the skin table, with colours as 0xRRGGBB. The name must equal the last segment of the
// path exactly. A new row needs the array size raised too: too small a size does not compile, and
// too large a one leaves a row with an empty name.
struct Skin {
  std::string_view name;
  std::uint32_t fur, belly, ear;
  DogFeature feature;
  bool pointy;
};

// Skins differ by colours and by one feature each.
constexpr std::array<Skin, 15> kSkins = {{
    {"修狗", 0xd9a066, 0xf6dcb4, 0x8a5a32, DogFeature::None, false},
    {"公主狗", 0xf4b6cf, 0xfde6ef, 0xd0709a, DogFeature::Crown, false},
    {"机甲狗", 0x9aa6b8, 0xd6dde6, 0x5d6776, DogFeature::Plates, true},
    {"坤狗", 0xf2d16b, 0xfbefc2, 0x6b4a2a, DogFeature::Tuft, true},
    {"路障狗", 0xc98a50, 0xefd2ac, 0x6e4526, DogFeature::Cone, false},
    {"绷带狗", 0xb99a7a, 0xe6d5bf, 0x6f5640, DogFeature::Bandages, false},
    {"火焰绷带狗", 0x8a5a44, 0xd9b89a, 0x4a2e22, DogFeature::Flames, false},
    {"感染狗", 0xa8b48a, 0xd8dcc0, 0x5f6a48, DogFeature::Patches, false},
    {"小女孩狗", 0xf6e2c8, 0xfff6ea, 0xc9946a, DogFeature::Bow, false},
    {"僵尸狗", 0x8fa58a, 0xbccab4, 0x4c5e48, DogFeature::Zombie, true},
    {"初号机狗", 0x7a55b8, 0xa7d46a, 0x4a2f7a, DogFeature::Horn, true},
    {"武士狗", 0x3e3a44, 0xd8c8b0, 0x26232b, DogFeature::Samurai, true},
    {"动力机甲", 0x8a96a8, 0xc9d0da, 0x4b5a6e, DogFeature::Mech, true},
    {"修仙角色", 0xf3f0ea, 0xffffff, 0xb8b0a4, DogFeature::Robe, false},
    {"修仙敌人", 0x4a2d5c, 0x7a3a6a, 0x2a1836, DogFeature::Demon, true},
}};

// An SVG transform turning by degrees about (x, y). With y pointing down, a positive angle turns
// clockwise on screen.
std::string Rotate(float angle, float x, float y) {
  return "rotate(" + Svg::Num(angle) + " " + Svg::Num(x) + " " + Svg::Num(y) + ")";
}

}  // namespace

// Known skins are found by the last path segment alone, whatever folder they are in. The fallback
// derives its colour and ear shape from the whole path instead, so one unknown name in two folders
// can give two different dogs.
DogLook DogArt::LookOf(std::string_view path) {
  const std::string name = ArtPath::LastSegment(path);
  for (const Skin& s : kSkins)
    if (name == s.name) return {C(s.fur), C(s.belly), C(s.ear), s.feature, s.pointy};
  // A skin not known by name still gets a dog of its own colour.
  const Colour fur = ink::Pick(path).Light(0.2f);
  return {fur, fur.Light(0.5f), fur.Dark(0.4f), DogFeature::None, ink::Bits(path) % 2 == 0};
}

// Each frame is a quarter turn of the cycle. Frame 1 gives swing 0, liftA 10, bob 4 and wag 14;
// frame 2 gives swing 24, no lift, no bob and wag -10. Frame 3 is like frame 1 with liftB raised
// instead, and frame 4 swings to -24. Lift comes from the two signs of the cosine, so the pairs
// are never raised together. Higher frames are not clamped but repeat every four.
DogArt::Step DogArt::StepOf(int frame) {
  if (frame <= 0) return {0, 0, 0, 0, 0};
  const float phase = static_cast<float>(frame - 1) * std::numbers::pi_v<float> / 2;
  const float c = std::cos(phase);
  return {24 * std::sin(phase), 10 * std::max(0.0f, c), 10 * std::max(0.0f, -c), std::abs(c) * 4, frame % 2 ? 14.0f : -10.0f};
}

// The angle is negated so that a positive one moves the foot right, the way the dog faces. Lifting
// shortens the leg instead of bending it: a lift of 10 leaves a length of 40. The box starts 6
// above the pivot, which keeps the joint covered as the leg turns.
void DogArt::Leg(Pen& pen, float hipX, float hipY, float angle, float lift, Colour colour, float width) {
  pen.Begin(Rotate(-angle, hipX, hipY));
  const float length = kLegLength - lift;
  pen.Box(hipX - width / 2, hipY - 6, width, length + 6, width / 2, colour);
  pen.Oval(hipX + 4, hipY + length, width * 0.7f, width * 0.4f, colour.Dark(0.1f));
  pen.End();
}

// Diagonal pairs move together: near front with far back, far front with near back.
void DogArt::Legs(Pen& pen, const DogLook& look, const Step& step, bool near) {
  const Colour colour = near ? look.fur : look.fur.Dark(0.25f);
  // The hips rise with the body. This also keeps the supporting near feet level: with bob 4 a
  // straight leg ends at 172 + 50 = 222, and at a swing of 24 degrees with no bob it ends at about
  // 176 + 45.7.
  const float hipY = kHipY - step.bob;
  if (near) {
    Leg(pen, 146, hipY, step.swing, step.liftA, colour, 20);
    Leg(pen, 70, hipY, -step.swing, step.liftB, colour, 22);
  } else {
    // Far hips sit 4 higher and the legs are darker, which sets them back in depth.
    Leg(pen, 160, hipY - 4, -step.swing, step.liftB, colour, 18);
    Leg(pen, 86, hipY - 4, step.swing, step.liftA, colour, 20);
  }
}

// The pivot and the root of the tail lie within the body oval, so the body, painted later, hides
// the joint. A positive wag tips the tail towards the head, a negative one away from it.
void DogArt::Tail(Pen& pen, const DogLook& look, const Step& step) {
  pen.Begin(Rotate(step.wag, 54, 150 - step.bob));
  pen.Shape("M 60 150 Q 30 140 26 104 Q 24 92 34 96 Q 40 130 66 138 Z", look.fur.Dark(0.1f));
  pen.End();
}

void DogArt::Body(Pen& pen, const DogLook& look) {
  pen.Oval(108, 156, 66, 38, look.fur);
  pen.Oval(116, 172, 40, 16, look.belly);
  pen.svg().Path("M 62 136 Q 100 118 150 132", ink::Stroked(look.fur.Light(0.45f), 6));
}

void DogArt::Head(Pen& pen, const DogLook& look, const Step& step) {
  // The head rises by only part of the body's movement: 2.4 when the body rises 4.
  const float bob = step.bob * 0.6f;
  pen.Begin("translate(0 " + Svg::Num(-bob) + ")");
  // The far ear comes before the skull so that the skull covers its base; the near ear comes after
  // it. Floppy looks show the near ear only.
  if (look.pointyEars) pen.Poly({{118, 52}, {112, 10}, {142, 36}}, look.ear.Dark(0.2f));
  pen.Round(150, 72, 44, look.fur);
  pen.Oval(192, 88, 30, 20, look.belly);
  pen.Oval(216, 80, 9, 7, ink::C(ink::kOutline));
  pen.svg().Circle(213, 77, 2.5f, ink::Filled("#ffffff", 0));
  pen.svg().Path("M 196 100 Q 206 106 216 98", ink::Stroked(ink::C(ink::kOutline), 3));
  pen.svg().Ellipse(170, 62, 6, 8, ink::Filled(ink::C(ink::kOutline), 0));
  pen.svg().Circle(172, 59, 2.5f, ink::Filled("#ffffff", 0));
  if (look.pointyEars) pen.Poly({{130, 44}, {134, 2}, {160, 34}}, look.ear);
  else pen.Shape("M 120 44 Q 136 30 146 44 Q 148 80 130 96 Q 112 100 112 80 Q 110 56 120 44 Z", look.ear);
  pen.svg().Ellipse(176, 96, 9, 6, {ink::Hex(ink::kPink), "none", 0, 0.6f});
  // Called inside the head's group, so hats and horns move with the head, and after the face, so
  // they can cover it.
  HeadFeature(pen, look);
  pen.End();
}

void DogArt::Draw(Pen& pen, const DogLook& look, int frame) {
  const Step step = StepOf(frame);
  pen.svg().Ellipse(116, 232, 84, 12, {"#000000", "none", 0, 0.18f});
  // The mech shares only the shadow and the step with the dogs, and has to leave before any dog
  // part is painted.
  if (look.feature == DogFeature::Mech) return Mech(pen, step);
  // Three tongues, 36 apart, rise behind the dog. Their bases at y 150 fall within the body oval,
  // which covers them afterwards. The path string is a temporary that lives until the call has
  // returned, so its pointer must not be kept.
  if (look.feature == DogFeature::Flames || look.feature == DogFeature::Demon)
    for (float x : {44.0f, 80.0f, 116.0f})
      pen.Shape(("M " + Svg::Num(x) + " 150 Q " + Svg::Num(x - 20) + " 96 " + Svg::Num(x + 8) + " 56 Q " +
                 Svg::Num(x + 6) + " 96 " + Svg::Num(x + 30) + " 108 Q " + Svg::Num(x + 32) + " 146 " + Svg::Num(x + 8) +
                 " 150 Z")
                    .c_str(),
                look.feature == DogFeature::Demon ? C(0x9b3bd1) : C(ink::kOrange));
  Tail(pen, look, step);
  Legs(pen, look, step, false);
  // Body and body feature share one group and rise together. The legs stay outside it because
  // their hips already include the bob; inside, they would rise twice.
  pen.Begin("translate(0 " + Svg::Num(-step.bob) + ")");
  Body(pen, look);
  BodyFeature(pen, look);
  pen.End();
  Legs(pen, look, step, true);
  Head(pen, look, step);
}

// Runs between the body and the near legs, so clothing covers the torso while the near legs stay
// in front. There is no default label, which lets compiler warnings point out a feature added to
// the enum but not handled here.
void DogArt::BodyFeature(Pen& pen, const DogLook& look) {
  switch (look.feature) {
    case DogFeature::None:
    case DogFeature::Crown:
      pen.Box(118, 104, 40, 12, 6, look.feature == DogFeature::None ? C(ink::kBlue) : C(ink::kPink));
      pen.Round(140, 122, 7, C(ink::kGold));
      return;
    case DogFeature::Plates:
      for (float x : {60.0f, 92.0f, 124.0f}) pen.Box(x, 128, 28, 40, 6, C(ink::kSteel).Light(0.2f));
      for (float x : {66.0f, 98.0f, 130.0f}) pen.svg().Circle(x, 134, 2.5f, ink::Filled(ink::C(ink::kOutline), 0));
      return;
    case DogFeature::Bandages:
    case DogFeature::Flames:
      for (float x : {70.0f, 104.0f, 138.0f}) {
        // The pivot is the strip's own centre, 118 + 76 / 2 = 156, so each strip tilts in place
        // across the body.
        pen.Begin(Rotate(-20, x, 156));
        pen.Box(x - 8, 118, 16, 76, 3, C(ink::kCream));
        pen.End();
      }
      return;
    case DogFeature::Patches:
    case DogFeature::Zombie:
      pen.Oval(84, 146, 20, 14, C(0x6fb23a));
      pen.Oval(132, 166, 14, 10, C(0x6fb23a));
      if (look.feature == DogFeature::Zombie)
        pen.Stroke({{96, 168}, {104, 176}, {112, 166}, {120, 176}, {128, 168}}, 3);
      return;
    case DogFeature::Bow:
      pen.Shape("M 54 150 Q 108 140 164 150 L 172 190 Q 108 204 46 190 Z", C(ink::kPink));
      pen.svg().Path("M 60 184 Q 108 196 160 184", ink::Stroked(ink::C(0xffffff), 4));
      return;
    case DogFeature::Horn:
      pen.svg().Path("M 56 150 Q 108 132 162 150", ink::Stroked(look.belly, 8));
      pen.Box(118, 104, 36, 12, 5, look.belly);
      return;
    case DogFeature::Samurai:
      for (float x : {56.0f, 84.0f, 112.0f, 140.0f}) pen.Box(x, 158, 26, 30, 4, C(ink::kRed).Dark(0.15f));
      pen.Box(60, 126, 96, 26, 8, C(ink::kRed));
      return;
    case DogFeature::Robe:
      pen.Shape("M 50 130 Q 108 108 168 130 L 178 204 Q 110 216 40 204 Z", C(0xdfe9f5));
      pen.Box(48, 156, 126, 14, 6, C(ink::kTeal));
      pen.svg().Path("M 124 116 L 110 156", ink::Stroked(ink::C(ink::kTeal), 5));
      return;
    case DogFeature::Demon:
      pen.Poly({{52, 130}, {64, 104}, {74, 124}, {88, 96}, {100, 120}, {114, 94}, {124, 122}}, C(0x2a1836));
      pen.Box(118, 104, 40, 12, 6, C(ink::kRed));
      return;
    case DogFeature::Tuft:
      pen.svg().Path("M 98 124 L 90 192", ink::Stroked(ink::C(0x33363d), 6));
      pen.svg().Path("M 134 124 L 140 192", ink::Stroked(ink::C(0x33363d), 6));
      return;
    case DogFeature::Cone:
    case DogFeature::Mech:
      return;
  }
}

// Shares its coordinates with Head: the skull is a circle of radius 44 round (150, 72) and the eye
// is at (170, 62). Moving either there means moving the shapes here.
void DogArt::HeadFeature(Pen& pen, const DogLook& look) {
  switch (look.feature) {
    case DogFeature::Crown:
      pen.Poly({{122, 36}, {118, 2}, {136, 18}, {150, -2}, {164, 18}, {182, 2}, {178, 36}}, C(ink::kGold));
      pen.Round(150, 22, 5, C(ink::kPink));
      return;
    case DogFeature::Cone:
      pen.Poly({{112, 40}, {150, -8}, {188, 40}}, C(ink::kOrange));
      pen.Poly({{128, 20}, {172, 20}, {164, 10}, {136, 10}}, C(ink::kCream));
      pen.Box(104, 36, 92, 10, 3, C(ink::kOrange).Dark(0.15f));
      return;
    case DogFeature::Bandages:
    case DogFeature::Flames:
      pen.Begin(Rotate(18, 150, 50));
      pen.Box(108, 42, 86, 14, 3, C(ink::kCream));
      pen.End();
      if (look.feature == DogFeature::Flames)
        pen.Shape("M 140 30 Q 130 6 150 -4 Q 148 14 162 12 Q 176 22 166 34 Z", C(ink::kOrange));
      return;
    case DogFeature::Patches:
    case DogFeature::Zombie:
      pen.Oval(150, 44, 14, 10, C(0x6fb23a));
      // A single line through four points makes a cross centred on the eye.
      if (look.feature == DogFeature::Zombie) pen.Stroke({{162, 54}, {178, 70}, {162, 70}, {178, 54}}, 3);
      return;
    case DogFeature::Bow:
      pen.Poly({{120, 36}, {100, 22}, {100, 50}}, C(ink::kPink));
      pen.Poly({{120, 36}, {140, 22}, {140, 50}}, C(ink::kPink));
      pen.Round(120, 36, 6, C(ink::kRed));
      return;
    case DogFeature::Horn:
      pen.Poly({{160, 36}, {176, -4}, {172, 40}}, C(0xa7d46a));
      // Slightly larger than the ordinary eye, so it covers both the dark oval and its highlight.
      pen.svg().Ellipse(170, 62, 7, 9, ink::Filled(ink::C(0xd8ff7a), 2));
      return;
    case DogFeature::Samurai:
      pen.Shape("M 104 60 Q 104 18 150 16 Q 196 18 196 60 L 206 66 L 94 66 Z", C(0x33363d));
      pen.svg().Path("M 124 20 Q 150 40 176 20", ink::Stroked(ink::C(ink::kGold), 6));
      return;
    case DogFeature::Robe:
      pen.Round(150, 26, 16, C(0x33363d));
      pen.Box(138, 18, 24, 6, 3, C(ink::kTeal));
      return;
    case DogFeature::Demon:
      pen.Shape("M 126 36 Q 104 20 108 -4 Q 124 16 140 28 Z", C(0xe8e0d0));
      pen.Shape("M 166 34 Q 176 10 196 4 Q 186 24 180 40 Z", C(0xe8e0d0));
      pen.svg().Ellipse(170, 62, 7, 8, ink::Filled(ink::C(ink::kRed), 2));
      return;
    case DogFeature::Tuft:
      pen.Shape("M 150 30 Q 122 18 110 40 Q 128 30 150 36 Q 172 30 190 40 Q 178 18 150 30 Z", C(0x33363d));
      return;
    case DogFeature::Plates:
      pen.Box(150, 50, 40, 16, 5, C(0x4ad2e6));
      pen.Stroke({{140, 30}, {132, 6}}, 4);
      pen.Round(132, 6, 5, C(ink::kRed));
      return;
    case DogFeature::None:
    case DogFeature::Mech:
      return;
  }
}

// A walking mech: two thick legs, a boxy hull with a dog in its glass
// cockpit and a cannon on the shoulder.
void DogArt::Mech(Pen& pen, const Step& step) {
  // These colours are set here because no look is passed in; editing the mech's row in the skin
  // table does not repaint it.
  const Colour hull = C(0x8a96a8), dark = C(0x4b5a6e);
  for (const auto& [x, angle, lift, colour] :
       {std::tuple{84.0f, -step.swing, step.liftB, dark}, std::tuple{140.0f, step.swing, step.liftA, hull}}) {
    // The dark far leg comes first in the list, then the near one with the opposite swing. A lift
    // shortens the leg and raises the foot equally: at 10 the leg ends at 210 and the foot starts
    // at 202, keeping their overlap of 8. The hull, painted next, hides the leg tops.
    pen.Begin(Rotate(-angle, x, 170));
    pen.Box(x - 16, 164, 32, 56 - lift, 8, colour);
    pen.Box(x - 22, 212 - lift, 48, 14, 5, colour.Dark(0.2f));
    pen.End();
  }
  pen.Begin("translate(0 " + Svg::Num(-step.bob) + ")");
  pen.Box(30, 40, 30, 60, 6, dark);
  pen.Box(40, 92, 160, 86, 18, hull);
  pen.Box(52, 150, 136, 12, 5, C(ink::kYellow));
  // The glass goes down first, the dog over it and the white glint last, so that the dog appears
  // to sit behind the pane.
  pen.Round(150, 72, 46, C(0x9fe8ff).Mix(hull, 0.2f));
  pen.Round(150, 80, 26, C(0xd9a066));
  pen.Oval(176, 84, 14, 10, C(0xf6dcb4));
  pen.svg().Circle(160, 74, 4, ink::Filled(ink::C(ink::kOutline), 0));
  pen.svg().Path("M 122 50 Q 140 34 164 38", ink::Stroked(ink::C(0xffffff), 6));
  pen.Box(20, 26, 60, 22, 6, dark.Dark(0.2f));
  pen.Box(76, 32, 30, 10, 3, dark);
  pen.End();
}

}  // namespace art
