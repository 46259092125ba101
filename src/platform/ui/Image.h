#pragma once
// A picture on the UI: which sprite, tinted by which colour, how much of it is
// filled (bars, cooldown rings). Only data; the canvas pass turns it into a
// quad. Without a sprite it shows nothing (a missing picture leaves an empty
// place), unless it is a colour rectangle: a background, the fade to black.
#include <memory>

#include "render/DrawList.h"
#include "resources/Sprite.h"
#include "ui/Graphic.h"

namespace engine::ui {

enum class ImageType : uint8_t { Simple, Sliced };

class Image : public Graphic {
 public:
  std::shared_ptr<const Sprite> sprite;
  bool colorRect = false;  // without a sprite, draw a rectangle of the colour
  bool preserveAspect = false;  // fit the sprite inside the rectangle, aspect kept
  // Simple stretches the picture over the rectangle; Sliced keeps the corners
  // of the sprite's border (an SVG's data-slice) at their own size and
  // stretches its edges and middle. A sprite with a border is drawn sliced
  // unless the image keeps its aspect (a Sliced image still is) or fills, so
  // frames and buttons slice without a word in their layouts.
  ImageType type = ImageType::Simple;
  // A button's look over the colour: stateTint multiplies it (pressed is
  // darker), glow lightens the picture (hovered); the colour itself is kept.
  Color stateTint = Color::White();
  float glow = 0;
  // None draws the whole picture; the others draw fillAmount of it.
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;  // as DrawQuad::fillOrigin
  bool fillClockwise = true;

  bool DrawsSliced() const;
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0 ... 1; a NaN reads as 0.
  void SetFillAmount(float amount);
  // Makes the rectangle the sprite's pixel size; without a sprite nothing changes.
  void SetNativeSize();

  // The rectangle's size in canvas units, kept by the RectTransform:
  //   image.size = {64, 32};  const Vector2 s = image.size;
  class Size {
   public:
    explicit Size(Image& owner) : owner_(owner) {}
    Size& operator=(Vector2 v) {
      owner_.SetSize(v);
      return *this;
    }
    operator Vector2() const { return owner_.GetSize(); }
    bool operator==(Vector2 v) const { return Vector2(*this) == v; }

   private:
    Image& owner_;
  };
  Size size{*this};
  Vector2 GetSize();
  void SetSize(Vector2 size);

  void Describe(NodeParts& parts, bool present) override { Claim(parts.image, this, present); }

 private:
  float fillAmount_ = 1;
};

}  // namespace engine::ui
