// The level controllers given to the level maps, bound to the scene objects
// the map loader made: a DarkZone map gets a Dark_Level and each of its
// extraction points a LeaveTarget with its own progress display; the
// ChickenZone map a Chicken_Level with the map's winning score; a rogue wave a
// Rouge_Level with its extraction points and escort points (RougePrefabs.cpp); a
// classroom a School_Level with its school objects, shop and exit
// (SchoolPrefabs.cpp); a flying-sword map a Cultivate_Level with its rounds,
// monsters and portals.
#include <string>

#include "combat/CombatLayers.h"
#include "combat/Bullet.h"
#include "combat/Chicken_Level.h"
#include "combat/CombatPrefabs.h"
#include "combat/Cultivate_Level.h"
#include "combat/Dark_Level.h"
#include "combat/FillBar.h"
#include "combat/LeaveTarget.h"
#include "combat/LeaveTargetDef.h"
#include "combat/PrefabParts.h"
#include "combat/Rouge_Level.h"
#include "combat/SchoolDestrory.h"
#include "combat/School_Level.h"
#include "combat/level_map/LevelControllerRegistry.h"
#include "core/Balance.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/TextRenderer.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

constexpr LeaveTargetDef kLeaveTarget{};

engine::Transform* Part(engine::GameObject* root, std::string_view name) {
  engine::GameObject* g = root->Find(name);
  return g ? &g->transform() : nullptr;
}

void BindLeavePoint(engine::GameObject* point) {
  point->layer = CombatLayers::kPickup;
  engine::GameObject* progress = point->Find(level_scene::kProgress);
  if (!progress) progress = Child(std::string(level_scene::kProgress), point);
  engine::GameObject* display = Child("Display", progress);
  auto* target = point->AddComponent<LeaveTarget>();
  target->targetSlider = display;
  target->targetSliderValue = AddBar(display, "Bar", {}, kLeaveTarget.progressWidth, "UI/进度条/撤离");
  target->targetSliderText = Child("Text", display, {0, kLeaveTarget.textHeight, 0})->AddComponent<engine::TextRenderer>();
  target->targetSliderText->fontSize = kLeaveTarget.progressFontSize;
  display->SetActive(false);
}

void BindLevel(Level& level, engine::GameObject* root, const LevelMap& map) {
  level.thisMapName = map.thisMapName;
  level.thisMapType = map.thisMapType;
  level.thisVersion = map.thisVersion;
  level.enemyInsNum = map.enemyInsNum;
  level.enemyPointsParent = Part(root, level_scene::kEnemyPoints);
  level.boxPointsParent = Part(root, level_scene::kBoxPoints);
  level.originalPointsParent = Part(root, level_scene::kOriginalPoints);
  level.originalPointer = Part(root, level_scene::kOriginalPointer);
  level.enemyInsT = Part(root, level_scene::kEnemyInsT);
  level.boxInsT = Part(root, level_scene::kBoxInsT);
  level.propInsT = Part(root, level_scene::kPropInsT);
}

// An extraction map's controller (DarkZone, or a rogue wave) with its extraction points.
template <class ExtractionLevel>
ExtractionLevel* MakeExtractionLevel(engine::GameObject* root, const LevelMap& map) {
  if (!root) return nullptr;
  CombatLayers::Apply();
  if (engine::GameObject* points = root->Find(level_scene::kLeavePoints))
    for (size_t i = 0; i < points->childCount(); ++i) BindLeavePoint(points->GetChild(i));
  auto* level = root->AddComponent<ExtractionLevel>();
  BindLevel(*level, root, map);
  level->needOnTargetTime = Balance::kExtractionSeconds;
  return level;
}

bool CreateDarkLevel(engine::GameObject* root, const LevelMap& map) {
  return MakeExtractionLevel<Dark_Level>(root, map) != nullptr;
}

bool CreateRougeLevel(engine::GameObject* root, const LevelMap& map) {
  Rouge_Level* level = MakeExtractionLevel<Rouge_Level>(root, map);
  return level && BindRougeWave(*level, root);
}

bool CreateChickenLevel(engine::GameObject* root, const LevelMap& map) {
  if (!root) return false;
  CombatLayers::Apply();
  auto* level = root->AddComponent<Chicken_Level>();
  BindLevel(*level, root, map);
  level->fullScore = map.fullScore;
  return true;
}

bool CreateSchoolLevel(engine::GameObject* root, const LevelMap& map) {
  if (!root) return false;
  CombatLayers::Apply();
  if (!BindClassroom(root, map)) return false;
  BindLevel(*root->AddComponent<School_Level>(), root, map);
  return true;
}

bool CreateCultivateLevel(engine::GameObject* root, const LevelMap& map) {
  if (!root) return false;
  CombatLayers::Apply();
  if (!BindCultivateMap(root, map)) return false;
  auto* level = root->AddComponent<Cultivate_Level>();
  BindLevel(*level, root, map);
  auto setting = [&map](std::string_view name) { return static_cast<int>(map.Value(name).value_or(0)); };
  level->roundNum = setting("roundNum");
  level->monster = {setting("EnemyHP"), setting("EnemyAtk"), setting("EnemyDefense")};
  return true;
}

}  // namespace

void RegisterLevels() {
  LevelControllerRegistry::Register(MapType::DarkZone, CreateDarkLevel);
  LevelControllerRegistry::Register(MapType::ChickenZone, CreateChickenLevel);
  LevelControllerRegistry::Register(MapType::RougeZone, CreateRougeLevel);
  LevelControllerRegistry::Register(MapType::SchoolZone, CreateSchoolLevel);
  LevelControllerRegistry::Register(MapType::CultivateZone, CreateCultivateLevel);
  Bullet::hitSchoolObject = SchoolDestrory::TakeHit;
}

}  // namespace CombatPrefabs
