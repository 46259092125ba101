// Reading a Tiled map into a LevelMap: settings, coordinates, and every fault
// named by file and place, with no map and nothing thrown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "combat/level_map/LevelMapLoader.h"
#include "engine/Log.h"
#include "resources/Resources.h"

using nlohmann::json;

namespace {

// A true "point" with zero width and height is how a Tiled file marks a point object. Without that
// key the loader takes the object for a rectangle, as the RectangleAsPoint case shows. The
// coordinates are map pixels counted from the top left corner, with y growing downwards.
json Point(int id, double x, double y) {
  return {{"id", id}, {"name", ""}, {"point", true}, {"x", x}, {"y", y}, {"width", 0}, {"height", 0}};
}

// x and y give the top left corner in pixels, not the centre, while the loader hands back centres.
// The rotation of 0 is written out because another angle is a fault for walls, which RotatedWall
// tests by setting 45.
json Rect(int id, double x, double y, double w, double h) {
  return {{"id", id}, {"name", ""}, {"x", x}, {"y", y}, {"width", w}, {"height", h}, {"rotation", 0}};
}

// The objects must arrive as a JSON list, so callers wrap them in json::array. A bare brace list
// whose elements are all pairs beginning with a string would turn into a JSON object instead.
json Layer(const char* name, json objects) {
  return {{"type", "objectgroup"}, {"name", name}, {"objects", std::move(objects)}, {"x", 0}, {"y", 0}};
}

// The type is the name Tiled writes beside the value, and the loader checks the two against each
// other: "int" with the value 2.5 is a fault, and so is "string" where "object" is needed.
json Property(const char* name, const char* type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// A 10 x 8 map of 32 px tiles with one object of every kind. Layer and
// property indices below refer to this order.
json SmallMap() {
  // The extraction area covers pixels 224 to 288 across and 160 to 224 down. On this map of 8
  // tiles that is x 7 to 9 and y 1 to 3 in world units.
  json leave = Rect(7, 224, 160, 64, 64);
  leave["name"] = "Exit";
  // A property of type "object" holds the id of another object. Here 8 is the point that closes
  // the LeavePoints list below; the two must stay in the same layer, or the area loses its
  // progress point.
  leave["properties"] = json::array({Property("progress", "object", 8)});
  // Object ids run from 1 to 8 across all layers, not per layer, since the loader refuses an id
  // used twice anywhere on the map. A new object here needs an unused id, and one that stays clear
  // of the 9 and 20 to 30 the fault cases add.
  json enemy = Point(3, 160, 80);
  enemy["name"] = "Gate";
  return {
      {"type", "map"},
      {"orientation", "orthogonal"},
      {"infinite", false},
      {"width", 10},
      {"height", 8},
      {"tilewidth", 32},
      {"tileheight", 32},
      {"properties", json::array({Property("thisMapType", "string", "DarkZone"),
                                  Property("thisVersion", "string", "Version2"), Property("enemyInsNum", "int", 1),
                                  Property("roundNum", "int", 3), Property("EnemyHP", "float", 120.5),
                                  Property("bossRound", "bool", true)})},
      {"layers", json::array({Layer("Walls", json::array({Rect(1, 0, 0, 320, 32), Rect(2, 64, 96, 64, 32)})),
                              Layer("OriginalPoints", json::array({Point(5, 32, 224)})),
                              Layer("EnemyPoints", json::array({enemy})),
                              Layer("BoxPoints", json::array({Point(4, 48, 208)})),
                              Layer("OriginalPointer", json::array({Point(6, 16, 16)})),
                              Layer("LeavePoints", json::array({leave, Point(8, 256, 144)}))})},
  };
}

// A 10 x 8 classroom: the boundary's top wall, the preset start, a desk, the
// shop counter and the door. Layer indices below refer to this order.
json SmallClassroom() {
  // The desk spans pixels 64 to 128 across and 64 to 96 down, so its centre is pixel (96, 80),
  // which becomes (3, 5.5) in world units.
  json desk = Rect(3, 64, 64, 64, 32);
  desk["name"] = "课桌";
  // The order matters to the fault cases: they reach maxHp as property 0 and rewardNum as property
  // 1.
  desk["properties"] = json::array({Property("maxHp", "int", 1000), Property("rewardNum", "int", 10)});
  // Starting from SmallMap keeps the size, tile and orientation keys. Both lists are then replaced
  // as a whole, because leftover extraction layers such as OriginalPoints would break the rules
  // for a SchoolZone map.
  json doc = SmallMap();
  doc["properties"] = json::array({Property("thisMapType", "string", "SchoolZone"),
                                   Property("thisVersion", "string", "Version1"), Property("enemyInsNum", "int", 0)});
  doc["layers"] = json::array({Layer("Walls", json::array({Rect(1, 0, 0, 320, 32)})),
                               Layer("OriginalPointer", json::array({Point(2, 32, 224)})),
                               Layer("SchoolObjects", json::array({desk})),
                               Layer("SchoolShops", json::array({Rect(4, 192, 64, 64, 32)})),
                               Layer("SchoolExits", json::array({Rect(5, 256, 192, 64, 64)}))});
  return doc;
}

// A 10 x 8 flying-sword town: a start point and one portal. Property and
// layer indices below refer to this order.
json SmallTown() {
  // This portal's centre is pixel (224, 96), so it ends up at (7, 5) with a size of 2 by 2 units.
  json portal = Rect(3, 192, 64, 64, 64);
  portal["name"] = "ToEasy";
  // The target is text that must spell a CultivateMapName member. It must also differ from the map
  // being parsed, which holds in ParseSmall because that parses as Arena.
  portal["properties"] = json::array({Property("targetZone", "string", "CultivateSingleEasy")});
  json doc = SmallMap();
  // A roundNum of 0 is what makes this CultivateZone map a town. A town needs a portal and must
  // have no monsters, hence the enemyInsNum of 0; with 1 or more rounds the rules for a match
  // apply instead.
  doc["properties"] = json::array({Property("thisMapType", "string", "CultivateZone"),
                                   Property("thisVersion", "string", "Version1"), Property("enemyInsNum", "int", 0),
                                   Property("roundNum", "int", 0)});
  doc["layers"] = json::array({Layer("Walls", json::array({Rect(1, 0, 0, 320, 32)})),
                               Layer("OriginalPoints", json::array({Point(2, 32, 224)})),
                               Layer("CultivateDoors", json::array({portal}))});
  return doc;
}

// A match of two rounds of two monsters. Property and layer indices as above.
json SmallMatch() {
  // The town supplies the wall and the start point. Only the counts, the monster values and the
  // third layer have to change to make a match of it.
  json doc = SmallTown();
  // Index 2 is enemyInsNum, the monsters per round, and index 3 below is roundNum. Two monsters
  // need at least two EnemyPoints, which the new layer 2 holds exactly, so raising the count to 3
  // is enough to break the rule.
  doc["properties"][2]["value"] = 2;
  doc["properties"][3]["value"] = 2;
  // The first pair spells out its type, and the bare braces after it are converted to the same
  // type. Pushing them in this order puts EnemyHP at property 4, EnemyAtk at 5 and EnemyDefense at
  // 6, the indices used by the match fault cases.
  for (auto [name, value] : {std::pair{"EnemyHP", 300}, {"EnemyAtk", 1}, {"EnemyDefense", 0}})
    doc["properties"].push_back(Property(name, "int", value));
  // This overwrites the portal layer instead of adding to the list, so EnemyPoints sits at layer
  // 2. Ids 3 and 4 are free because the portal with id 3 goes away with its layer.
  doc["layers"][2] = Layer("EnemyPoints", json::array({Point(3, 288, 32), Point(4, 288, 64)}));
  return doc;
}

// The file name given here is not opened; it only labels the result and the log lines. The fault
// cases rely on this exact text in the prefix "Level map test.tmj: ".
std::optional<LevelMap> ParseSmall(const json& doc) { return LevelMapLoader::Parse(doc, "test.tmj", MapName::Arena); }

// The comparison allows for float rounding, since positions come from dividing pixels by the tile
// size. These are EXPECT checks, so a wrong x does not hide a wrong y.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
}

class LevelMapLoaderTest : public ::testing::Test {
 protected:
  // Captured lines outlive a single test. Clearing them here lets the fault test demand exactly
  // one line, and keeps an earlier test's message from satisfying a Contains check.
  void SetUp() override { engine::Log::ClearCaptured(); }
};

TEST_F(LevelMapLoaderTest, ReadsSettingsAndTurnsTiledPixelsIntoWorldUnitsWithYUp) {
  const std::optional<LevelMap> map = ParseSmall(SmallMap());
  // The text after the assertion is evaluated only when the assertion fails. By then the loader
  // has logged its fault, so the last line tells which rule the map broke.
  ASSERT_TRUE(map) << engine::Log::Lines().back();
  EXPECT_EQ(map->thisMapName, MapName::Arena);
  EXPECT_EQ(map->file, "test.tmj");
  ExpectNear(map->size, {10, 8});
  EXPECT_EQ(map->thisMapType, MapType::DarkZone);
  EXPECT_EQ(map->thisVersion, LevelVersion::Version2);
  EXPECT_EQ(map->enemyInsNum, 1);
  // SmallMap sets no fullScore, and a DarkZone map may leave it out; the field then reads 0. Only
  // ChickenZone demands a value of at least 1.
  EXPECT_EQ(map->fullScore, 0);
  // Numeric properties without a field of their own are kept by name and read back as floating
  // point, whether the file calls them int, float or bool. A true bool reads as 1.
  EXPECT_EQ(map->Value("roundNum"), 3.0);
  EXPECT_EQ(map->Value("EnemyHP"), 120.5);
  EXPECT_EQ(map->Value("bossRound"), 1.0);
  // enemyInsNum has its own field, so it is not repeated among the named values, and asking for it
  // there gives an empty optional.
  EXPECT_FALSE(map->Value("enemyInsNum"));

  ASSERT_EQ(map->walls.size(), 2u);
  EXPECT_EQ(map->walls[1].id, 2);
  // World x is pixels divided by 32, and world y is 8 minus pixels divided by 32. The first wall's
  // centre is pixel (160, 16), giving 160 / 32 = 5 and 8 - 0.5 = 7.5. The second's is (96, 112),
  // giving 3 and 8 - 3.5 = 4.5.
  ExpectNear(map->walls[0].rect.center, {5, 7.5f});
  ExpectNear(map->walls[1].rect.center, {3, 4.5f});
  ExpectNear(map->walls[1].rect.size, {2, 1});
  ASSERT_EQ(map->enemyPoints.size(), 1u);
  EXPECT_EQ(map->enemyPoints[0].name, "Gate");
  // A point is converted as it stands, with no half size added: pixel (160, 80) becomes 5 and 8 -
  // 2.5 = 5.5.
  ExpectNear(map->enemyPoints[0].position, {5, 5.5f});
  ExpectNear(map->boxPoints.at(0).position, {1.5f, 1.5f});
  ExpectNear(map->originalPoints.at(0).position, {1, 1});
  // The preset start is optional and kept apart from the ordinary start points, so it has to be
  // tested before it is read.
  ASSERT_TRUE(map->originalPointer);
  ExpectNear(map->originalPointer->position, {0.5f, 7.5f});
  // The LeavePoints layer holds two objects, but only the rectangle becomes an entry. The point
  // with id 8 is folded into it as progressPosition: pixel (256, 144) becomes (8, 3.5).
  ASSERT_EQ(map->leavePoints.size(), 1u);
  EXPECT_EQ(map->leavePoints[0].name, "Exit");
  ExpectNear(map->leavePoints[0].area.center, {8, 2});
  ExpectNear(map->leavePoints[0].area.size, {2, 2});
  ExpectNear(map->leavePoints[0].progressPosition, {8, 3.5f});
  // The area runs from (7, 1) to (9, 3). Its lower left corner counts as inside, while an x of 6.9
  // is just left of it.
  EXPECT_TRUE(map->leavePoints[0].area.Contains({7, 1}));
  EXPECT_FALSE(map->leavePoints[0].area.Contains({6.9f, 2}));
}

TEST_F(LevelMapLoaderTest, OtherTileSizesScaleToOneTilePerUnitAndPictureLayersAreSkipped) {
  json doc = SmallMap();
  // The two sizes change together because the loader refuses tiles that are not square. The object
  // pixels stay as they were, so every object shrinks to half its size in units while the map
  // remains 10 by 8.
  doc["tilewidth"] = doc["tileheight"] = 64;
  // A tile layer is passed over before its name is checked. "Ground" would be a fault on an object
  // layer, since the game reads no layer of that name.
  doc["layers"].push_back({{"type", "tilelayer"}, {"name", "Ground"}, {"data", json::array()}});
  const std::optional<LevelMap> map = ParseSmall(doc);
  ASSERT_TRUE(map) << engine::Log::Lines().back();
  ExpectNear(map->size, {10, 8});
  // With 64 px tiles the pixel (160, 80) becomes 160 / 64 = 2.5 and 8 - 80 / 64 = 6.75.
  ExpectNear(map->enemyPoints.at(0).position, {2.5f, 6.75f});
  ExpectNear(map->walls.at(1).rect.size, {1, 0.5f});
}

TEST_F(LevelMapLoaderTest, ModeRulesThatAMapMeets) {
  json chicken = SmallMap();
  chicken["properties"][0]["value"] = "ChickenZone";
  // Without this property the change to ChickenZone alone is a fault, as the
  // ChickenZoneWithoutGoal case shows.
  chicken["properties"].push_back(Property("fullScore", "int", 10));
  chicken["layers"].erase(5);  // no extraction in a deathmatch
  const std::optional<LevelMap> map = ParseSmall(chicken);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->fullScore, 10);
  EXPECT_TRUE(map->leavePoints.empty());

  json presetOnly = SmallMap();
  // Layer 1 is OriginalPoints. Emptying it leaves only the preset start in layer 4, and one of the
  // two is enough on this kind of map; the NoStartPoint case empties both.
  presetOnly["layers"][1]["objects"] = json::array();
  EXPECT_TRUE(ParseSmall(presetOnly));
}

TEST_F(LevelMapLoaderTest, AClassroomHasItsSchoolObjectsShopAndDoor) {
  const std::optional<LevelMap> map = ParseSmall(SmallClassroom());
  ASSERT_TRUE(map) << engine::Log::Lines().back();
  EXPECT_EQ(map->thisMapType, MapType::SchoolZone);
  ASSERT_TRUE(map->originalPointer);
  // The classroom's preset start is pixel (32, 224), which becomes 1 and 8 - 7 = 1.
  ExpectNear(map->originalPointer->position, {1, 1});
  ASSERT_EQ(map->schoolObjects.size(), 1u);
  const MapSchoolObject& desk = map->schoolObjects[0];
  EXPECT_EQ(desk.id, 3);
  // The object's name in the file is what fills kind, so the loader refuses a school object
  // without a name.
  EXPECT_EQ(desk.kind, "课桌");
  EXPECT_EQ(desk.maxHp, 1000);
  EXPECT_EQ(desk.rewardNum, 10);
  ExpectNear(desk.rect.center, {3, 5.5f});
  ExpectNear(desk.rect.size, {2, 1});
  ASSERT_EQ(map->schoolShops.size(), 1u);
  // The shop's centre is pixel (224, 80), giving 7 and 8 - 2.5 = 5.5. The door's below is pixel
  // (288, 224), giving 9 and 8 - 7 = 1.
  ExpectNear(map->schoolShops[0].area.center, {7, 5.5f});
  ASSERT_EQ(map->schoolExits.size(), 1u);
  EXPECT_EQ(map->schoolExits[0].id, 5);
  ExpectNear(map->schoolExits[0].area.center, {9, 1});
}

TEST_F(LevelMapLoaderTest, AFlyingSwordTownHasPortalsAndAMatchHasRoundsOfMonsters) {
  const std::optional<LevelMap> town = ParseSmall(SmallTown());
  ASSERT_TRUE(town) << engine::Log::Lines().back();
  ASSERT_EQ(town->cultivateDoors.size(), 1u);
  const MapPortal& portal = town->cultivateDoors[0];
  EXPECT_EQ(portal.id, 3);
  EXPECT_EQ(portal.name, "ToEasy");
  // The text in the file has been turned into the enum member by this point, so a misspelt target
  // fails while the map is parsed and not when a player steps in.
  EXPECT_EQ(portal.targetZone, CultivateMapName::CultivateSingleEasy);
  ExpectNear(portal.area.center, {7, 5});
  ExpectNear(portal.area.size, {2, 2});

  const std::optional<LevelMap> match = ParseSmall(SmallMatch());
  ASSERT_TRUE(match) << engine::Log::Lines().back();
  EXPECT_EQ(match->Value("roundNum"), 2);
  EXPECT_EQ(match->Value("EnemyHP"), 300);
  // A portal may lead anywhere but to the map it stands on.
  EXPECT_FALSE(LevelMapLoader::Parse(SmallTown(), "test.tmj", MapName::CultivateSingleEasy));
  // The same town parsed as Arena above without a fault. Only the map name passed to Parse
  // differs, so this line proves that the rule compares the target with that name.
  EXPECT_TRUE(engine::Log::Contains("its \"targetZone\" is the map it stands on"));
}

// One row of the fault table: a sound map is built, damaged in one respect and parsed, and the
// resulting log line is compared. A new fault needs only a new row.
struct FaultCase {
  // This becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits, which googletest requires.
  const char* name;
  // It edits the document in place. Damage should break a single rule, because the test accepts
  // one log line and the loader may meet another fault first.
  std::function<void(json&)> damage;
  const char* message;  // what the log line says after "Level map test.tmj: "
  // Rows that leave this out damage SmallMap. The map is built anew for each test, so one row's
  // damage cannot reach the next.
  json (*map)() = SmallMap;  // the map that is damaged
};

// Googletest finds this by its argument type and prints the case name in failure messages, instead
// of the raw bytes of the struct. It must stay in the same namespace as FaultCase to be found.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Deriving from LevelMapLoaderTest brings its SetUp along, so the log is empty before each case.
class LevelMapFaults : public LevelMapLoaderTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LevelMapFaults, NameFileAndPlaceAndGiveNoMap) {
  json doc = GetParam().map();
  GetParam().damage(doc);
  EXPECT_FALSE(ParseSmall(doc));
  // Exactly one line is wanted: the loader stops at its first fault instead of reporting the ones
  // that follow from it. Counting by the prefix also catches a second message with a different
  // wording.
  ASSERT_EQ(engine::Log::Count("Level map test.tmj"), 1u);
  // The prefix is joined to the message and looked for inside the log, so a row may give just the
  // beginning of the text. The path in brackets is a JSON pointer into the document, counting from
  // 0.
  EXPECT_TRUE(engine::Log::Contains(std::string("Level map test.tmj: ") + GetParam().message))
      << engine::Log::Lines().back();
}

// The result is a reference into the document, so assigning to it or erasing from it changes the
// map itself. Indices are positions in the lists, not object ids. A position past the end of a
// list does not fail here: the JSON library fills the gap with null values.
json& Object(json& doc, int layer, int index) { return doc["layers"][layer]["objects"][index]; }

// Messages name an object by its id, or by "#" and its position when the id is missing.
// WallOffTheMap moves a 64 px wall to x 300, so it ends at 364 on a map 320 px wide. IdTwice gives
// the box point id 3, which the enemy point already has. New properties and layers on SmallMap
// land at index 6, after the six it has. roundNum 2.5 fails as an int property, while 1.5 as a
// float passes that check and fails the rule of its mode.
const FaultCase kFaults[] = {
    {"NotAnObject", [](json& d) { d = json::array(); }, "map (/): must be a JSON object"},
    {"Tileset", [](json& d) { d["type"] = "tileset"; }, "map (/type): must be \"map\""},
    {"Isometric", [](json& d) { d["orientation"] = "isometric"; }, "map (/orientation): must be \"orthogonal\""},
    {"Infinite", [](json& d) { d["infinite"] = true; }, "map (/infinite): an infinite map"},
    {"NoWidth", [](json& d) { d.erase("width"); }, "map (/width): is missing"},
    {"ZeroHeight", [](json& d) { d["height"] = 0; }, "map (/height): must be positive"},
    {"HugeWidth", [](json& d) { d["width"] = 1e300; }, "map (/width): must be a whole number"},
    {"TallTiles", [](json& d) { d["tileheight"] = 64; }, "map (/tileheight): must equal tilewidth"},
    {"LayersNotAList", [](json& d) { d["layers"] = json::object(); }, "map (/layers): must be a list"},
    {"NoMapType", [](json& d) { d["properties"].erase(0); },
     "map (/properties): the map property \"thisMapType\" is missing"},
    {"MapTypeMisspelt", [](json& d) { d["properties"][0]["value"] = "Darkzone"; },
     "map property \"thisMapType\" (/properties/0/value): \"Darkzone\" is no MapType member"},
    {"VersionUnknown", [](json& d) { d["properties"][1]["value"] = "Version3"; },
     "map property \"thisVersion\" (/properties/1/value): \"Version3\" is no LevelVersion member"},
    {"VersionNotText", [](json& d) { d["properties"][1] = Property("thisVersion", "int", 1); },
     "map property \"thisVersion\" (/properties/1/type): must be \"string\", not \"int\""},
    {"EnemyCountAsFloat", [](json& d) { d["properties"][2] = Property("enemyInsNum", "float", 2.5); },
     "map property \"enemyInsNum\" (/properties/2/type): must be \"int\""},
    {"EnemyCountNegative", [](json& d) { d["properties"][2]["value"] = -1; },
     "map property \"enemyInsNum\" (/properties/2/value): must not be negative"},
    {"IntPropertyHoldsAFraction", [](json& d) { d["properties"][3]["value"] = 2.5; },
     "map property \"roundNum\" (/properties/3/value): must be a whole number"},
    {"PropertyTwice", [](json& d) { d["properties"].push_back(Property("roundNum", "int", 4)); },
     "map property \"roundNum\" (/properties/6): is set twice"},
    {"TextProperty", [](json& d) { d["properties"].push_back(Property("note", "string", "hi")); },
     "map property \"note\" (/properties/6/type): \"string\" is not read"},
    {"PropertyWithoutName", [](json& d) { d["properties"][3].erase("name"); },
     "map property #3 (/properties/3/name): is missing"},
    {"UnknownLayer", [](json& d) { d["layers"][3]["name"] = "BoxPoint"; },
     "layer \"BoxPoint\" (/layers/3/name): is no layer the game reads"},
    {"LayerTwice", [](json& d) { d["layers"].push_back(Layer("Walls", json::array())); },
     "layer \"Walls\" (/layers/6): there are two layers of this name"},
    {"GroupLayer", [](json& d) { d["layers"][0]["type"] = "group"; },
     "layer \"Walls\" (/layers/0): group layers are not read"},
    {"OffsetLayer", [](json& d) { d["layers"][2]["offsetx"] = 8; }, "layer \"EnemyPoints\" (/layers/2): the layer is offset"},
    {"EllipseWall", [](json& d) { Object(d, 0, 1)["ellipse"] = true; },
     "layer \"Walls\", object 2 (/layers/0/objects/1): must be a rectangle object, not: ellipse"},
    {"RotatedWall", [](json& d) { Object(d, 0, 1)["rotation"] = 45; },
     "layer \"Walls\", object 2 (/layers/0/objects/1/rotation): must be 0"},
    {"FlatWall", [](json& d) { Object(d, 0, 1)["height"] = 0; },
     "layer \"Walls\", object 2 (/layers/0/objects/1/height): must be positive"},
    {"WallOffTheMap", [](json& d) { Object(d, 0, 1)["x"] = 300; },
     "layer \"Walls\", object 2 (/layers/0/objects/1): lies outside the map"},
    {"RectangleAsPoint", [](json& d) { Object(d, 2, 0) = Rect(3, 160, 80, 32, 32); },
     "layer \"EnemyPoints\", object 3 (/layers/2/objects/0): must be a point object, not: rectangle"},
    {"PointAboveTheMap", [](json& d) { Object(d, 3, 0)["y"] = -10; },
     "layer \"BoxPoints\", object 4 (/layers/3/objects/0): lies outside the map"},
    {"PointWithoutX", [](json& d) { Object(d, 3, 0).erase("x"); },
     "layer \"BoxPoints\", object 4 (/layers/3/objects/0/x): is missing"},
    {"PointXAsText", [](json& d) { Object(d, 3, 0)["x"] = "48"; },
     "layer \"BoxPoints\", object 4 (/layers/3/objects/0/x): must be a number"},
    {"ObjectWithoutId", [](json& d) { Object(d, 3, 0).erase("id"); },
     "layer \"BoxPoints\", object #0 (/layers/3/objects/0/id): is missing"},
    {"IdTwice", [](json& d) { Object(d, 3, 0)["id"] = 3; },
     "layer \"BoxPoints\", object 3 (/layers/3/objects/0/id): another object has the same id"},
    {"TwoPresetStarts", [](json& d) { d["layers"][4]["objects"].push_back(Point(9, 48, 48)); },
     "layer \"OriginalPointer\" (/layers/4): holds 2 objects"},
    {"AreaWithoutProgress", [](json& d) { Object(d, 5, 0).erase("properties"); },
     "layer \"LeavePoints\", object 7 (/layers/5/objects/0): an extraction area needs an object property \"progress\""},
    {"ProgressAsInt", [](json& d) { Object(d, 5, 0)["properties"][0]["type"] = "int"; },
     "layer \"LeavePoints\", object 7, property \"progress\" (/layers/5/objects/0/properties/0/type): must be "
     "\"object\", not \"int\""},
    {"ProgressNamesNothing", [](json& d) { Object(d, 5, 0)["properties"][0]["value"] = 99; },
     "layer \"LeavePoints\", object 7 (/layers/5/objects/0): its \"progress\" names object 99"},
    {"ProgressNamesAWall", [](json& d) { Object(d, 5, 0)["properties"][0]["value"] = 1; },
     "layer \"LeavePoints\", object 7 (/layers/5/objects/0): its \"progress\" names object 1, which is no point of "
     "this layer"},
    {"ProgressPointOfNoArea", [](json& d) { d["layers"][5]["objects"].push_back(Point(9, 32, 32)); },
     "layer \"LeavePoints\" (/layers/5): point object 9 is the progress point of no extraction area"},
    {"NoStartPoint", [](json& d) { d["layers"][1]["objects"] = d["layers"][4]["objects"] = json::array(); },
     "map (/layers): the map has no start point"},
    {"DarkZoneWithoutExit", [](json& d) { d["layers"].erase(5); },
     "map (/layers): a DarkZone map needs at least one extraction area"},
    {"ChickenZoneWithoutGoal", [](json& d) { d["properties"][0]["value"] = "ChickenZone"; },
     "map (/properties): a ChickenZone map needs a map property \"fullScore\" of at least 1"},
    {"Version1WithTooFewBoxes", [](json& d) { d["properties"][1]["value"] = "Version1"; },
     "map (/layers): a Version1 map spawns 10 containers but has 1 points in BoxPoints"},
    {"Version1WithTooFewEnemyPoints",
     [](json& d) {
       // Version1 demands ten containers, so the box points must be made up first or that rule
       // would be reported in place of this one.
       d["properties"][1]["value"] = "Version1";
       // Two enemies are now asked for, while the EnemyPoints layer still holds a single point.
       d["properties"][2]["value"] = 2;
       // Ids 20 to 28 add nine points to the one already there, which makes ten. The ids are
       // unused, and x from 68 to 76 keeps the points on the map, so no other rule is broken.
       for (int id = 20; id < 29; ++id) d["layers"][3]["objects"].push_back(Point(id, 48 + id, 208));
     },
     "map (/layers): enemyInsNum is 2 but EnemyPoints holds only 1 points"},
    {"SchoolExitOnAnExtractionMap",
     [](json& d) { d["layers"].push_back(Layer("SchoolExits", json::array({Rect(30, 0, 32, 32, 32)}))); },
     "map (/layers): SchoolObjects, SchoolShops and SchoolExits belong to SchoolZone maps only", SmallMap},
    {"SchoolObjectWithoutKind", [](json& d) { Object(d, 2, 0)["name"] = ""; },
     "layer \"SchoolObjects\", object 3 (/layers/2/objects/0/name): a school object needs a name", SmallClassroom},
    {"SchoolObjectAsPoint", [](json& d) { Object(d, 2, 0)["point"] = true; },
     "layer \"SchoolObjects\", object 3 (/layers/2/objects/0): must be a rectangle object, not: point", SmallClassroom},
    {"SchoolObjectWithoutHp", [](json& d) { Object(d, 2, 0)["properties"].erase(0); },
     "layer \"SchoolObjects\", object 3 (/layers/2/objects/0): needs an int object property \"maxHp\"", SmallClassroom},
    {"SchoolObjectOfNoHp", [](json& d) { Object(d, 2, 0)["properties"][0]["value"] = 0; },
     "layer \"SchoolObjects\", object 3 (/layers/2/objects/0): its property \"maxHp\" is 0; it must be at least 1",
     SmallClassroom},
    {"SchoolObjectThatCosts", [](json& d) { Object(d, 2, 0)["properties"][1]["value"] = -5; },
     "layer \"SchoolObjects\", object 3 (/layers/2/objects/0): its property \"rewardNum\" is -5; it must be at least 0",
     SmallClassroom},
    {"SchoolRewardAsFloat", [](json& d) { Object(d, 2, 0)["properties"][1]["type"] = "float"; },
     "layer \"SchoolObjects\", object 3, property \"rewardNum\" (/layers/2/objects/0/properties/1/type): must be "
     "\"int\", not \"float\"",
     SmallClassroom},
    {"ShopOffTheMap", [](json& d) { Object(d, 3, 0)["x"] = 300; },
     "layer \"SchoolShops\", object 4 (/layers/3/objects/0): lies outside the map", SmallClassroom},
    {"ClassroomWithoutDoor", [](json& d) { d["layers"].erase(4); },
     "map (/layers): a SchoolZone map needs an exit door (layer SchoolExits)", SmallClassroom},
    {"ClassroomWithStartPointsOnly",
     [](json& d) { d["layers"][1] = Layer("OriginalPoints", json::array({Point(2, 32, 224)})); },
     "map (/layers): a SchoolZone map starts the player at its preset start point", SmallClassroom},
    {"ClassroomWithStartPoints",
     [](json& d) { d["layers"].push_back(Layer("OriginalPoints", json::array({Point(9, 32, 200)}))); },
     "map (/layers): a SchoolZone map does not read OriginalPoints", SmallClassroom},
    {"PortalWithoutTarget", [](json& d) { Object(d, 2, 0).erase("properties"); },
     "layer \"CultivateDoors\", object 3 (/layers/2/objects/0): a portal needs a text object property \"targetZone\"",
     SmallTown},
    {"PortalToNoMatch", [](json& d) { Object(d, 2, 0)["properties"][0]["value"] = "Frontier"; },
     "layer \"CultivateDoors\", object 3 (/layers/2/objects/0): its \"targetZone\" \"Frontier\" is no CultivateMapName",
     SmallTown},
    {"PortalTargetAsInt", [](json& d) { Object(d, 2, 0)["properties"][0] = Property("targetZone", "int", 2); },
     "layer \"CultivateDoors\", object 3, property \"targetZone\" (/layers/2/objects/0/properties/0/type): must be "
     "\"string\"",
     SmallTown},
    {"PortalAsPoint", [](json& d) { Object(d, 2, 0)["point"] = true; },
     "layer \"CultivateDoors\", object 3 (/layers/2/objects/0): must be a rectangle object", SmallTown},
    {"PortalOnAnExtractionMap",
     [](json& d) {
       // The portal is complete, with a free id, a place on the map and a known target. The only
       // thing left to object to is the map type, DarkZone.
       json portal = Rect(30, 0, 32, 32, 32);
       portal["properties"] = json::array({Property("targetZone", "string", "CultivateSingleEasy")});
       d["layers"].push_back(Layer("CultivateDoors", json::array({portal})));
     },
     "map (/layers): CultivateDoors belong to CultivateZone maps only", SmallMap},
    {"NoRounds", [](json& d) { d["properties"].erase(3); },
     "map (/properties): a CultivateZone map needs an int map property \"roundNum\"", SmallTown},
    {"TownWithoutPortal", [](json& d) { d["layers"].erase(2); },
     "map (/layers): a town (roundNum 0) needs a portal", SmallTown},
    {"TownWithMonsters", [](json& d) { d["properties"][2]["value"] = 3; },
     "map (/properties): a town (roundNum 0) has no monsters", SmallTown},
    {"MatchWithoutMonsterHP", [](json& d) { d["properties"].erase(4); },
     "map (/properties): a CultivateZone map needs an int map property \"EnemyHP\"", SmallMatch},
    {"MatchOfFractionalRounds", [](json& d) { d["properties"][3] = Property("roundNum", "float", 1.5); },
     "map (/properties): the map property \"roundNum\" must be a whole number of at least 0", SmallMatch},
    {"MonstersOfNoHP", [](json& d) { d["properties"][4]["value"] = 0; },
     "map (/properties): the map property \"EnemyHP\" must be a whole number of at least 1", SmallMatch},
    {"ClawsThatHeal", [](json& d) { d["properties"][5]["value"] = -1; },
     "map (/properties): the map property \"EnemyAtk\" must be a whole number of at least 0", SmallMatch},
    {"RoundsWithoutMonsters", [](json& d) { d["properties"][2]["value"] = 0; },
     "map (/properties): a round needs monsters", SmallMatch},
    {"RoundsOfMoreMonstersThanPoints", [](json& d) { d["properties"][2]["value"] = 3; },
     "map (/layers): a round spawns 3 monsters but EnemyPoints holds only 2 points", SmallMatch},
};

// The generator turns each row into a test of its own, such as
// LevelMap/LevelMapFaults.NameFileAndPlaceAndGiveNoMap/Tileset, so a single fault can be run by a
// filter.
INSTANTIATE_TEST_SUITE_P(LevelMap, LevelMapFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Map files on disk: a missing one and a broken one are named, not thrown.
class LevelMapFileTest : public LevelMapLoaderTest {
 protected:
  // This override hides the base SetUp, which is therefore called by hand to clear the log. The
  // process id in the folder name keeps test processes that run side by side out of each other's
  // files.
  void SetUp() override {
    LevelMapLoaderTest::SetUp();
    root_ = std::filesystem::temp_directory_path() / ("pawstrike-levelmap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "levels");
    engine::Resources::SetRoot(root_);
  }
  // The root is reset before the folder goes, so Resources is not left pointing at a deleted
  // directory for the tests that follow.
  void TearDown() override {
    engine::Resources::SetRoot({});
    std::filesystem::remove_all(root_);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a Load that follows.
  void Write(const char* name, const std::string& text) { std::ofstream(root_ / "levels" / name) << text; }

  // SetUp fills this, Write puts files under its levels folder, and TearDown deletes it with
  // everything inside.
  std::filesystem::path root_;
};

TEST_F(LevelMapFileTest, ReadsTheFileNamedByTheMapNameMember) {
  // The path is made of the member's name and is relative to the resource root.
  EXPECT_EQ(LevelMapLoader::PathOf(MapName::ForbiddenZone), "levels/ForbiddenZone.tmj");
  Write("Desert.tmj", SmallMap().dump());
  const std::optional<LevelMap> map = LevelMapLoader::Load(MapName::Desert);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->thisMapName, MapName::Desert);
  // The result keeps the relative path and not the temporary folder, so log lines read the same
  // wherever the root lies.
  EXPECT_EQ(map->file, "levels/Desert.tmj");
}

TEST_F(LevelMapFileTest, MissingOrBrokenFilesAreNamed) {
  // Nothing has been written yet, so the file is missing. The same log text is expected below for
  // a file that exists but does not parse.
  EXPECT_FALSE(LevelMapLoader::Load(MapName::Desert));
  EXPECT_TRUE(engine::Log::Contains("Level map levels/Desert.tmj: cannot be read"));

  Write("Arena.tmj", "{\"type\": \"map\", ");
  EXPECT_FALSE(LevelMapLoader::Load(MapName::Arena));
  EXPECT_TRUE(engine::Log::Contains("Level map levels/Arena.tmj: cannot be read"));
  EXPECT_TRUE(engine::Log::Contains("Arena.tmj:1:17: not valid JSON: syntax error"));
}

}  // namespace
