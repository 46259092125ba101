#include "support/LevelEnemies.h"

#include "combat/Enemy.h"
#include "combat/Level.h"
#include "engine/GameObject.h"

namespace LevelEnemies {

Enemy* SpawnAt(Level& level, engine::Vector2 at) {
  engine::GameObject* point = engine::GameObject::Create("Extra", &level.enemyPointsParent->gameObject());
  point->transform().SetPosition(at);
  level.emptyEnemyPoints = {&point->transform()};
  level.InsEnemy();
  for (size_t i = 0; i < level.enemyInsT->childCount(); ++i)
    if (auto* e = level.enemyInsT->GetChild(i)->gameObject().GetComponent<Enemy>(); e && e->insPointT == &point->transform())
      return e;
  return nullptr;
}

}  // namespace LevelEnemies
