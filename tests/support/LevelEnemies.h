#pragma once
// An enemy of a running level standing where a test wants it, made the way the
// level makes its own (its spawn at a free point).
#include "engine/Math.h"

class Enemy;
class Level;

namespace LevelEnemies {

// Null when the level made none there.
Enemy* SpawnAt(Level& level, engine::Vector2 at);

}  // namespace LevelEnemies
