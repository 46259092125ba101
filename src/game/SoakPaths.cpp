#include "game/SoakPaths.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

using engine::Vector2;

// Free cells round the grid, so that a way may pass outside the outermost scenery.
constexpr int kMargin = 2;
// How far (cells) a goal inside scenery looks for a free cell beside it.
constexpr int kBeside = 6;
// How many cells of the way are looked along for the farthest one in straight sight.
constexpr size_t kLookAhead = 40;

}  // namespace

SoakPaths::SoakPaths(const std::vector<engine::Bounds>& solids, float clearance) {
  if (solids.empty()) return;
  Vector2 lo = solids.front().lo, hi = solids.front().hi;
  for (const engine::Bounds& b : solids) {
    lo = {std::min(lo.x, b.lo.x), std::min(lo.y, b.lo.y)};
    hi = {std::max(hi.x, b.hi.x), std::max(hi.y, b.hi.y)};
  }
  origin_ = {lo.x - clearance - kMargin * kCell, lo.y - clearance - kMargin * kCell};
  width_ = static_cast<int>(std::ceil((hi.x - lo.x + 2 * clearance) / kCell)) + 2 * kMargin;
  height_ = static_cast<int>(std::ceil((hi.y - lo.y + 2 * clearance) / kCell)) + 2 * kMargin;
  blocked_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  // A cell is blocked when its middle lies in a grown box: the player's middle may not stand there.
  for (const engine::Bounds& b : solids) {
    const Cell from = CellOf({b.lo.x - clearance, b.lo.y - clearance});
    const Cell to = CellOf({b.hi.x + clearance, b.hi.y + clearance});
    for (int y = std::max(from.y, 0); y <= std::min(to.y, height_ - 1); ++y)
      for (int x = std::max(from.x, 0); x <= std::min(to.x, width_ - 1); ++x) {
        const Vector2 m = Middle({x, y});
        if (m.x > b.lo.x - clearance && m.x < b.hi.x + clearance && m.y > b.lo.y - clearance &&
            m.y < b.hi.y + clearance)
          blocked_[Index({x, y})] = 1;
      }
  }
}

SoakPaths::Cell SoakPaths::CellOf(Vector2 p) const {
  return {static_cast<int>(std::floor((p.x - origin_.x) / kCell)), static_cast<int>(std::floor((p.y - origin_.y) / kCell))};
}

Vector2 SoakPaths::Middle(Cell c) const { return {origin_.x + (c.x + 0.5f) * kCell, origin_.y + (c.y + 0.5f) * kCell}; }

bool SoakPaths::Free(Vector2 p) const { return Open(CellOf(p)); }

std::optional<SoakPaths::Cell> SoakPaths::NearestOpen(Cell c) const {
  if (Open(c)) return c;
  std::optional<Cell> best;
  int bestDistance = 0;
  for (int dy = -kBeside; dy <= kBeside; ++dy)
    for (int dx = -kBeside; dx <= kBeside; ++dx) {
      const Cell n{c.x + dx, c.y + dy};
      const int d = dx * dx + dy * dy;
      if (Inside(n) && Open(n) && (!best || d < bestDistance)) best = n, bestDistance = d;
    }
  return best;
}

bool SoakPaths::Straight(Vector2 a, Vector2 b) const {
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell / 2))));
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    if (!Free({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t})) return false;
  }
  return true;
}

std::vector<SoakPaths::Cell> SoakPaths::Way(Cell start, Cell goal) const {
  std::vector<int>& cameFrom = cameFrom_;
  cameFrom.assign(blocked_.size(), -1);
  std::deque<Cell> open{start};
  cameFrom[Index(start)] = static_cast<int>(Index(start));
  constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  while (!open.empty() && !(open.front() == goal)) {
    const Cell c = open.front();
    open.pop_front();
    for (const Cell& s : kSteps) {
      const Cell n{c.x + s.x, c.y + s.y};
      // A diagonal step does not cut the corner of a blocked cell.
      if (!Inside(n) || !Open(n) || cameFrom[Index(n)] >= 0 || !Open({c.x + s.x, c.y}) || !Open({c.x, c.y + s.y}))
        continue;
      cameFrom[Index(n)] = static_cast<int>(Index(c));
      open.push_back(n);
    }
  }
  if (open.empty()) return {};
  std::vector<Cell> way{goal};
  for (size_t i = Index(goal); i != Index(start);) {
    i = static_cast<size_t>(cameFrom[i]);
    way.push_back({static_cast<int>(i % static_cast<size_t>(width_)), static_cast<int>(i / static_cast<size_t>(width_))});
  }
  std::reverse(way.begin(), way.end());
  return way;
}

std::optional<Vector2> SoakPaths::Toward(Vector2 from, Vector2 to) const {
  if (Straight(from, to) || width_ == 0) return to;
  auto clamp = [this](Cell c) { return Cell{std::clamp(c.x, 0, width_ - 1), std::clamp(c.y, 0, height_ - 1)}; };
  const std::optional<Cell> start = NearestOpen(clamp(CellOf(from)));
  const std::optional<Cell> goal = NearestOpen(clamp(CellOf(to)));
  if (!start || !goal) return std::nullopt;
  const std::vector<Cell> way = Way(*start, *goal);
  if (way.empty()) return std::nullopt;
  // Pressed into scenery (its middle in a blocked cell): out to the free cell first.
  if (!Free(from)) return Middle(way.front());
  const bool goalFree = Free(to);
  for (size_t i = std::min(way.size(), kLookAhead); i-- > 1;) {
    const Vector2 m = i + 1 == way.size() && goalFree ? to : Middle(way[i]);
    if (Straight(from, m)) return m;
  }
  return way.size() > 1 ? Middle(way[1]) : Middle(way.front());
}
