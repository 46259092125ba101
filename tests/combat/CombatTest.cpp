/*
 * Boots the main scene for each test, swaps in a battle screen that only records requests, and
 * builds levels by hand from plain objects. SetUp must run first, because the levels rely on what
 * the booted scene provides. MakeLevel then stores the level that the player and enemy helpers
 * work on, so they need it to have been called.
 */
#include "combat/CombatTest.h"

#include <string>

#include "combat/ObjectPool.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "physics/BoxCollider2D.h"
#include "support/LevelEnemies.h"
#include "ui/Joystick.h"

void CombatTest::SetUp() {
  MainSceneTest::SetUp();
  Boot();
  screenToken_ = BattleScreen::Registry::Register(screen_);
  // Only the record of the open panel is set; the panel itself is not opened.
  if (PanelManager::instance) PanelManager::instance->nowOpenPanel = PanelType::ControllerPanel;
  Frames(1);
}

void CombatTest::TearDown() {
  // The screen is unregistered before the scene is torn down, and the level pointer is dropped
  // because its object goes with the scene.
  screenToken_.Reset();
  level_ = nullptr;
  MainSceneTest::TearDown();
}

namespace {
// An empty list still gives a parent, just without children, so the level's point fields are never
// null.
engine::Transform* Points(engine::GameObject* root, const char* name, const std::vector<engine::Vector2>& at) {
  engine::GameObject* parent = engine::GameObject::Create(name, root);
  for (size_t i = 0; i < at.size(); ++i)
    engine::GameObject::Create("P" + std::to_string(i), parent)->transform().SetPosition(at[i]);
  return &parent->transform();
}
}  // namespace

Dark_Level* CombatTest::MakeLevel(const LevelPlan& plan, bool init) {
  engine::GameObject* root = engine::GameObject::Create("TestLevel");
  auto* level = root->AddComponent<Dark_Level>();
  level->thisMapType = plan.type;
  level->thisVersion = plan.version;
  level->enemyInsNum = plan.enemyInsNum;
  level->enemyPointsParent = Points(root, "EnemyPoints", plan.enemyPoints);
  level->boxPointsParent = Points(root, "BoxPoints", plan.boxPoints);
  level->originalPointsParent = Points(root, "OriginalPoints", plan.startPoints);
  level->enemyInsT = &engine::GameObject::Create("EnemyInsT", root)->transform();
  level->boxInsT = &engine::GameObject::Create("BoxInsT", root)->transform();
  level->propInsT = &engine::GameObject::Create("PropInsT", root)->transform();
  level_ = level;
  // The fields above are filled in before this first frame, so the level's start-up code finds
  // them set.
  Frames(1);
  if (init) {
    level->InitLevel();
    Frames(1);
  }
  return level;
}

Enemy& CombatTest::SpawnEnemyAt(engine::Vector2 at) {
  Enemy* made = LevelEnemies::SpawnAt(*level_, at);
  Frames(1);
  return *made;
}

engine::GameObject* CombatTest::AddWall(engine::Vector2 center, engine::Vector2 size) {
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->tag = "Wall";
  wall->transform().SetPosition(center);
  auto* box = wall->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->isStatic = true;
  return wall;
}

engine::ui::Joystick& CombatTest::MakeStick() {
  return *engine::GameObject::Create("Stick")->AddComponent<engine::ui::Joystick>();
}

// Hidden objects are included in the search, since queued ones are inactive and would otherwise be
// left out of the count.
size_t CombatTest::PooledObjects() {
  std::vector<PoolObjBase*> all;
  for (size_t s = 0; s < world().sceneCount(); ++s)
    for (size_t r = 0; r < world().sceneAt(s).rootCount(); ++r)
      world().sceneAt(s).GetRoot(r)->GetComponentsInChildren<PoolObjBase>(all, true);
  return all.size();
}
