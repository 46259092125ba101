#include "physics/CellGrid.h"

namespace engine {

void CellGrid::Clear() {
  items_.clear();
  ranges_.clear();
  wide_.clear();
  entries_.clear();
}

void CellGrid::Add(const Item& item) {
  const auto index = static_cast<uint32_t>(items_.size());
  items_.push_back(item);
  const Range r = RangeOf(item.box);
  ranges_.push_back(r);
  if (r.Count() == 0) {
    wide_.push_back(index);
    return;
  }
  for (int32_t y = r.lo.y; y <= r.hi.y; ++y)
    for (int32_t x = r.lo.x; x <= r.hi.x; ++x) entries_.push_back({{x, y}, r.lo, index, item.layerBit});
}

// A counting sort of the entries by bucket, with about two buckets per entry.
void CellGrid::Build() {
  size_t buckets = 64;
  while (buckets < 2 * entries_.size()) buckets *= 2;
  bucketMask_ = buckets - 1;
  starts_.assign(buckets + 1, 0);
  for (const Entry& e : entries_) ++starts_[BucketOf(e.cell) + 1];
  for (size_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  sorted_.resize(entries_.size());
  // starts_[b] serves as bucket b's fill cursor, which leaves it at the next
  // bucket's start; one shift puts every start back.
  for (const Entry& e : entries_) sorted_[starts_[BucketOf(e.cell)]++] = e;
  for (size_t b = buckets; b > 0; --b) starts_[b] = starts_[b - 1];
  starts_[0] = 0;
}

}  // namespace engine
