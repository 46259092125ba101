#pragma once
// The game modes and the level scenes. A scene is named by its MapName member,
// so the member names are text; each enumeration has one name table, checked
// at compile time against its members (LevelNames.cpp).
#include <optional>
#include <string_view>

// Game mode of a level.
enum class MapType : int { DarkZone = 0, ChickenZone = 1, RougeZone = 2, SchoolZone = 3, CultivateZone = 4 };

// Every level scene; the scene's name is the member name.
enum class MapName : int {
  Frontier = 0,
  RougeMap1 = 1,
  RougeMap2 = 2,
  Arena = 3,
  ForbiddenZone = 4,
  ChickenZone = 5,
  SchoolMap1 = 6,
  SchoolMap2 = 7,
  CultivateMainMap = 8,
  CultivateSingleValue = 9,
  CultivateSingleEasy = 10,
  CultivateSingleNormal = 11,
  CultivateSingleDifficult = 12,
  CultivateMuti = 13,
  OldZone = 14,
  FogIsland = 15,
  ColdZone = 16,
  Desert = 17,
};

// The scenes the rogue, school and cultivate loaders choose among.
enum class RougeMapName : int { RougeMap1 = 0, RougeMap2 = 1 };
enum class SchoolMapName : int { SchoolMap1 = 0, SchoolMap2 = 1 };
enum class CultivateMapName : int {
  CultivateMainMap = 0,
  CultivateSingleValue = 1,
  CultivateSingleEasy = 2,
  CultivateSingleNormal = 3,
  CultivateSingleDifficult = 4,
  CultivateMuti = 5,
};

// How a map is populated: Version1 keeps a fixed number of enemies and
// re-spawns them; Version2 fills every enemy and container point once.
enum class LevelVersion : int { Version1 = 0, Version2 = 1 };

inline constexpr int kMapTypeCount = 5;
inline constexpr int kMapNameCount = 18;

// Member names ("" for a value that is no member).
std::string_view MapTypeName(MapType type);
std::string_view MapNameText(MapName name);
std::string_view RougeMapNameText(RougeMapName name);
std::string_view SchoolMapNameText(SchoolMapName name);
std::string_view CultivateMapNameText(CultivateMapName name);
std::string_view LevelVersionName(LevelVersion version);

// The member spelled exactly as text, or none.
std::optional<MapType> ParseMapType(std::string_view text);
std::optional<MapName> ParseMapName(std::string_view text);
std::optional<RougeMapName> ParseRougeMapName(std::string_view text);
std::optional<SchoolMapName> ParseSchoolMapName(std::string_view text);
std::optional<CultivateMapName> ParseCultivateMapName(std::string_view text);
std::optional<LevelVersion> ParseLevelVersion(std::string_view text);
