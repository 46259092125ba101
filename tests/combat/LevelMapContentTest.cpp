// The shipped level maps: each loads, follows its mode's rules, and every point
// on it can be reached on foot from every start point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/level_map/LevelMapLoader.h"
#include "engine/Log.h"
#include "resources/Resources.h"

using engine::Vector2;

namespace {

// Loads each shipped map through LevelMapLoader and checks the data without running a scene. The
// settings are held against a table entry per map, and the geometry against WalkGrid, which marks
// where a fighter of this radius can stand and floods outward from a start point. SpotsOf gathers
// the places that must be reachable and apart. Classrooms have a fixture of their own, in which
// the furniture counts as walls. The last tests tie the tables and the Tiled project to the files
// and members that exist, so a new map has to be entered in a table here.
constexpr float kFighterRadius = 0.5f;
// Start points keep this far from every enemy point, so a fighter does not spawn under fire.
constexpr float kStartToEnemy = 8.0f;
// Spawn points closer than this would put two things on one spot.
constexpr float kPointSpacing = 1.0f;

// How far p is from the nearest wall (0 inside one).
float Clearance(const std::vector<MapWall>& walls, Vector2 p) {
  // With no walls this value is returned as it is, so the point counts as clear.
  float nearest = std::numeric_limits<float>::max();
  for (const MapWall& w : walls) {
    const Vector2 lo = w.rect.min(), hi = w.rect.max();
    // Each axis gives 0 while p lies within the wall's span on it. For a wall from x = 2 to 4 and
    // p.x = 5, dx is max(-3, 0, 1) = 1.
    const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x}), dy = std::max({lo.y - p.y, 0.0f, p.y - hi.y});
    nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy));
  }
  return nearest;
}

// Where a fighter of kFighterRadius can stand, on a grid of quarter units, and
// which cells it can walk to from a start cell (four-way steps).
class WalkGrid {
 public:
  static constexpr float kCell = 0.25f;

  // Which cells are free is worked out once, at a cost of cells times walls; each flood afterwards
  // only reads the result.
  explicit WalkGrid(const LevelMap& map)
      : nx_(static_cast<int>(std::ceil(map.size.x / kCell))),
        ny_(static_cast<int>(std::ceil(map.size.y / kCell))),
        free_(nx_ * ny_),
        reached_(nx_ * ny_) {
    for (int j = 0; j < ny_; ++j)
      for (int i = 0; i < nx_; ++i) free_[Index(i, j)] = Clear(map.walls, CenterOf(i, j));
  }

  // Floods from p; false when p itself is no place to stand.
  bool FloodFrom(Vector2 p) {
    // Reached and ReachedTheEdge answer for the latest flood only, so marks from an earlier start
    // must go.
    std::fill(reached_.begin(), reached_.end(), false);
    const int start = IndexOf(p);
    // The start is tested first because IndexOf gives -1 for a point off the grid, which must not
    // be used as an index.
    if (start < 0 || !free_[start]) return false;
    std::deque<int> open{start};
    reached_[start] = true;
    while (!open.empty()) {
      const int c = open.front();
      open.pop_front();
      // Undoes Index: with nx_ = 160, cell 325 is column 5 of row 2.
      const int i = c % nx_, j = c / nx_;
      for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int a = i + di, b = j + dj;
        // The range checks must stand before Index: column -1 would otherwise turn into the last
        // cell of the row before.
        if (a < 0 || b < 0 || a >= nx_ || b >= ny_ || !free_[Index(a, b)] || reached_[Index(a, b)]) continue;
        // Marked when queued, not when taken out, so a cell with several reached neighbours enters
        // the queue once.
        reached_[Index(a, b)] = true;
        open.push_back(Index(a, b));
      }
    }
    return true;
  }
  bool Reached(Vector2 p) const {
    // Answers for the cell that holds p, judged by its centre, which lies up to about 0.18 units
    // from p. Points off the grid are not reached.
    const int c = IndexOf(p);
    return c >= 0 && reached_[c];
  }
  // A reached cell on the map's outer ring means the boundary walls leave a gap.
  bool ReachedTheEdge() const {
    // Bottom and top rows; the loop after it takes the left and right columns.
    for (int i = 0; i < nx_; ++i)
      if (reached_[Index(i, 0)] || reached_[Index(i, ny_ - 1)]) return true;
    for (int j = 0; j < ny_; ++j)
      if (reached_[Index(0, j)] || reached_[Index(nx_ - 1, j)]) return true;
    return false;
  }

 private:
  // A gap of exactly the radius still counts as room to stand.
  static bool Clear(const std::vector<MapWall>& walls, Vector2 p) { return Clearance(walls, p) >= kFighterRadius; }
  // Cells are judged at their middle: cell (0, 0) at (0.125, 0.125).
  Vector2 CenterOf(int i, int j) const { return {(i + 0.5f) * kCell, (j + 0.5f) * kCell}; }
  int Index(int i, int j) const { return j * nx_ + i; }
  int IndexOf(Vector2 p) const {
    // Rounding down matters for negative positions: -0.1 / 0.25 = -0.4 becomes -1 and is rejected,
    // where a plain cast would make it column 0.
    const int i = static_cast<int>(std::floor(p.x / kCell)), j = static_cast<int>(std::floor(p.y / kCell));
    return i < 0 || j < 0 || i >= nx_ || j >= ny_ ? -1 : Index(i, j);
  }

  // Declared ahead of the vectors, whose sizes are computed from them: members are initialised in
  // the order of declaration.
  int nx_, ny_;
  std::vector<bool> free_, reached_;
};

// What a map's file must say, written down apart from the file. The table entry is the test
// parameter, so each map reports under its own name.
struct ShippedMap {
  MapName name;
  MapType type;
  // The level selection labels Frontier, Arena, ForbiddenZone and ChickenZone
  // chase maps (enemies keep coming: Version1), the others encounter maps
  // (every point filled once: Version2).
  LevelVersion version;
};

// Their number also enters the file count in LevelMapFiles, so a map added to the folder but to no
// table makes that test fail.
const ShippedMap kShipped[] = {
    {MapName::Frontier, MapType::DarkZone, LevelVersion::Version1},
    {MapName::Arena, MapType::DarkZone, LevelVersion::Version1},
    {MapName::ForbiddenZone, MapType::DarkZone, LevelVersion::Version1},
    {MapName::ChickenZone, MapType::ChickenZone, LevelVersion::Version1},
    {MapName::OldZone, MapType::DarkZone, LevelVersion::Version2},
    {MapName::FogIsland, MapType::DarkZone, LevelVersion::Version2},
    {MapName::ColdZone, MapType::DarkZone, LevelVersion::Version2},
    {MapName::Desert, MapType::DarkZone, LevelVersion::Version2},
    {MapName::RougeMap1, MapType::RougeZone, LevelVersion::Version1},
    {MapName::RougeMap2, MapType::RougeZone, LevelVersion::Version1},
};

// The flying-sword town and its five matches.
const ShippedMap kCultivate[] = {
    {MapName::CultivateMainMap, MapType::CultivateZone, LevelVersion::Version1},
    {MapName::CultivateSingleValue, MapType::CultivateZone, LevelVersion::Version1},
    {MapName::CultivateSingleEasy, MapType::CultivateZone, LevelVersion::Version1},
    {MapName::CultivateSingleNormal, MapType::CultivateZone, LevelVersion::Version1},
    {MapName::CultivateSingleDifficult, MapType::CultivateZone, LevelVersion::Version1},
    {MapName::CultivateMuti, MapType::CultivateZone, LevelVersion::Version1},
};

// The text carries the kind and the id from the file, so that a failure can be found in Tiled. Its
// first word also decides which pairs the spacing test leaves out.
struct NamedSpot {
  std::string what;
  Vector2 at;
};

// Every place a fighter or a container appears, named for messages.
std::vector<NamedSpot> SpotsOf(const LevelMap& map) {
  std::vector<NamedSpot> spots;
  const auto add = [&](const char* kind, const std::vector<MapPoint>& points) {
    for (const MapPoint& p : points) spots.push_back({std::string(kind) + " " + std::to_string(p.id), p.position});
  };
  add("start point", map.originalPoints);
  add("enemy point", map.enemyPoints);
  add("box point", map.boxPoints);
  add("escort point", map.vedioPoints);
  // The preset start is optional; a map without one just has one spot fewer.
  if (map.originalPointer) spots.push_back({"preset start point", map.originalPointer->position});
  // Areas are represented by their centre. Keep the word "extraction" in front: the spacing test
  // recognises these spots by it.
  for (const MapLeavePoint& p : map.leavePoints)
    spots.push_back({"extraction area " + std::to_string(p.id), p.area.center});
  for (const MapPortal& p : map.cultivateDoors) spots.push_back({"portal " + std::to_string(p.id), p.area.center});
  return spots;
}

// The town leads to every match once and holds no monsters; a match has rounds
// of monsters and spare points for them.
void ExpectCultivateSettings(const LevelMap& map) {
  EXPECT_TRUE(map.leavePoints.empty() && map.boxPoints.empty());
  if (map.thisMapName == MapName::CultivateMainMap) {
    // Value gives an optional, and an empty one does not equal 0, so the town must state its zero
    // rounds outright.
    EXPECT_EQ(map.Value("roundNum"), 0);
    EXPECT_TRUE(map.enemyPoints.empty());
    // A multiset ignores the order of the portals but keeps duplicates, so two doors to one match
    // fail the comparison.
    std::multiset<CultivateMapName> targets;
    for (const MapPortal& p : map.cultivateDoors) targets.insert(p.targetZone);
    EXPECT_EQ(targets, (std::multiset<CultivateMapName>{CultivateMapName::CultivateSingleValue,
                                                        CultivateMapName::CultivateSingleEasy,
                                                        CultivateMapName::CultivateSingleNormal,
                                                        CultivateMapName::CultivateSingleDifficult,
                                                        CultivateMapName::CultivateMuti}));
    return;
  }
  EXPECT_TRUE(map.cultivateDoors.empty());
  // A match without the setting counts as 0 rounds and fails here.
  EXPECT_GE(map.Value("roundNum").value_or(0), 1);
  EXPECT_GT(map.enemyPoints.size(), static_cast<size_t>(map.enemyInsNum)) << "a choice of points for each round";
}

class LevelMapContent : public ::testing::TestWithParam<ShippedMap> {
 protected:
  void SetUp() override {
    // Emptied first so that the last captured line, printed when loading fails, belongs to this
    // map.
    engine::Log::ClearCaptured();
    map_ = LevelMapLoader::Load(GetParam().name);
    // A fatal failure in SetUp keeps the test body from running, which is why the tests may
    // dereference map_ unchecked.
    ASSERT_TRUE(map_) << engine::Log::Lines().back();
  }
  std::optional<LevelMap> map_;
};

TEST_P(LevelMapContent, SettingsFitTheMapsModeAndVersion) {
  const LevelMap& map = *map_;
  EXPECT_EQ(map.thisMapType, GetParam().type);
  EXPECT_EQ(map.thisVersion, GetParam().version);
  EXPECT_GE(map.size.x, 40);
  EXPECT_LE(map.size.x, 80);
  EXPECT_GE(map.size.y, 30);
  EXPECT_LE(map.size.y, 60);
  // Asked of the cultivate maps too, since they branch off only after this line.
  EXPECT_GE(map.originalPoints.size(), 3u);
  // Cultivate maps have rules of their own, so the extraction and box rules below do not apply to
  // them.
  if (map.thisMapType == MapType::CultivateZone) return ExpectCultivateSettings(map);
  if (map.thisMapType == MapType::ChickenZone) {
    EXPECT_EQ(map.fullScore, 10) << "the mode's goal hint announces 10";
    EXPECT_TRUE(map.leavePoints.empty());
  } else {
    EXPECT_GE(map.leavePoints.size(), 2u) << "a choice of extraction points";
  }
  // Version1 needs more points than enemies standing at once, Version2 exactly as many.
  if (map.thisVersion == LevelVersion::Version1) {
    EXPECT_GE(map.boxPoints.size(), 10u);
    EXPECT_GT(map.enemyPoints.size(), static_cast<size_t>(map.enemyInsNum)) << "spare points to re-spawn at";
    EXPECT_GE(map.enemyInsNum, 4);
  } else {
    EXPECT_EQ(static_cast<size_t>(map.enemyInsNum), map.enemyPoints.size()) << "Version2 fills every point";
    EXPECT_GE(map.boxPoints.size(), 10u);
  }
}

TEST_P(LevelMapContent, EveryPointCanBeReachedFromEveryStartPoint) {
  const LevelMap& map = *map_;
  WalkGrid grid(map);
  const std::vector<NamedSpot> spots = SpotsOf(map);
  // Measured at the exact point, whereas the flood judges cell centres, so a spot too close to a
  // wall is named even if its cell is free.
  for (const NamedSpot& spot : spots)
    EXPECT_GE(Clearance(map.walls, spot.at), kFighterRadius) << spot.what << " is inside or against a wall";
  // Flooded anew from each start, so a region closed off from just one of them is found.
  for (const MapPoint& start : map.originalPoints) {
    // Without a flood from here the checks below would all fail for the same reason, so the test
    // stops.
    ASSERT_TRUE(grid.FloodFrom(start.position)) << "start point " << start.id << " is inside or against a wall";
    EXPECT_FALSE(grid.ReachedTheEdge()) << "from start point " << start.id << " a fighter walks off the map";
    for (const NamedSpot& spot : spots)
      EXPECT_TRUE(grid.Reached(spot.at)) << spot.what << " (" << spot.at.x << ", " << spot.at.y
                                         << ") cannot be reached from start point " << start.id;
  }
  // The rectangle is given by centre and size: for a 40 by 30 map, centre (20, 15), which covers 0
  // to 40 and 0 to 30.
  for (const MapLeavePoint& p : map.leavePoints)
    EXPECT_TRUE((MapRect{map.size / 2, map.size}).Contains(p.progressPosition)) << "progress of " << p.id;
}

TEST_P(LevelMapContent, StartsAreAwayFromEnemiesAndNoTwoPointsShareASpot) {
  const LevelMap& map = *map_;
  for (const MapPoint& start : map.originalPoints)
    for (const MapPoint& enemy : map.enemyPoints)
      EXPECT_GE(Vector2::Distance(start.position, enemy.position), kStartToEnemy)
          << "start point " << start.id << " and enemy point " << enemy.id;
  const std::vector<NamedSpot> spots = SpotsOf(map);
  for (size_t a = 0; a < spots.size(); ++a) {
    // Starting behind a compares each pair once and no spot with itself.
    for (size_t b = a + 1; b < spots.size(); ++b) {
      // An extraction spot stands for an area that fighters walk into, not for something placed
      // there, so others may be close to its centre.
      if (spots[a].what.starts_with("extraction") || spots[b].what.starts_with("extraction")) continue;
      EXPECT_GE(Vector2::Distance(spots[a].at, spots[b].at), kPointSpacing) << spots[a].what << ", " << spots[b].what;
    }
  }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShippedMap. Failure messages then show the map's name instead of raw bytes.
void PrintTo(const ShippedMap& m, std::ostream* os) { *os << MapNameText(m.name); }

INSTANTIATE_TEST_SUITE_P(Shipped, LevelMapContent, ::testing::ValuesIn(kShipped),
                         [](const auto& info) { return std::string(MapNameText(info.param.name)); });
// The same three tests under a second prefix, so the cultivate maps can be filtered and run by
// themselves.
INSTANTIATE_TEST_SUITE_P(Cultivate, LevelMapContent, ::testing::ValuesIn(kCultivate),
                         [](const auto& info) { return std::string(MapNameText(info.param.name)); });

// Each harder match asks more of the player: tougher monsters that strike
// harder, and more of them over the match.
TEST(CultivateMaps, TheMatchesGetHarderFromEasyToDifficult) {
  struct Demand {
    double hp, atk, defense, monsters;
  };
  std::vector<Demand> demands;
  // The order carries the meaning: each entry is compared with the one before it.
  for (MapName name : {MapName::CultivateSingleEasy, MapName::CultivateSingleNormal, MapName::CultivateSingleDifficult}) {
    const std::optional<LevelMap> map = LevelMapLoader::Load(name);
    ASSERT_TRUE(map) << MapNameText(name);
    // The last value is the whole match's monsters: 3 rounds of 4 would count as 12.
    demands.push_back({*map->Value("EnemyHP"), *map->Value("EnemyAtk"), *map->Value("EnemyDefense"),
                       *map->Value("roundNum") * map->enemyInsNum});
  }
  for (size_t i = 1; i < demands.size(); ++i) {
    EXPECT_GT(demands[i].hp, demands[i - 1].hp);
    EXPECT_GT(demands[i].atk, demands[i - 1].atk);
    // Defense may stay level from one match to the next, while the other three must rise.
    EXPECT_GE(demands[i].defense, demands[i - 1].defense);
    EXPECT_GT(demands[i].monsters, demands[i - 1].monsters);
  }
}

// ---- classrooms ----

const MapName kClassrooms[] = {MapName::SchoolMap1, MapName::SchoolMap2};

// The pictures the art list draws, by resource path.
std::set<std::string> ListedPictures() {
  // If the list cannot be opened the set stays empty, and the picture checks then fail one by one.
  std::ifstream in(engine::Resources::Root() / "art" / "placeholders.txt");
  std::set<std::string> paths;
  std::string kind, path;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    // Lines with fewer than two words are skipped, as are those whose first word starts with #.
    // Words end at blanks, so a path containing one would be cut short.
    if (words >> kind >> path && !kind.starts_with("#")) paths.insert(path);
  }
  return paths;
}

// The classroom as a fighter meets it: its school objects stand in the way until destroyed.
LevelMap Furnished(const LevelMap& map) {
  // Works on a copy, because the caller still needs the bare walls to compare the objects with.
  LevelMap furnished = map;
  for (const MapSchoolObject& o : map.schoolObjects) furnished.walls.push_back({o.id, o.rect});
  return furnished;
}

bool Overlap(const MapRect& a, const MapRect& b) {
  // Strict comparisons let things touch: spans 0 to 2 and 2 to 4 share an edge but do not overlap,
  // so furniture may stand flush against a wall.
  return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

// Keeps the loaded map unfurnished; a test that needs the objects as obstacles builds that version
// itself.
class ClassroomContent : public ::testing::TestWithParam<MapName> {
 protected:
  void SetUp() override {
    engine::Log::ClearCaptured();
    map_ = LevelMapLoader::Load(GetParam());
    ASSERT_TRUE(map_) << engine::Log::Lines().back();
  }
  std::optional<LevelMap> map_;
};

TEST_P(ClassroomContent, IsAFurnishedSchoolRoomWithAShopAndADoor) {
  const LevelMap& map = *map_;
  EXPECT_EQ(map.thisMapType, MapType::SchoolZone);
  EXPECT_GE(map.size.x, 30);
  EXPECT_LE(map.size.x, 48);
  EXPECT_GE(map.size.y, 20);
  EXPECT_LE(map.size.y, 36);
  // The walking test floods from this preset point, so a classroom cannot do without it.
  EXPECT_TRUE(map.originalPointer);
  EXPECT_TRUE(map.enemyPoints.empty() && map.boxPoints.empty() && map.leavePoints.empty());
  EXPECT_EQ(map.schoolShops.size(), 1u);
  EXPECT_EQ(map.schoolExits.size(), 1u);
  EXPECT_GE(map.schoolObjects.size(), 20u) << "a classroom full of things to break";
  const std::set<std::string> listed = ListedPictures();
  for (const char* picture : {"学校/商店", "学校/出口"}) EXPECT_TRUE(listed.contains(picture)) << picture;
  for (const MapSchoolObject& o : map.schoolObjects) {
    // The object's kind doubles as its picture's file name, so a new kind needs an entry in the
    // art list.
    EXPECT_TRUE(listed.contains("学校/" + o.kind)) << "no picture for school object " << o.id << " (" << o.kind << ")";
    EXPECT_GE(o.rewardNum, 1) << "school object " << o.id << " pays nothing";
  }
}

TEST_P(ClassroomContent, TheDoorAndTheShopCanBeWalkedToAndEveryObjectShotAtWithoutBreakingAnything) {
  const LevelMap furnished = Furnished(*map_);
  for (const MapSchoolObject& o : map_->schoolObjects) {
    // Uses the bare map's walls: in the furnished copy each object is a wall itself and would
    // overlap its own rectangle.
    for (const MapWall& w : map_->walls)
      EXPECT_FALSE(Overlap(o.rect, w.rect)) << "school object " << o.id << " is inside wall " << w.id;
    for (const MapSchoolObject& other : map_->schoolObjects)
      EXPECT_TRUE(other.id == o.id || !Overlap(o.rect, other.rect)) << "school objects " << o.id << ", " << other.id;
  }
  // Every object blocks the way here, so whatever the flood reaches can be reached before anything
  // is destroyed.
  WalkGrid grid(furnished);
  ASSERT_TRUE(grid.FloodFrom(map_->originalPointer->position)) << "the start point is inside or against something";
  EXPECT_FALSE(grid.ReachedTheEdge()) << "a fighter walks off the map";
  // Pointers let one loop run over both lists without copying them.
  for (const auto* areas : {&map_->schoolShops, &map_->schoolExits})
    for (const MapArea& a : *areas) {
      EXPECT_TRUE(grid.Reached(a.area.center)) << "area " << a.id << " cannot be reached from the start";
      // An area under furniture could not be entered in full, even if its centre were reached.
      for (const MapSchoolObject& o : map_->schoolObjects)
        EXPECT_FALSE(Overlap(a.area, o.rect)) << "area " << a.id << " and school object " << o.id;
    }
  // Somewhere just beside each object a fighter can stand and shoot it.
  constexpr float kBeside = kFighterRadius + 0.1f;
  for (const MapSchoolObject& o : map_->schoolObjects) {
    // The object's rectangle grown by 0.6 on each side: the fighter's radius plus 0.1 to spare.
    const Vector2 lo = o.rect.min() - Vector2{kBeside, kBeside}, hi = o.rect.max() + Vector2{kBeside, kBeside};
    bool beside = false;
    // Walks all four sides of the grown rectangle together in steps of a twentieth. An object 2
    // wide has sides of 3.2, so samples lie 0.16 apart, closer than the 0.25 cells. One reached
    // sample is enough and ends the loop.
    for (float t = 0; t <= 1 && !beside; t += 0.05f) {
      const float x = lo.x + (hi.x - lo.x) * t, y = lo.y + (hi.y - lo.y) * t;
      beside = grid.Reached({x, lo.y}) || grid.Reached({x, hi.y}) || grid.Reached({lo.x, y}) || grid.Reached({hi.x, y});
    }
    EXPECT_TRUE(beside) << "nobody can get next to school object " << o.id << " (" << o.kind << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ClassroomContent, ::testing::ValuesIn(kClassrooms),
                         [](const auto& info) { return std::string(MapNameText(info.param)); });

std::filesystem::path LevelsFolder() { return engine::Resources::Root() / "levels"; }

TEST(LevelMapFiles, EveryMapFileIsNamedByAMapNameMember) {
  size_t maps = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder())) {
    // Other files share the folder, the Tiled project among them, and are not counted.
    if (entry.path().extension() != ".tmj") continue;
    ++maps;
    // The file name without its extension has to parse as a MapName member, because maps are
    // loaded by that name.
    EXPECT_TRUE(ParseMapName(entry.path().stem().string())) << entry.path().filename() << " names no scene";
  }
  // 10 shipped maps, 2 classrooms and 6 cultivate maps make 18 files. A file without a table entry
  // would otherwise go through none of the content tests.
  EXPECT_EQ(maps, std::size(kShipped) + std::size(kClassrooms) + std::size(kCultivate));
}

// The Tiled project gives designers drop-down lists for the two settings; they
// must offer exactly the members the loader accepts.
TEST(LevelMapFiles, TiledProjectListsTheMembersTheLoaderAccepts) {
  std::ifstream in(LevelsFolder() / "pawstrike.tiled-project");
  // A missing or malformed project file makes parse throw, which GoogleTest reports as a failure
  // of this test.
  const nlohmann::json project = nlohmann::json::parse(in);
  std::map<std::string, std::vector<std::string>> lists;
  for (const auto& type : project.at("propertyTypes")) lists[type.at("name")] = type.at("values");
  std::vector<std::string> mapTypes, versions;
  // Counting up from 0 relies on the MapType members being numbered without gaps.
  for (int i = 0; i < kMapTypeCount; ++i) mapTypes.emplace_back(MapTypeName(static_cast<MapType>(i)));
  for (LevelVersion v : {LevelVersion::Version1, LevelVersion::Version2}) versions.emplace_back(LevelVersionName(v));
  // The order of the members is compared too. A list absent from the project is created empty by
  // the lookup and so fails as a mismatch.
  EXPECT_EQ(lists["MapType"], mapTypes);
  EXPECT_EQ(lists["LevelVersion"], versions);
}

}  // namespace
