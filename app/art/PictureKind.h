#pragma once
// The kinds of placeholder picture: each has its own pixel size, shape and
// label placement, so that a glance tells an item icon from a button.
#include <string_view>
#include <vector>

namespace art {

enum class Shape {
  Circle,     // item icons
  RoundRect,  // buttons, tabs, panels
  Dog,        // character bodies
  Star,       // rarity badges
  Diamond,    // card-game symbols
  Chest,      // loot containers
  Landscape,  // level pictures
  Card,       // buff cards and card previews
  Ring,       // joystick bases
  Outline,    // highlight frames around entries
  Disc,       // joystick knobs
  Capsule,    // bars, bullets
  Burst,      // muzzle flashes and hits
  Blade,      // flying swords
  Brick,      // wall tiles (tileable)
  Checker,    // floor tiles (tileable)
  Gradient,   // full-screen backgrounds
  Picture,    // story frames and hint pictures
};

// Where the label goes: over the middle of the shape, small in the top-left
// corner (so a caption drawn by the UI stays readable), or in a band below.
enum class LabelPlace { Centre, Corner, Below };

struct PictureKind {
  std::string_view name;
  int width;
  int height;
  Shape shape;
  LabelPlace label;

  // The kind called name, or nullptr.
  static const PictureKind* Find(std::string_view name);
  static const std::vector<PictureKind>& All();
};

}  // namespace art
