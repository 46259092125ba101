#pragma once
// The placeholder list: one line per picture or sound the game names.
//
//   KIND PATH [label=TEXT] [size=WxH] [recipe=NAME] [each=RULE]
//
// Blank lines and lines starting with # are skipped; a value may be quoted
// ("label=\"两 行\""). assets/art/README.md describes the kinds and rules.
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "ArtEntry.h"

namespace art {

class ArtList {
 public:
  // Every entry of the file in order; the first bad line is an ArtError naming the file and line.
  static std::vector<ArtEntry> Read(const std::filesystem::path& file);
  static std::vector<ArtEntry> Parse(std::istream& in, const std::string& fileName);
};

}  // namespace art
