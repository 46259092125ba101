#include "combat/FreeSpot.h"

#include <cmath>
#include <vector>

#include "combat/CombatLayers.h"
#include "engine/Random.h"
#include "physics/Collider.h"
#include "physics/Physics2D.h"

namespace FreeSpot {
namespace {

// The way is probed with small circles this far apart: closer than any wall is thick.
constexpr float kProbeStep = 0.5f;
constexpr float kProbeRadius = 0.3f;

bool Blocked(engine::Vector2 at, float radius) {
  // Only the queries of a join or a catch-up run this; a frame of fighting never does.
  static std::vector<engine::Collider*> found;
  engine::Physics2D::OverlapCircle(at, radius, found, 1u << CombatLayers::kDefault);
  for (const engine::Collider* c : found)
    if (!c->isTrigger) return true;
  return false;
}

float Sign() { return engine::Random::Value() < 0.5f ? 1.0f : -1.0f; }

}  // namespace

bool Reachable(engine::Vector2 from, engine::Vector2 at) {
  if (Blocked(at, kBodyRadius)) return false;
  const float length = engine::Vector2::Distance(from, at);
  const int probes = static_cast<int>(std::ceil(length / kProbeStep));
  for (int i = 1; i < probes; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(probes);
    if (Blocked(from + (at - from) * t, kProbeRadius)) return false;
  }
  return true;
}

engine::Vector3 RandomOffset(engine::Vector3 centre, float lo, float hi, int tries) {
  for (int i = 0; i < tries; ++i) {
    const float a = engine::Random::Range(lo, hi), b = engine::Random::Range(lo, hi);
    const engine::Vector3 offset{Sign() * a, Sign() * b, 0};
    if (Reachable(centre.xy(), (centre + offset).xy())) return offset;
  }
  return {};
}

}  // namespace FreeSpot
