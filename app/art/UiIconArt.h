#pragma once
// UI symbols in a 128 x 128 design: coins, the gear, sound switches, the lock
// and check badges, rarity backdrops, the battle buttons (home, map, backpack,
// reload, pick up, teammates, shield, mech, swords) and the stick rings and
// knobs, each a shape and never a word.
#include <string_view>

#include "Pen.h"

namespace art {

class UiIconArt {
 public:
  // False when path names no UI symbol.
  static bool DrawIcon(Pen& pen, std::string_view path);
  static void Badge(Pen& pen, std::string_view path);
  // A stick base (256 design) or knob (128 design).
  static void StickBase(Pen& pen, std::string_view path);
  static void Knob(Pen& pen, std::string_view path);
  // Two swords crossed, blades up, centred on (cx, cy); size 1 fills a 128 icon.
  static void Swords(Pen& pen, float cx, float cy, float size);

 private:
  static void Disc(Pen& pen, Colour colour);
  static void Coin(Pen& pen, Colour metal);
  static void Gear(Pen& pen);
  static void Note(Pen& pen, bool on);
  static void Speaker(Pen& pen, bool on);
  static void Home(Pen& pen);
  static void Map(Pen& pen);
  static void Backpack(Pen& pen);
  static void Reload(Pen& pen);
  static void Hand(Pen& pen);
  static void Team(Pen& pen);
  static void Shield(Pen& pen);
  static void MechHead(Pen& pen);
  static void Crosshair(Pen& pen, float cx, float cy, float r, Colour colour);
  static void Arrows(Pen& pen, float cx, float cy, float r, Colour colour);
  static void Lock(Pen& pen);
  static void CheckMark(Pen& pen);
  static void Rarity(Pen& pen, int level);
};

}  // namespace art
