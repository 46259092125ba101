#pragma once
// A level map as the game reads it from a Tiled map (assets/levels/<MapName>.tmj,
// described for designers in assets/levels/README.md).
//
// Contract for the level controllers:
// - LevelMapLoader::Load(MapName) reads and checks one map. On any fault it logs
//   one error naming the file and the place (JSON path, layer, object id) and
//   returns none; it never throws.
// - LevelSceneBuilder::RegisterAll() registers every MapName member as a scene
//   with engine::SceneManager. Building a scene reads its map and makes, under a
//   root object named after the map:
//     Floor          the map's floor picture, repeating over [0, width] x [0, height]
//                    (not on classroom maps, whose controller draws its own)
//     Walls          one object per wall, tag "Wall", static solid BoxCollider2D,
//                    its wall picture repeating over it (likewise)
//     EnemyPoints    one empty child per enemy point       (enemyPointsParent)
//     BoxPoints      one empty child per container point   (boxPointsParent)
//     OriginalPoints one empty child per start point       (originalPointsParent)
//     OriginalPointer the preset start point, only when the map has one
//     LeavePoints    one object per extraction point, tag "LeavePoint", static
//                    trigger BoxCollider2D and its picture, with a child "Progress" where its
//                    progress display goes
//     VedioPoints    one empty child per escort point (rogue maps only)
//     SchoolObjects  one object per destructible school object, SchoolShops and
//     SchoolExits one per shop counter and exit door (school maps; the school
//                    level controller gives them their parts)
//     CultivateDoors one trigger object per portal (flying-sword maps; the
//                    cultivate level controller gives them their parts)
//     EnemyInsT, BoxInsT, PropInsT   empty parents for what the level spawns
//   then calls the factory registered for the map's thisMapType with
//   LevelControllerRegistry::Register. The factory adds the controller (to the
//   root or below it) and copies what it needs from the LevelMap, which does
//   not outlive the call. No factory, a factory returning false or any fault
//   fails the scene load (AsyncOperation::failed()).
//
// Coordinates: one Tiled tile is one world unit (our maps use 32 px tiles);
// Tiled's y axis points down, the world's up, so a Tiled pixel (px, py) on a map
// of H tiles lies at world (px / tile, H - py / tile). The map covers
// [0, width] x [0, height] in world units with its lower left corner at the origin.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LevelNames.h"
#include "engine/Math.h"

// An axis-aligned rectangle in world units.
struct MapRect {
  engine::Vector2 center;
  engine::Vector2 size;

  engine::Vector2 min() const { return center - size / 2; }
  engine::Vector2 max() const { return center + size / 2; }
  bool Contains(engine::Vector2 p) const;
};

struct MapWall {
  int id = 0;  // the Tiled object id, for messages
  MapRect rect;
};

struct MapPoint {
  int id = 0;
  std::string name;  // the object's name in Tiled; may be empty
  engine::Vector2 position;
};

// An extraction point: the area the player stands in and its own progress display.
struct MapLeavePoint {
  int id = 0;
  std::string name;
  MapRect area;
  engine::Vector2 progressPosition;
};

// A destructible school object: kind names its picture ("学校/" + kind); it
// takes maxHp of damage and then pays rewardNum silver coins.
struct MapSchoolObject {
  int id = 0;
  std::string kind;  // the object's name in Tiled
  MapRect rect;
  int maxHp = 0;
  int rewardNum = 0;
};

// An area the player acts on in a classroom: the shop counter or the exit door.
struct MapArea {
  int id = 0;
  std::string name;
  MapRect area;
};

// A portal of the flying-sword town: standing in it offers, on the "get"
// button, the match it leads to.
struct MapPortal {
  int id = 0;
  std::string name;
  MapRect area;
  CultivateMapName targetZone = CultivateMapName::CultivateMainMap;
};

struct LevelMap {
  MapName thisMapName = MapName::Frontier;
  std::string file;        // the resource path it was read from
  engine::Vector2 size;    // world units

  // Map settings, from the map's properties.
  MapType thisMapType = MapType::DarkZone;
  LevelVersion thisVersion = LevelVersion::Version1;
  int enemyInsNum = 0;
  int fullScore = 0;  // the ChickenZone goal; 0 where the mode has none
  // Every other number among the map's properties (int, float or bool), by
  // name: room for the settings of later modes (rounds, monster values ...).
  std::map<std::string, double, std::less<>> values;

  std::vector<MapWall> walls;
  std::vector<MapPoint> enemyPoints;
  std::vector<MapPoint> boxPoints;
  std::vector<MapPoint> originalPoints;
  std::optional<MapPoint> originalPointer;  // preset start point
  std::vector<MapLeavePoint> leavePoints;
  std::vector<MapPoint> vedioPoints;  // RougeZone only: escort pickups
  // SchoolZone only.
  std::vector<MapSchoolObject> schoolObjects;
  std::vector<MapArea> schoolShops;
  std::vector<MapArea> schoolExits;
  // CultivateZone only.
  std::vector<MapPortal> cultivateDoors;

  std::optional<double> Value(std::string_view name) const;
};

// Names of the scene objects LevelSceneBuilder makes, for the controllers to find.
namespace level_scene {
inline constexpr std::string_view kFloor = "Floor";
inline constexpr std::string_view kWalls = "Walls";
inline constexpr std::string_view kEnemyPoints = "EnemyPoints";
inline constexpr std::string_view kBoxPoints = "BoxPoints";
inline constexpr std::string_view kOriginalPoints = "OriginalPoints";
inline constexpr std::string_view kOriginalPointer = "OriginalPointer";
inline constexpr std::string_view kLeavePoints = "LeavePoints";
inline constexpr std::string_view kVedioPoints = "VedioPoints";
inline constexpr std::string_view kProgress = "Progress";
inline constexpr std::string_view kSchoolObjects = "SchoolObjects";
inline constexpr std::string_view kSchoolShops = "SchoolShops";
inline constexpr std::string_view kSchoolExits = "SchoolExits";
inline constexpr std::string_view kCultivateDoors = "CultivateDoors";
inline constexpr std::string_view kEnemyInsT = "EnemyInsT";
inline constexpr std::string_view kBoxInsT = "BoxInsT";
inline constexpr std::string_view kPropInsT = "PropInsT";
inline constexpr std::string_view kWallTag = "Wall";
inline constexpr std::string_view kLeavePointTag = "LeavePoint";
}  // namespace level_scene
