#pragma once
// The unlabelled vector picture of a list entry: the drawing its kind and
// name call for, written as SVG at the entry's natural size. A character
// body also gets its walk frames ("P_走1" to "P_走4").
#include <string>
#include <vector>

#include "ArtEntry.h"

namespace art {

struct SvgFile {
  std::string path;  // resource path, without extension
  std::string text;
};

class SvgArt {
 public:
  // The files of entry; an unknown kind is an ArtError naming the entry.
  static std::vector<SvgFile> Draw(const ArtEntry& entry);
  // The resource path of walk frame step (1 to 4) of a character body.
  static std::string WalkFrame(const std::string& path, int step);

 private:
  static void Paint(class Svg& svg, const ArtEntry& entry);
  static void Icon(class Pen& pen, const std::string& path);
};

}  // namespace art
