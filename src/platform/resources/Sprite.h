#pragma once
// A picture loaded by path. Shared by every image that shows it; the resource
// cache hands out the same record for the same path.
#include <memory>
#include <string>

namespace engine {

// How far in from each edge the corners of a nine-slice picture reach, in the
// picture's own units; all zero for a picture that only stretches.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
  bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::string path;  // the resource path asked for, e.g. "物品Icon/101"
  std::string file;  // the PNG or SVG on disk
  int width = 0;     // pixels of a PNG; the natural size of an SVG
  int height = 0;
  // An SVG is drawn at the pixel size it is shown at; a PNG is scaled.
  bool vector = false;
  SpriteBorder border;
  // Set by the renderer when it first draws the sprite (it owns the texture and
  // its deleter); empty headless.
  mutable std::shared_ptr<void> texture;
};

}  // namespace engine
