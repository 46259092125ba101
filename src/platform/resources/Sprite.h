#pragma once
// A picture loaded by path. Shared by every image that shows it; the resource
// cache hands out the same record for the same path.
#include <memory>
#include <string>

namespace engine {

struct Sprite {
  std::string path;  // the resource path asked for, e.g. "物品Icon/101"
  std::string file;  // the PNG on disk
  int width = 0;     // pixels
  int height = 0;
  // Set by the renderer when it first draws the sprite (it owns the texture and
  // its deleter); empty headless.
  mutable std::shared_ptr<void> texture;
};

}  // namespace engine
