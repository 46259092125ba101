#pragma once
// Cards: the rogue buff cards (240 x 320 design) with a symbol of what they
// raise, and the scratch cards' previews and faces, drawn at their own size
// with the emblem of their theme. Digits are drawn as segment shapes.
#include <string_view>

#include "Pen.h"

namespace art {

class CardArt {
 public:
  static void Buff(Pen& pen, std::string_view path);
  static void Scratch(Pen& pen, std::string_view path);
  // A digit 0 to 9 of height h with its top-left corner at (x, y).
  static void Digit(Pen& pen, int digit, float x, float y, float h, Colour colour);

 private:
  static void Emblem(Pen& pen, std::string_view name);
  static void Lightning(Pen& pen);
  static void Plus(Pen& pen);
  static void Clover(Pen& pen);
  static void Gem(Pen& pen);
  static void Coins(Pen& pen);
  static void Rooster(Pen& pen);
  static void Dragon(Pen& pen);
};

}  // namespace art
