#pragma once
// Scenes and effects: level pictures as small landscapes (384 x 216), screen
// backgrounds as calm washes (960 x 540), story and hint pictures (640 x 360),
// and the world's bullets, flames, bursts and flying sword.
#include <string_view>

#include "Pen.h"

namespace art {

class SceneArt {
 public:
  static void Map(Pen& pen, std::string_view path);
  static void Background(Pen& pen, std::string_view path);
  static void Picture(Pen& pen, std::string_view path);
  static void Bullet(Pen& pen, std::string_view path);
  static void Flash(Pen& pen, std::string_view path);
  static void Blade(Pen& pen);

 private:
  static void Hills(Pen& pen, Colour far, Colour near, float w, float h);
  static void Burst(Pen& pen, float cx, float cy, float r, int points, Colour colour);
  static void Dog(Pen& pen, float x, float y, float scale);
};

}  // namespace art
