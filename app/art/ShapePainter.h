#pragma once
// Draws the shape of a picture kind into an area of a canvas: a bordered,
// filled silhouette in the picture's palette.
#include "Canvas.h"
#include "Palette.h"
#include "PictureKind.h"

namespace art {

struct Area {
  float x, y, w, h;
  float cx() const { return x + w / 2; }
  float cy() const { return y + h / 2; }
  float side() const { return w < h ? w : h; }
};

class ShapePainter {
 public:
  ShapePainter(Canvas& canvas, const Palette& palette);
  void Paint(Shape shape, Area area);

 private:
  void Outlined(const Sdf& shape);
  void Gloss(const Sdf& shape, Area area);
  void Circle(Area a);
  void RoundRect(Area a);
  void Dog(Area a);
  void Star(Area a);
  void Diamond(Area a);
  void Chest(Area a);
  void Landscape(Area a);
  void Card(Area a);
  void Ring(Area a);
  void Outline(Area a);
  void Disc(Area a);
  void Capsule(Area a);
  void Burst(Area a);
  void Blade(Area a);
  void Brick(Area a);
  void Checker(Area a);
  void Gradient(Area a);
  void Picture(Area a);

  Canvas& canvas_;
  const Palette& palette_;
  float border_;
};

}  // namespace art
