/*
 * Tests points against a rectangle, edges included, and looks up extra map settings, keeping an
 * absent name distinct from a stored 0.
 */
#include "combat/level_map/LevelMap.h"

bool MapRect::Contains(engine::Vector2 p) const {
  const engine::Vector2 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

std::optional<double> LevelMap::Value(std::string_view name) const {
  const auto it = values.find(name);
  if (it == values.end()) return std::nullopt;
  return it->second;
}
