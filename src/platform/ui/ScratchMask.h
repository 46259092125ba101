#pragma once
// The cover of a scratch card as a grid of cells, each covered or erased: what
// the scratch surface erases and the renderer turns into the cover's alpha.
// Row 0 is the top row, as in a picture. The erased share is counted as cells
// flip, so reading it costs nothing, and the cells changed since the renderer
// last looked are kept as one rectangle, so it uploads only those.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

class ScratchMask {
 public:
  static constexpr uint8_t kCovered = 255;
  static constexpr uint8_t kErased = 0;

  // A rectangle of cells, x0 <= x < x1, y0 <= y < y1; empty when x0 >= x1.
  struct Region {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
  };

  // Every cell covered again; sides below 1 become 1.
  void Reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  bool covered(int x, int y) const { return cells_[Index(x, y)] == kCovered; }
  // One byte per cell, row after row: kCovered or kErased, usable as alpha.
  const uint8_t* cells() const { return cells_.data(); }

  // Erases every cell whose centre lies within radius of the segment a-b, in
  // cell units (x right, y down). A segment of length 0 is a dab.
  void EraseSegment(Vector2 a, Vector2 b, float radius);
  // Erases what is left.
  void Fill();
  // The erased share of the cells, 0 ... 1.
  float progress() const { return total_ ? static_cast<float>(erased_) / static_cast<float>(total_) : 0; }
  int erasedCells() const { return erased_; }

  // The cells changed since the last call (or since Reset: the whole mask),
  // then forgets them.
  Region TakeChanged();
  const Region& changed() const { return changed_; }

  // Set by the renderer that draws the cover (it owns the texture); empty headless.
  mutable std::shared_ptr<void> texture;

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  void EraseRow(int y, int x0, int x1);
  void Touch(int x0, int y, int x1);

  int width_ = 0, height_ = 0;
  int total_ = 0, erased_ = 0;
  std::vector<uint8_t> cells_;
  Region changed_;
};

}  // namespace engine::ui
