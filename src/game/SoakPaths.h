#pragma once
// The soak player's way through a level: a grid of half-unit cells over the
// level's solid scenery (walls, counters, school objects), each box grown by
// the player's half width, and a breadth-first search over it from the player
// to its goal. It names where to head next: the goal itself when the straight
// way there is free, else the farthest point of the way round that can be
// walked to in a straight line. Made once per level, again when its scenery
// changes (a school object broken).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "physics/Bounds.h"

class SoakPaths {
 public:
  static constexpr float kCell = 0.5f;

  SoakPaths() = default;
  SoakPaths(const std::vector<engine::Bounds>& solids, float clearance);

  // Where to head from `from` on the way to `to`; none when no way leads there
  // (the goal walled in). A goal inside scenery (a desk, a counter) is reached
  // at the nearest free cell beside it.
  std::optional<engine::Vector2> Toward(engine::Vector2 from, engine::Vector2 to) const;
  // Whether the player's middle may stand at p; outside the grid counts as free.
  bool Free(engine::Vector2 p) const;

 private:
  struct Cell {
    int x = 0, y = 0;
    bool operator==(const Cell&) const = default;
  };
  Cell CellOf(engine::Vector2 p) const;
  engine::Vector2 Middle(Cell c) const;
  bool Inside(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  bool Open(Cell c) const { return !Inside(c) || !blocked_[Index(c)]; }
  size_t Index(Cell c) const { return static_cast<size_t>(c.y) * static_cast<size_t>(width_) + static_cast<size_t>(c.x); }
  // The free cell nearest to c (c itself when free), searched a few cells round.
  std::optional<Cell> NearestOpen(Cell c) const;
  bool Straight(engine::Vector2 a, engine::Vector2 b) const;
  // The cells from start to goal, both included; empty when none leads there.
  std::vector<Cell> Way(Cell start, Cell goal) const;

  engine::Vector2 origin_;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> blocked_;
  mutable std::vector<int> cameFrom_;  // the search's record, kept between searches
};
