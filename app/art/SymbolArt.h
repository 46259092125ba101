#pragma once
// Scratch-card symbols in a 128 x 128 design, each a picture of what it
// names: balls, fruit, a banknote, a star, a heart, a flower, a cross.
#include <string_view>

#include "Pen.h"

namespace art {

class SymbolArt {
 public:
  static void Draw(Pen& pen, std::string_view path);
  static void Star(Pen& pen, Colour c);
  static void Heart(Pen& pen, Colour c);

 private:
  using Drawing = void (*)(Pen&);
  static Drawing Find(std::string_view name);
  static void Basketball(Pen& pen);
  static void PingPong(Pen& pen);
  static void Cross(Pen& pen);
  static void Baseball(Pen& pen);
  static void Rugby(Pen& pen);
  static void Skis(Pen& pen);
  static void Tennis(Pen& pen);
  static void Football(Pen& pen);
  static void Golf(Pen& pen);
  static void Grapes(Pen& pen);
  static void Orange(Pen& pen);
  static void Strawberry(Pen& pen);
  static void Banana(Pen& pen);
  static void Peach(Pen& pen);
  static void Tomato(Pen& pen);
  static void Watermelon(Pen& pen);
  static void Lemon(Pen& pen);
  static void Eggplant(Pen& pen);
  static void Pineapple(Pen& pen);
  static void Melon(Pen& pen);
  static void Cherry(Pen& pen);
  static void Pear(Pen& pen);
  static void Apple(Pen& pen);
  static void Banknote(Pen& pen);
  static void Flower(Pen& pen);
  static void Leaf(Pen& pen, float x, float y, float angle);
};

}  // namespace art
