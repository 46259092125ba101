#pragma once
// Turns the art list into files: expands the catalogue rules, then writes the
// pictures (unlabelled SVG, or labelled PNG for developers) and one WAV per
// sound entry below a folder.
#include <filesystem>
#include <optional>
#include <vector>

#include "ArtEntry.h"

namespace art {

// Unlabelled vector pictures for the game, or PNGs with each picture's label
// printed on it, for a developer who wants to see which path shows where.
enum class ArtFormat { Svg, LabelledPng };

struct ArtCounts {
  int pictures = 0;  // picture files, walk frames included
  int sounds = 0;
  int total() const { return pictures + sounds; }
};

class ArtGenerator {
 public:
  // The list with every `each=` line replaced by its entries. A path given on
  // its own line wins over the same path made by a rule. A rule without a
  // catalogue file is an ArtError naming the line and the file looked for.
  static std::vector<ArtEntry> Expand(const std::vector<ArtEntry>& list, const std::filesystem::path& catalogue);

  // Writes every entry below out (folders made as needed, files replaced).
  static ArtCounts Write(const std::vector<ArtEntry>& entries, const std::filesystem::path& out,
                         ArtFormat format = ArtFormat::Svg);
};

}  // namespace art
