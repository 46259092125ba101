/*
 * Registers a scene for each map name and builds its objects when the scene's callback runs. The
 * callback loads the LevelMap, BuildObjects makes a tree under one root named after the map, and
 * root and map go to the controller registry, whose answer becomes the scene's success. Groups in
 * the tree are named by the level_scene constants, and the points, walls and areas are their
 * children. A map that fails to load, or an exception on the way, is logged and gives false.
 */
#include "combat/level_map/LevelSceneBuilder.h"

#include <string>

#include "combat/PrefabParts.h"
#include "combat/level_map/LevelControllerRegistry.h"
#include "combat/level_map/LevelMapLoader.h"
#include "combat/level_map/LevelSceneDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "physics/BoxCollider2D.h"
#include "render/SpriteRenderer.h"

namespace {

using engine::GameObject;

constexpr LevelSceneDef kDef{};

// None: the map's controller draws its own (classrooms, SchoolPrefabs.cpp).
struct MapLook {
  // Both point to string literals, so nothing here is owned or freed.
  const char* floor;
  const char* wall;
};

MapLook LookOf(MapName name) {
  switch (name) {
    case MapName::Frontier: case MapName::FogIsland: case MapName::RougeMap2: return {"Tiles/草地", "Tiles/墙壁"};
    case MapName::ColdZone: return {"Tiles/雪地", "Tiles/墙壁"};
    case MapName::Desert: return {"Tiles/沙地", "Tiles/砖墙"};
    // Null pictures have different effects: AddFloor makes no floor object at all, while AddWalls
    // still makes walls that collide and only leaves out their sprites.
    case MapName::SchoolMap1: case MapName::SchoolMap2: return {nullptr, nullptr};
    case MapName::CultivateMainMap: case MapName::CultivateSingleValue: case MapName::CultivateSingleEasy:
    case MapName::CultivateSingleNormal: case MapName::CultivateSingleDifficult: case MapName::CultivateMuti:
      return {"Tiles/修仙地面", "Tiles/墙壁"};
    // A map without a case of its own gets this look instead of an error, so a new MapName member
    // still builds.
    default: return {"Tiles/地板", "Tiles/砖墙"};
  }
}

// A picture repeating over size around its object, if the map has one.
engine::SpriteRenderer* AddTiles(GameObject* g, const char* picture, engine::Vector2 size, float tile, int order) {
  // A caller that uses the result must rule out a null picture first, as AddFloor does; AddWalls
  // ignores the result.
  if (!picture) return nullptr;
  engine::SpriteRenderer* s = PrefabParts::AddSprite(g, picture, size, order);
  s->tileSize = {tile, tile};
  return s;
}

GameObject* Child(GameObject* parent, std::string name, engine::Vector2 position) {
  GameObject* g = GameObject::Create(std::move(name), parent);
  g->transform().SetPosition(position);
  return g;
}

// Triggers and solid boxes are both static; trigger alone tells an area to enter from something
// that blocks the way.
void AddBox(GameObject* g, engine::Vector2 size, bool trigger) {
  auto* box = g->AddComponent<engine::BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  box->isStatic = true;
}

// The loader has made ids unique within a map, so unnamed points get distinct names, such as
// "Point12" for id 12. Names given in the map are not checked for duplicates.
std::string NameOf(const MapPoint& p) { return p.name.empty() ? "Point" + std::to_string(p.id) : p.name; }

void AddPoints(GameObject* root, std::string_view group, const std::vector<MapPoint>& points) {
  // The group is made even when there are no points, so it exists under its name in either case.
  GameObject* parent = Child(root, std::string(group), {});
  for (const MapPoint& p : points) Child(parent, NameOf(p), p.position);
}

void AddFloor(GameObject* root, const LevelMap& map) {
  const char* picture = LookOf(map.thisMapName).floor;
  if (!picture) return;
  // The map spans from (0, 0) to its size, so half the size is its middle: (20, 15) for a map of
  // 40 by 30.
  GameObject* floor = Child(root, std::string(level_scene::kFloor), map.size / 2);
  AddTiles(floor, picture, map.size, kDef.floorTile, PrefabParts::kFloorOrder)->color = kDef.floorTint;
}

void AddWalls(GameObject* root, const LevelMap& map) {
  GameObject* parent = Child(root, std::string(level_scene::kWalls), {});
  for (const MapWall& wall : map.walls) {
    // One wall rectangle becomes one object with one collider, however many tiles its picture
    // repeats.
    GameObject* g = Child(parent, "Wall" + std::to_string(wall.id), wall.rect.center);
    g->tag = level_scene::kWallTag;
    AddBox(g, wall.rect.size, false);
    AddTiles(g, LookOf(map.thisMapName).wall, wall.rect.size, kDef.wallTile, PrefabParts::kWallOrder);
  }
}

void AddLeavePoints(GameObject* root, const std::vector<MapLeavePoint>& points) {
  GameObject* parent = Child(root, std::string(level_scene::kLeavePoints), {});
  for (const MapLeavePoint& p : points) {
    GameObject* g = Child(parent, p.name.empty() ? "LeavePoint" + std::to_string(p.id) : p.name, p.area.center);
    g->tag = level_scene::kLeavePointTag;
    AddBox(g, p.area.size, true);
    PrefabParts::AddSprite(g, "Sprites/场景/撤离点", p.area.size, PrefabParts::kAreaOrder)->color = kDef.areaTint;
    // progressPosition is in map coordinates like the area's centre, not an offset from the area,
    // although the object is the area's child.
    Child(g, std::string(level_scene::kProgress), p.progressPosition);
  }
}

// Solid, so fighters walk round them and bullets hit them, until destroyed.
void AddSchoolObjects(GameObject* root, const std::vector<MapSchoolObject>& objects) {
  GameObject* parent = Child(root, std::string(level_scene::kSchoolObjects), {});
  for (const MapSchoolObject& o : objects)
    AddBox(Child(parent, o.kind + std::to_string(o.id), o.rect.center), o.rect.size, false);
}

// Trigger areas the player acts on (shop counters, doors, portals).
template <class Area>
void AddAreas(GameObject* root, std::string_view group, const std::vector<Area>& areas) {
  GameObject* parent = Child(root, std::string(group), {});
  for (const Area& a : areas) {
    // An unnamed area takes the group's name and its id, such as "SchoolShops12". A portal's
    // target is not put on the object; it stays in the map that the controller receives.
    GameObject* g = Child(parent, a.name.empty() ? std::string(group) + std::to_string(a.id) : a.name, a.area.center);
    AddBox(g, a.area.size, true);
  }
}

}  // namespace

void LevelSceneBuilder::RegisterAll() {
  // The cast relies on the MapName values running from 0 to kMapNameCount - 1 without gaps.
  for (int i = 0; i < kMapNameCount; ++i) {
    const auto name = static_cast<MapName>(i);
    // name is captured by value because the callback outlives this loop. No map file is read at
    // registration, only when the callback runs.
    engine::SceneManager::Register(std::string(MapNameText(name)),
                                   {kLoadFrames, [name](engine::Scene&) { return BuildScene(name); }});
  }
}

bool LevelSceneBuilder::BuildScene(MapName name) {
  const std::string scene(MapNameText(name));
  try {
    const std::optional<LevelMap> map = LevelMapLoader::Load(name);
    if (!map) {
      // The loader has already logged the fault itself; this line adds which scene was lost to it.
      engine::Log::Error("Level scene " + scene + ": not built, its map has a fault");
      return false;
    }
    // The objects are built first, as an argument of the call. The map is local and ends with this
    // function, so a controller that needs it later must hold its own copy.
    return LevelControllerRegistry::Create(BuildObjects(*map), *map);
  } catch (const std::exception& e) {
    engine::Log::Error("Level scene " + scene + ": not built: " + e.what());
    return false;
  }
}

GameObject* LevelSceneBuilder::BuildObjects(const LevelMap& map) {
  GameObject* root = GameObject::Create(std::string(MapNameText(map.thisMapName)));
  AddFloor(root, map);
  AddWalls(root, map);
  AddPoints(root, level_scene::kEnemyPoints, map.enemyPoints);
  AddPoints(root, level_scene::kBoxPoints, map.boxPoints);
  AddPoints(root, level_scene::kOriginalPoints, map.originalPoints);
  // The single start point has no group: the object carrying the layer's name is the point itself,
  // and it is missing when the map sets none.
  if (map.originalPointer)
    Child(root, std::string(level_scene::kOriginalPointer), map.originalPointer->position);
  AddLeavePoints(root, map.leavePoints);
  // Groups of one mode are made only in that mode. Nothing is lost by this, as the loader refuses
  // a map that fills such a layer in another mode.
  if (map.thisMapType == MapType::RougeZone) AddPoints(root, level_scene::kVedioPoints, map.vedioPoints);
  if (map.thisMapType == MapType::SchoolZone) {
    AddSchoolObjects(root, map.schoolObjects);
    AddAreas(root, level_scene::kSchoolShops, map.schoolShops);
    AddAreas(root, level_scene::kSchoolExits, map.schoolExits);
  }
  if (map.thisMapType == MapType::CultivateZone) AddAreas(root, level_scene::kCultivateDoors, map.cultivateDoors);
  // These parents start empty and take nothing from the map.
  for (std::string_view group : {level_scene::kEnemyInsT, level_scene::kBoxInsT, level_scene::kPropInsT})
    Child(root, std::string(group), {});
  return root;
}
