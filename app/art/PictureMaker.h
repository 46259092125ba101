#pragma once
// Draws the placeholder picture of one list entry: its kind's shape in the
// colours of its path, and its label printed legibly.
#include "ArtEntry.h"
#include "Canvas.h"
#include "LabelFont.h"

namespace art {

class PictureMaker {
 public:
  explicit PictureMaker(LabelFont& font) : font_(font) {}
  // The picture; a label the font cannot print whole is an ArtError naming the entry.
  Canvas Draw(const ArtEntry& entry);

 private:
  void CheckLabel(const ArtEntry& entry);

  LabelFont& font_;
};

}  // namespace art
