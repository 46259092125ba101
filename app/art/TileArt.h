#pragma once
// Floor and wall textures that repeat without seams: a flat ground with
// marks scattered by the hash of the path, each mark that crosses an edge
// drawn again on the opposite side, so left meets right and top meets bottom.
#include <string_view>

#include "Pen.h"

namespace art {

class TileArt {
 public:
  static void Floor(Svg& svg, std::string_view path);
  static void Wall(Svg& svg, std::string_view path);

 private:
  static void Grass(Svg& svg, std::string_view path);
  static void Snow(Svg& svg, std::string_view path);
  static void Sand(Svg& svg, std::string_view path);
  static void Stone(Svg& svg, std::string_view path, Colour ground, bool jade);
  static void Planks(Svg& svg, std::string_view path, bool calm);
  static void Bricks(Svg& svg, Colour brick, Colour mortar, int rows, int columns);
  static void Plaster(Svg& svg, std::string_view path);
};

}  // namespace art
