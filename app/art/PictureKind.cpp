/*
 * Holds the table that maps a kind's name to its default size, shape and label place, and searches
 * it by name. Find walks the same list that All returns, so a row added there is found without
 * further code.
 */
#include "PictureKind.h"

namespace art {

const std::vector<PictureKind>& PictureKind::All() {
  // Built on the first call and kept until the program ends, so pointers from Find stay valid;
  // concurrent first calls build it once.
  static const std::vector<PictureKind> kinds = {
      {"icon", 128, 128, Shape::Circle, LabelPlace::Centre},
      {"skin", 256, 256, Shape::Dog, LabelPlace::Below},
      {"badge", 96, 96, Shape::Star, LabelPlace::Centre},
      {"symbol", 128, 128, Shape::Diamond, LabelPlace::Centre},
      {"box", 192, 144, Shape::Chest, LabelPlace::Centre},
      {"map", 384, 216, Shape::Landscape, LabelPlace::Centre},
      {"card", 240, 320, Shape::Card, LabelPlace::Centre},
      {"preview", 300, 400, Shape::Card, LabelPlace::Centre},
      {"button", 320, 96, Shape::RoundRect, LabelPlace::Corner},
      {"tab", 256, 80, Shape::RoundRect, LabelPlace::Corner},
      {"panel", 960, 600, Shape::RoundRect, LabelPlace::Corner},
      {"background", 960, 540, Shape::Gradient, LabelPlace::Corner},
      {"picture", 640, 360, Shape::Picture, LabelPlace::Centre},
      {"frame", 160, 160, Shape::Outline, LabelPlace::Corner},
      {"joystick", 256, 256, Shape::Ring, LabelPlace::Centre},
      {"knob", 128, 128, Shape::Disc, LabelPlace::Centre},
      {"bar", 256, 32, Shape::Capsule, LabelPlace::Centre},
      {"bullet", 64, 24, Shape::Capsule, LabelPlace::Centre},
      {"flash", 96, 96, Shape::Burst, LabelPlace::Centre},
      {"blade", 64, 192, Shape::Blade, LabelPlace::Centre},
      {"wall", 128, 128, Shape::Brick, LabelPlace::Centre},
      {"floor", 128, 128, Shape::Checker, LabelPlace::Centre},
  };
  return kinds;
}

const PictureKind* PictureKind::Find(std::string_view name) {
  // The match is exact and case-sensitive, and the first row wins: "Icon" finds nothing.
  for (const PictureKind& kind : All())
    if (kind.name == name) return &kind;
  return nullptr;
}

}  // namespace art
