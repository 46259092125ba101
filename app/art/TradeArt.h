#pragma once
// Icons of the exchange items in a 128 x 128 design: each drawn as what it
// names (a bone, a dog tag, a pocket watch ...), gold or silver where the name
// says so.
#include <string_view>

#include "Pen.h"

namespace art {

class TradeArt {
 public:
  static void Draw(Pen& pen, std::string_view name);

 private:
  using Drawing = void (*)(Pen&, Colour);
  static Drawing Find(std::string_view name);
  static void Bone(Pen& pen, Colour c);
  static void Ball(Pen& pen, Colour c);
  static void Yarn(Pen& pen, Colour c);
  static void Slipper(Pen& pen, Colour c);
  static void Can(Pen& pen, Colour c);
  static void Frisbee(Pen& pen, Colour c);
  static void Bell(Pen& pen, Colour c);
  static void Leash(Pen& pen, Colour c);
  static void ChewRing(Pen& pen, Colour c);
  static void Tag(Pen& pen, Colour c);
  static void Collar(Pen& pen, Colour c);
  static void Gift(Pen& pen, Colour c);
  static void Radio(Pen& pen, Colour c);
  static void Canteen(Pen& pen, Colour c);
  static void Lighter(Pen& pen, Colour c);
  static void Binoculars(Pen& pen, Colour c);
  static void PocketWatch(Pen& pen, Colour c);
  static void WristWatch(Pen& pen, Colour c);
  static void Compass(Pen& pen, Colour c);
  static void Drone(Pen& pen, Colour c);
  static void Gpu(Pen& pen, Colour c);
  static void Drive(Pen& pen, Colour c);
  static void Files(Pen& pen, Colour c);
  static void Vase(Pen& pen, Colour c);
  static void Crown(Pen& pen, Colour c);
  static void Statue(Pen& pen, Colour c);
  static void Trophy(Pen& pen, Colour c);
};

}  // namespace art
