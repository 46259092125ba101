/*
 * Maps folder and skin names to a gun family, derives three colours from a name and draws the
 * family's silhouette. A caller gets the family from OfFolder or OfSkinName and the colours from
 * LookOf, then passes both to Draw, which hands over to one private method per family. Those
 * methods hold no state and paint back to front: barrel, magazine, grip and stock usually go
 * first, so that the receiver hides their joints. Moving a receiver therefore means moving the
 * parts tucked under it.
 */
#include "GunArt.h"

#include <array>
#include <utility>

namespace art {
namespace {

// Matched as whole folder names. The array size must equal the number of entries: a larger one
// adds a pair with an empty word, and an empty folder name would then count as Assault.
constexpr std::array<std::pair<std::string_view, GunFamily>, 8> kFolders = {{
    {"突击步枪", GunFamily::Assault},
    {"霰弹枪", GunFamily::Shotgun},
    {"手枪", GunFamily::Handgun},
    {"栓动步枪", GunFamily::Sniper},
    {"卡宾枪", GunFamily::Carbine},
    {"冲锋枪", GunFamily::Smg},
    {"轻机枪", GunFamily::Lmg},
    {"射手步枪", GunFamily::Marksman},
}};

// Skin names carry the gun's name; the longest family word found wins
// ("突击步枪" before "步枪").
constexpr std::array<std::pair<std::string_view, GunFamily>, 9> kSkinWords = {{
    {"射手步枪", GunFamily::Marksman},
    {"突击步枪", GunFamily::Assault},
    {"霰弹枪", GunFamily::Shotgun},
    {"狙击枪", GunFamily::Sniper},
    {"冲锋枪", GunFamily::Smg},
    {"卡宾枪", GunFamily::Carbine},
    {"轻机枪", GunFamily::Lmg},
    {"手枪", GunFamily::Handgun},
    {"步枪", GunFamily::Assault},
}};

// The sizes and order of both lists decide which colours a name hashes to, so an inserted entry
// repaints existing guns.
constexpr std::array<std::uint32_t, 5> kMetals = {ink::kSteel, 0x3e4552, 0x6b7a45, 0x9c8660, 0x4b5a6e};
constexpr std::array<std::uint32_t, 3> kWoods = {ink::kWood, ink::kBrown, 0x3e4552};

}  // namespace

// An empty result tells the caller that the folder holds no guns, whereas OfSkinName has to settle
// on a family.
std::optional<GunFamily> GunArt::OfFolder(std::string_view folder) {
  for (const auto& [word, family] : kFolders)
    if (folder == word) return family;
  return std::nullopt;
}

GunFamily GunArt::OfSkinName(std::string_view name) {
  // The first hit in table order is returned, so a word contained in another must come after it.
  // 獒犬步枪-赤焰 matches none of the longer words and reaches 步枪, which gives Assault.
  for (const auto& [word, family] : kSkinWords)
    if (name.find(word) != std::string_view::npos) return family;
  return GunFamily::Assault;
}

GunLook GunArt::LookOf(std::string_view name, bool skin) {
  const std::uint32_t bits = ink::Bits(name);
  const Colour accent = ink::Pick(name);
  // A skin uses three shades of one colour, so that the whole gun reads as that skin.
  if (skin) return {accent.Dark(0.15f), accent.Light(0.3f), accent.Mix(ink::C(ink::kCream), 0.5f)};
  // Shifting by 4 makes the wood depend on other bits than the metal. The accent comes from the
  // same hash modulo 10, so it is tied to the metal: a hash of 23 gives metal 3, wood 1 and the
  // accent kGreen, and metal 3 can otherwise meet just kWood.
  return {ink::C(kMetals[bits % kMetals.size()]), ink::C(kWoods[(bits >> 4) % kWoods.size()]), accent};
}

void GunArt::Draw(Pen& pen, GunFamily family, const GunLook& look) {
  // There is no default, so compilers can warn when a new family lacks a case; such a value would
  // draw nothing.
  switch (family) {
    case GunFamily::Assault: return Assault(pen, look);
    case GunFamily::Shotgun: return Shotgun(pen, look);
    case GunFamily::Handgun: return Handgun(pen, look);
    case GunFamily::Sniper: return Sniper(pen, look);
    case GunFamily::Carbine: return Carbine(pen, look);
    case GunFamily::Smg: return Smg(pen, look);
    case GunFamily::Lmg: return Lmg(pen, look);
    case GunFamily::Marksman: return Marksman(pen, look);
  }
}

void GunArt::Scope(Pen& pen, float x, float y, float length, const GunLook& look) {
  // x and y are the top left of the tube, and length must exceed 12 or the tube has no width. The
  // feet end at y + 14, which for the Marksman call with y 33 is 47, the top of its receiver.
  pen.Box(x + 6, y + 8, 4, 6, 0, look.metal.Dark(0.3f));
  pen.Box(x + length - 10, y + 8, 4, 6, 0, look.metal.Dark(0.3f));
  pen.Box(x, y - 2, 8, 12, 2, look.metal.Dark(0.2f));
  pen.Box(x + 6, y, length - 12, 8, 3, look.metal.Dark(0.35f));
  pen.Box(x + length - 8, y - 3, 9, 14, 2, look.metal.Dark(0.2f));
  pen.Round(x + length - 3, y + 4, 3, ink::C(ink::kBlue).Light(0.4f));
}

// A long gun with a curved magazine, a handguard and a front sight.
void GunArt::Assault(Pen& pen, const GunLook& look) {
  // The barrel starts at 104 under the handguard, which ends at 106. The magazine and grip start
  // at 62 under the receiver, which ends at 64. These overlaps of 2 keep gaps from showing at the
  // joints.
  pen.Box(104, 53, 18, 5, 1, look.metal.Dark(0.3f));
  pen.Box(99, 40, 5, 10, 1, look.metal.Dark(0.3f));
  pen.Shape("M 64 62 L 76 62 Q 80 76 90 86 L 78 94 Q 66 80 64 62 Z", look.metal.Dark(0.25f));
  pen.Poly({{46, 62}, {57, 62}, {53, 84}, {42, 84}}, look.wood);
  pen.Poly({{6, 50}, {34, 48}, {34, 64}, {12, 76}, {6, 76}}, look.wood);
  pen.Box(32, 45, 54, 19, 3, look.metal);
  pen.Box(84, 48, 22, 13, 3, look.accent);
  pen.Box(44, 40, 18, 6, 1, look.metal.Dark(0.3f));
  pen.Shine(36, 48, 46, 4, 2);
}

// A thick barrel over a tube magazine, a wooden pump and stock, no magazine below.
void GunArt::Shotgun(Pen& pen, const GunLook& look) {
  pen.Box(60, 58, 54, 8, 3, look.metal.Dark(0.2f));
  pen.Box(60, 48, 64, 10, 3, look.metal.Dark(0.35f));
  pen.Poly({{4, 56}, {36, 50}, {38, 66}, {28, 68}, {10, 82}, {4, 80}}, look.wood);
  pen.Box(34, 48, 30, 18, 3, look.metal);
  // The pump lies over the tube and the lower edge of the barrel, so it follows both; its three
  // grooves, 8 apart, have to follow the pump.
  pen.Box(70, 55, 28, 15, 5, look.wood);
  pen.Stroke({{76, 58}, {76, 67}}, 2);
  pen.Stroke({{84, 58}, {84, 67}}, 2);
  pen.Stroke({{92, 58}, {92, 67}}, 2);
  pen.Shape("M 42 66 Q 44 76 54 74 L 54 66 Z", look.metal.Dark(0.3f));
  pen.Box(118, 44, 4, 5, 1, look.accent);
}

// A short slide over an angled grip, filling more of the icon.
void GunArt::Handgun(Pen& pen, const GunLook& look) {
  pen.Shape("M 52 64 Q 52 80 66 78 L 66 64 Z", look.metal.Dark(0.3f));
  pen.Poly({{30, 58}, {60, 58}, {52, 104}, {24, 104}}, look.wood);
  pen.Box(28, 56, 66, 10, 2, look.metal.Dark(0.2f));
  // Just the last 6 units of the muzzle stay visible, because the slide drawn next reaches 106.
  pen.Box(102, 42, 10, 9, 2, look.metal.Dark(0.4f));
  pen.Box(24, 36, 82, 22, 4, look.metal);
  pen.Stroke({{70, 40}, {70, 54}}, 2);
  pen.Stroke({{76, 40}, {76, 54}}, 2);
  pen.Box(30, 88, 20, 5, 2, look.accent);
  pen.Shine(28, 39, 74, 5, 2);
}

// A long thin barrel, a big scope and a bolt handle.
void GunArt::Sniper(Pen& pen, const GunLook& look) {
  pen.Box(72, 56, 54, 5, 1, look.metal.Dark(0.35f));
  pen.Poly({{2, 58}, {40, 54}, {44, 66}, {30, 66}, {10, 80}, {2, 80}}, look.wood);
  pen.Box(38, 53, 36, 12, 3, look.metal);
  // Covers the barrel up to 98, leaving 98 to 126 bare.
  pen.Box(72, 54, 26, 9, 3, look.wood);
  Scope(pen, 38, 36, 38, look);
  pen.Stroke({{62, 64}, {68, 74}}, 3);
  pen.Round(69, 75, 4, look.metal.Dark(0.3f));
  pen.Box(116, 49, 3, 7, 1, look.accent);
}

// A short rifle with a straight magazine, a carry handle and a skeleton stock.
void GunArt::Carbine(Pen& pen, const GunLook& look) {
  pen.Box(94, 52, 20, 5, 1, look.metal.Dark(0.3f));
  pen.Poly({{60, 60}, {71, 60}, {74, 88}, {63, 88}}, look.metal.Dark(0.25f));
  pen.Poly({{42, 60}, {52, 60}, {49, 80}, {39, 80}}, look.wood);
  // The same open path is stroked twice, wide in wood and then thin, to make a bar with a line
  // along its middle. Change both point lists together; their ends at 32 disappear under the
  // receiver.
  pen.Stroke({{32, 50}, {14, 50}, {14, 72}, {32, 60}}, 5, look.wood);
  pen.Stroke({{32, 50}, {14, 50}, {14, 72}, {32, 60}}, 1.5f);
  pen.Box(30, 45, 50, 16, 3, look.metal);
  pen.Box(78, 47, 18, 12, 3, look.accent);
  // One outline runs over the top of the handle and back along its inside, leaving an open window
  // from 47 to 59.
  pen.Shape("M 40 45 L 42 36 L 64 36 L 66 45 L 60 45 L 59 41 L 47 41 L 46 45 Z", look.metal.Dark(0.3f));
  pen.Shine(34, 48, 42, 3, 1);
}

// A compact gun: a long straight magazine ahead of the grip, a stub stock.
void GunArt::Smg(Pen& pen, const GunLook& look) {
  pen.Box(90, 50, 18, 7, 2, look.metal.Dark(0.35f));
  pen.Box(66, 60, 11, 40, 2, look.metal.Dark(0.25f));
  pen.Poly({{40, 60}, {52, 60}, {48, 86}, {36, 86}}, look.wood);
  pen.Box(14, 47, 20, 8, 2, look.metal.Dark(0.3f));
  pen.Box(10, 44, 7, 22, 2, look.metal.Dark(0.3f));
  pen.Box(30, 42, 62, 20, 4, look.metal);
  // Shares x and width with the magazine above, so the stripe spans it exactly.
  pen.Box(66, 92, 11, 5, 1, look.accent);
  pen.Box(76, 44, 14, 5, 2, look.accent);
  pen.Shine(34, 45, 54, 4, 2);
}

// A heavy gun on a bipod with a box magazine and a cooled barrel.
void GunArt::Lmg(Pen& pen, const GunLook& look) {
  pen.Stroke({{100, 60}, {92, 88}}, 4);
  pen.Stroke({{104, 60}, {114, 88}}, 4);
  pen.Box(110, 51, 16, 5, 1, look.metal.Dark(0.35f));
  pen.Box(76, 47, 36, 12, 3, look.metal.Dark(0.2f));
  // The holes sit at 53, the middle of the shroud, which runs from 47 to 59, and must be drawn
  // after it.
  for (float x : {82.0f, 91.0f, 100.0f}) pen.svg().Circle(x, 53, 2.2f, ink::Filled(ink::C(ink::kOutline), 0));
  pen.Box(40, 62, 30, 24, 3, look.accent);
  pen.Poly({{2, 48}, {28, 46}, {28, 66}, {8, 76}, {2, 76}}, look.wood);
  pen.Box(26, 40, 52, 24, 3, look.metal);
  pen.Shape("M 44 40 Q 46 30 56 30 Q 66 30 68 40 L 62 40 Q 60 35 56 35 Q 52 35 50 40 Z", look.metal.Dark(0.3f));
  pen.Shine(30, 43, 44, 5, 2);
}

// A long rifle with a small scope, a straight magazine and a solid stock.
void GunArt::Marksman(Pen& pen, const GunLook& look) {
  pen.Box(108, 53, 18, 4, 1, look.metal.Dark(0.3f));
  pen.Poly({{56, 60}, {66, 60}, {66, 82}, {56, 82}}, look.metal.Dark(0.25f));
  pen.Poly({{40, 60}, {50, 60}, {46, 80}, {36, 80}}, look.wood);
  pen.Shape("M 4 50 L 34 48 L 34 64 L 26 64 Q 20 72 12 78 L 4 78 Z", look.wood);
  pen.Box(32, 47, 48, 15, 3, look.metal);
  pen.Box(78, 49, 32, 11, 3, look.accent);
  // The scope ends at 71, short of the handguard at 78, so it rests on the receiver alone.
  Scope(pen, 40, 33, 30, look);
  pen.Shine(36, 50, 40, 3, 1);
}

}  // namespace art
