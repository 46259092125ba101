#pragma once
// Gun icons, pointing right in a 128 x 128 design: each family has its own
// silhouette (the curved magazine of an assault rifle, the pump of a shotgun,
// the scope and bolt of a sniper rifle ...), each gun its own colours.
#include <optional>
#include <string_view>

#include "Pen.h"

namespace art {

enum class GunFamily { Assault, Shotgun, Handgun, Sniper, Carbine, Smg, Lmg, Marksman };

struct GunLook {
  Colour metal;   // receiver and barrel
  Colour wood;    // stock and grips
  Colour accent;  // handguard, magazine stripe
};

class GunArt {
 public:
  // The family of an item icon folder (物品Icon/<folder>/...), if it holds guns.
  static std::optional<GunFamily> OfFolder(std::string_view folder);
  // The family a gun skin's name ("獒犬步枪-赤焰") names by its gun.
  static GunFamily OfSkinName(std::string_view name);
  // The colours of a gun called name; a skin's colours come from its own name.
  static GunLook LookOf(std::string_view name, bool skin);
  static void Draw(Pen& pen, GunFamily family, const GunLook& look);

 private:
  static void Assault(Pen& pen, const GunLook& look);
  static void Shotgun(Pen& pen, const GunLook& look);
  static void Handgun(Pen& pen, const GunLook& look);
  static void Sniper(Pen& pen, const GunLook& look);
  static void Carbine(Pen& pen, const GunLook& look);
  static void Smg(Pen& pen, const GunLook& look);
  static void Lmg(Pen& pen, const GunLook& look);
  static void Marksman(Pen& pen, const GunLook& look);
  static void Scope(Pen& pen, float x, float y, float length, const GunLook& look);
};

}  // namespace art
