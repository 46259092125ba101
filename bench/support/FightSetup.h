#pragma once
// What the fight benchmarks share: enemy points on rings around the level's
// start, so that every fighter is in the fight, and a count of the shots in
// flight.
#include <vector>

#include "combat/Bullet.h"
#include "combat/Level.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace bench {

// count points, ring i % rings at scale * (3 + ring) units, on a golden-angle spiral.
inline void PlaceEnemyRings(Level& level, int count, int rings, float scale) {
  const engine::Vector3 centre = level.originalPointers.empty() ? engine::Vector3{} : level.originalPointers[0]->position();
  level.originalPointers.resize(level.originalPointers.empty() ? 0 : 1);
  level.emptyEnemyPoints.clear();
  for (int i = 0; i < count; ++i) {
    const float radius = scale * (3.0f + static_cast<float>(i % rings));
    const engine::Vector2 at = centre.xy() + engine::Rotate({radius, 0}, 137.5f * static_cast<float>(i));
    engine::GameObject* point = engine::GameObject::Create("BenchPoint", &level.enemyPointsParent->gameObject());
    point->transform().SetPosition(at);
    level.emptyEnemyPoints.push_back(&point->transform());
  }
  level.enemyInsNum = count;
}

inline int InFlight(const std::vector<engine::Ref<Bullet>>& shots) {
  int n = 0;
  for (const engine::Ref<Bullet>& b : shots) n += b && b->gameObject().activeSelf() ? 1 : 0;
  return n;
}

}  // namespace bench
