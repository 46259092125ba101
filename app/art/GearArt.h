#pragma once
// Icons of what a dog wears and uses, in a 128 x 128 design: helmets, body
// armour, one cartridge shape per calibre, healing items, the knife and the
// faded outlines of empty equipment slots.
#include <string_view>

#include "Pen.h"

namespace art {

class GearArt {
 public:
  static void Helmet(Pen& pen, std::string_view name);
  static void Armour(Pen& pen, std::string_view name);
  static void Cartridges(Pen& pen, std::string_view name);
  static void Healing(Pen& pen, std::string_view name);
  static void Knife(Pen& pen);
  // The empty slot of 默认/<name>: a grey ghost of what belongs there.
  static void EmptySlot(Pen& pen, std::string_view name);

 private:
  static void Round(Pen& pen, float x, float y, float length, float width, Colour caseColour, Colour tip);
  static void Bottleneck(Pen& pen, float x, float y, float length, float width, Colour caseColour, Colour tip);
  static void Shell(Pen& pen, float x, float y);
  static void Syringe(Pen& pen);
  static void Plaster(Pen& pen);
  static void Bandage(Pen& pen);
  static void Kit(Pen& pen, Colour body, bool handle);
};

}  // namespace art
