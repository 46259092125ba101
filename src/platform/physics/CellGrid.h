#pragma once
// The broad phase: a uniform grid of square cells that says which colliders'
// boxes overlap. Each box is filed under every cell it covers (cells are hashed
// into buckets), and a pair is reported once, from the cell that holds the
// lower-left corner of the two boxes' overlap. Layer masks are compared before
// any geometry, so a crowd whose layers ignore each other costs little. A box that would cover very
// many cells is kept aside and compared with every other box instead. Filling
// the grid reuses its buffers, so it allocates nothing once it has held its
// largest load.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "physics/Bounds.h"

namespace engine {

class Collider;

class CellGrid {
 public:
  struct Item {
    Bounds box;
    Collider* collider;
    uint32_t layerBit;  // 1 << the collider's layer
    uint32_t meets;     // the layers it may touch
  };

  void Clear();
  void Add(const Item& item);
  // Files the added items; call before the queries.
  void Build();

  const std::vector<Item>& items() const { return items_; }

  // f(item) once for every item on a layer in mask whose box overlaps box.
  template <class F>
  void ForEachOverlapping(const Bounds& box, uint32_t mask, F&& f) const;
  // f(a, b) once for every pair of items whose layers meet and whose boxes overlap.
  template <class F>
  void ForEachPair(F&& f) const;

 private:
  struct Cell {
    int32_t x, y;
    bool operator==(const Cell&) const = default;
  };
  struct Range {
    Cell lo, hi;
    // Cells covered, or 0 when more than kMaxCells.
    size_t Count() const {
      const auto w = static_cast<size_t>(hi.x - lo.x) + 1, h = static_cast<size_t>(hi.y - lo.y) + 1;
      return w > kMaxCells || h > kMaxCells || w * h > kMaxCells ? 0 : w * h;
    }
  };
  struct Entry {
    Cell cell;
    Cell lo;            // the item's lowest cell
    uint32_t item;
    uint32_t layerBit;  // the item's, at hand while scanning a bucket
  };

  // Side of a cell in world units: a bullet covers one cell or a few, a fighter a few.
  static constexpr float kCellSize = 2.0f;
  // More cells than this and an item is compared with everything instead.
  static constexpr size_t kMaxCells = 256;

  static Cell CellOf(Vector2 p) { return {CellIndex(p.x), CellIndex(p.y)}; }
  static int32_t CellIndex(float v) {
    // Cells further out than this are merged with the outermost; keeps the
    // arithmetic in range for any coordinate, NaN included.
    constexpr float kLimit = 1 << 20;
    float c = v * (1 / kCellSize);
    if (!(c >= -kLimit)) c = -kLimit;
    if (c > kLimit) c = kLimit;
    const auto i = static_cast<int32_t>(c);  // toward zero; floor is one less below zero
    return c < static_cast<float>(i) ? i - 1 : i;
  }
  static Range RangeOf(const Bounds& box) { return {CellOf(box.lo), CellOf(box.hi)}; }
  // The cell holding the corner of two overlapping boxes' overlap, from their
  // lowest cells (cells grow with coordinates).
  static Cell CornerCell(Cell a, Cell b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
  size_t BucketOf(Cell c) const {
    const uint32_t h = static_cast<uint32_t>(c.x) * 73856093u ^ static_cast<uint32_t>(c.y) * 19349663u;
    return h & bucketMask_;
  }
  // The entries filed under c's bucket (which may hold other cells too).
  std::span<const Entry> Bucket(Cell c) const {
    const size_t b = BucketOf(c);
    return {sorted_.data() + starts_[b], sorted_.data() + starts_[b + 1]};
  }

  std::vector<Item> items_;
  std::vector<Range> ranges_;   // the cells each item covers
  std::vector<uint32_t> wide_;  // items kept out of the cells
  std::vector<Entry> entries_;  // in filing order
  std::vector<Entry> sorted_;   // by bucket
  std::vector<uint32_t> starts_;
  size_t bucketMask_ = 0;
};

template <class F>
void CellGrid::ForEachOverlapping(const Bounds& box, uint32_t mask, F&& f) const {
  const Range r = RangeOf(box);
  if (r.Count() == 0) {
    for (const Item& item : items_)
      if ((mask & item.layerBit) != 0 && box.Overlaps(item.box)) f(item);
    return;
  }
  for (int32_t y = r.lo.y; y <= r.hi.y; ++y)
    for (int32_t x = r.lo.x; x <= r.hi.x; ++x) {
      const Cell cell{x, y};
      for (const Entry& e : Bucket(cell)) {
        if ((mask & e.layerBit) == 0 || !(e.cell == cell)) continue;
        const Item& item = items_[e.item];
        if (CornerCell(r.lo, e.lo) == cell && box.Overlaps(item.box)) f(item);
      }
    }
  for (uint32_t w : wide_)
    if ((mask & items_[w].layerBit) != 0 && box.Overlaps(items_[w].box)) f(items_[w]);
}

template <class F>
void CellGrid::ForEachPair(F&& f) const {
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const Item& a = items_[i];
    const Range& r = ranges_[i];
    if (r.Count() == 0) continue;
    for (int32_t y = r.lo.y; y <= r.hi.y; ++y)
      for (int32_t x = r.lo.x; x <= r.hi.x; ++x) {
        const Cell cell{x, y};
        for (const Entry& e : Bucket(cell)) {
          if ((a.meets & e.layerBit) == 0 || e.item <= i || !(e.cell == cell)) continue;
          const Item& b = items_[e.item];
          if (CornerCell(r.lo, e.lo) == cell && a.box.Overlaps(b.box)) f(a, b);
        }
      }
  }
  // A wide item meets every filed item here, and every wide item after it.
  for (size_t k = 0; k < wide_.size(); ++k) {
    const Item& a = items_[wide_[k]];
    for (uint32_t j = 0; j < items_.size(); ++j) {
      const Item& b = items_[j];
      const bool filed = ranges_[j].Count() != 0;
      if ((a.meets & b.layerBit) != 0 && (filed || j > wide_[k]) && a.box.Overlaps(b.box)) f(a, b);
    }
  }
}

}  // namespace engine
