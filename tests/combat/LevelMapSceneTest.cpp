// Level scenes built from the maps: the scene objects the level controllers
// find, their colliders, the controller registry, and loads that fail cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "combat/level_map/LevelControllerRegistry.h"
#include "combat/level_map/LevelMapLoader.h"
#include "combat/level_map/LevelSceneBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "physics/BoxCollider2D.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Records the tags of what its object touches, and of which kind the contact is.
class TouchProbe : public Component {
 public:
  // Entries are kept in the order the contacts begin. Only enter callbacks write here, so leaving
  // an object adds nothing, and a test clears the list between two steps.
  std::vector<std::string> seen;
  void OnTriggerEnter2D(Collider& other) override { seen.push_back("trigger " + other.gameObject().tag); }
  void OnCollisionEnter2D(Collider& other) override { seen.push_back("collision " + other.gameObject().tag); }
};

// The fixture swaps the controller factories of three map types for one that only records its
// calls. Scenes can then be loaded without real level controllers, and a test can see what was
// built from made_.
class LevelSceneTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The scenes have to be registered before a test asks SceneManager to load one by name.
    LevelSceneBuilder::RegisterAll();
    for (MapType type : {MapType::DarkZone, MapType::ChickenZone, MapType::RougeZone})
      saved_.emplace_back(type, LevelControllerRegistry::Register(type, [this](GameObject* root, const LevelMap& map) {
                            // An entry is the root's name and the map's type, such as "Frontier
                            // DarkZone", so it proves both that the root was named and that the
                            // right map was passed along.
                            made_.push_back(root->name + " " + std::string(MapTypeName(map.thisMapType)));
                            // The child stands in for a real controller, and tests look it up by
                            // this name under the scene's root.
                            GameObject::Create("Controller", root);
                            // True reports that the controller was made. A false here makes the
                            // whole load fail, which ControllerRefuses tests.
                            return true;
                          }));
  }
  void TearDown() override {
    // The saved factories go back even if a test registered its own in between. The recording ones
    // capture this fixture, so they must not stay in the registry after it is destroyed.
    for (auto& [type, factory] : saved_) LevelControllerRegistry::Register(type, std::move(factory));
    WorldTest::TearDown();
  }

  // Loads a scene with activation allowed and runs frames until it is done.
  std::shared_ptr<AsyncOperation> Load(MapName name) {
    // Loading spreads over frames, so the operation is driven by hand. The limit of 20 turns a
    // load that never ends into a failed check instead of a hang. A failed load also has to be
    // done; callers tell the two apart with failed().
    auto op = SceneManager::LoadSceneAsync(MapNameText(name));
    for (int i = 0; i < 20 && !op->isDone(); ++i) Frames(1);
    EXPECT_TRUE(op->isDone());
    return op;
  }

  std::vector<std::string> made_;
  std::vector<std::pair<MapType, LevelControllerRegistry::Factory>> saved_;
};

void ExpectAt(GameObject* g, Vector2 at) {
  // The assertion leaves only this helper, not the calling test, but it does keep a missing object
  // from being dereferenced below.
  ASSERT_NE(g, nullptr);
  EXPECT_FLOAT_EQ(g->transform().position().x, at.x);
  EXPECT_FLOAT_EQ(g->transform().position().y, at.y);
}

void ExpectPoints(GameObject* root, std::string_view group, const std::vector<MapPoint>& points) {
  GameObject* parent = root->FindChild(group);
  ASSERT_NE(parent, nullptr) << group;
  // The counts must agree before the loop, which uses one index for both lists. Children are
  // expected in the order of the map's points.
  ASSERT_EQ(parent->childCount(), points.size()) << group;
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(parent->GetChild(i)->name, points[i].name);
    ExpectAt(parent->GetChild(i), points[i].position);
  }
}

// An object of the tag at the rectangle, with a static box collider covering it.
void ExpectBlock(GameObject* g, const char* tag, const MapRect& rect, bool trigger) {
  EXPECT_EQ(g->tag, tag);
  ExpectAt(g, rect.center);
  // The collider is looked up on the object itself, whose position is the centre of the rectangle.
  // Together with the equal size below, that makes the box cover the rectangle exactly.
  auto* box = g->GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, rect.size);
  EXPECT_TRUE(box->isStatic);
  // This flag is the difference between a wall, which blocks, and an extraction area, which only
  // reports being entered.
  EXPECT_EQ(box->isTrigger, trigger);
}

// A picture of the map's look over the rectangle, repeating or stretched.
void ExpectPicture(GameObject* g, std::string_view picture, Vector2 size, bool repeats) {
  auto* r = g->GetComponent<SpriteRenderer>();
  ASSERT_NE(r, nullptr) << g->name;
  // A picture that could not be found would leave the sprite null, so this is checked before its
  // path is read.
  ASSERT_NE(r->sprite, nullptr) << g->name;
  EXPECT_EQ(r->sprite->path, picture) << g->name;
  EXPECT_EQ(r->DrawnSize(), size) << g->name;
  // A repeating picture has a tile size above 0 in both directions; a stretched one does not.
  EXPECT_EQ(r->tileSize.x > 0 && r->tileSize.y > 0, repeats) << g->name;
}

TEST_F(LevelSceneTest, BuildsTheSceneObjectsOfTheMapAndItsController) {
  // The map is read once more, apart from the scene, and serves as the expected values. The test
  // therefore goes on working when the Frontier map is edited, as long as it presets no start
  // point.
  const std::optional<LevelMap> map = LevelMapLoader::Load(MapName::Frontier);
  ASSERT_TRUE(map);
  auto op = Load(MapName::Frontier);
  ASSERT_FALSE(op->failed()) << Log::Lines().back();
  Scene* scene = SceneManager::GetSceneByName("Frontier");
  ASSERT_NE(scene, nullptr);
  GameObject* root = scene->FindRoot("Frontier");
  ASSERT_NE(root, nullptr);
  // Comparing the whole list shows that the factory ran exactly once.
  EXPECT_EQ(made_, std::vector<std::string>{"Frontier DarkZone"});
  EXPECT_NE(root->FindChild("Controller"), nullptr);

  GameObject* walls = root->FindChild(level_scene::kWalls);
  ASSERT_EQ(walls->childCount(), map->walls.size());
  for (size_t i = 0; i < map->walls.size(); ++i) {
    ExpectBlock(walls->GetChild(i), "Wall", map->walls[i].rect, false);
    ExpectPicture(walls->GetChild(i), "Tiles/墙壁", map->walls[i].rect.size, true);
  }
  // The floor covers the whole map, under everything else.
  GameObject* floor = root->FindChild(level_scene::kFloor);
  ASSERT_NE(floor, nullptr);
  // The world origin is the map's lower left corner, so the centre lies at half the size: (5, 4)
  // for a map of 10 by 8.
  ExpectAt(floor, map->size / 2);
  ExpectPicture(floor, "Tiles/草地", map->size, true);
  // The lower order is drawn first, so the floor stays behind the walls.
  EXPECT_LT(floor->GetComponent<SpriteRenderer>()->sortingOrder,
            walls->GetChild(0)->GetComponent<SpriteRenderer>()->sortingOrder);
  ExpectPoints(root, level_scene::kEnemyPoints, map->enemyPoints);
  ExpectPoints(root, level_scene::kBoxPoints, map->boxPoints);
  ExpectPoints(root, level_scene::kOriginalPoints, map->originalPoints);
  EXPECT_EQ(root->FindChild(level_scene::kOriginalPointer), nullptr) << "Frontier presets no start point";

  GameObject* leaves = root->FindChild(level_scene::kLeavePoints);
  ASSERT_EQ(leaves->childCount(), map->leavePoints.size());
  for (size_t i = 0; i < map->leavePoints.size(); ++i) {
    ExpectBlock(leaves->GetChild(i), "LeavePoint", map->leavePoints[i].area, true);
    ExpectPicture(leaves->GetChild(i), "Sprites/场景/撤离点", map->leavePoints[i].area.size, false);
    // The progress object is a child of its area, but the position compared is the one in the
    // world, not an offset from the area.
    ExpectAt(leaves->GetChild(i)->FindChild(level_scene::kProgress), map->leavePoints[i].progressPosition);
  }
  // These groups come from no layer of the map. They have to exist and be empty once the scene is
  // built.
  for (std::string_view group : {level_scene::kEnemyInsT, level_scene::kBoxInsT, level_scene::kPropInsT}) {
    ASSERT_NE(root->FindChild(group), nullptr) << group;
    EXPECT_EQ(root->FindChild(group)->childCount(), 0u);
  }
}

// A fighter's body overlapping a wall collides with it; standing in an
// extraction area triggers it. Both report the tags the fighters test.
TEST_F(LevelSceneTest, WallsBlockAndExtractionAreasTrigger) {
  const std::optional<LevelMap> map = LevelMapLoader::Load(MapName::Arena);
  ASSERT_TRUE(map);
  ASSERT_FALSE(Load(MapName::Arena)->failed());
  GameObject* body = GameObject::Create("Body");
  auto* collider = body->AddComponent<BoxCollider2D>();
  collider->size = {1, 1};
  auto* probe = body->AddComponent<TouchProbe>();

  const MapRect& wall = map->walls.back().rect;
  // The body is 1 unit wide, so it reaches 0.5 to either side. Placed 0.4 beyond the wall's right
  // edge, it overlaps the wall by 0.1: for an edge at 10 it spans 9.9 to 10.9.
  body->transform().SetPosition(Vector3(wall.max().x + 0.4f, wall.center.y));
  Frames(1);
  // The list must hold this single entry, so the last wall needs free space to its right at the
  // height of its centre.
  EXPECT_EQ(probe->seen, std::vector<std::string>{"collision Wall"});

  // The wall's entry has to go, or the comparison after the move would see two.
  probe->seen.clear();
  body->transform().SetPosition(map->leavePoints.front().area.center);
  Frames(1);
  EXPECT_EQ(probe->seen, std::vector<std::string>{"trigger LeavePoint"});
}

TEST_F(LevelSceneTest, OriginalPointerIsBuiltWhenTheMapPresetsOne) {
  // The map is made by hand and given straight to BuildObjects, so no file, scene load or
  // controller takes part.
  LevelMap map;
  map.thisMapName = MapName::SchoolMap1;
  map.originalPointer = MapPoint{3, "Door", {4, 2}};
  GameObject* root = LevelSceneBuilder::BuildObjects(map);
  EXPECT_EQ(root->name, "SchoolMap1");
  ExpectAt(root->FindChild(level_scene::kOriginalPointer), {4, 2});
  // The group is made even when the map has no such points, so code that looks it up finds an
  // empty parent and not null.
  EXPECT_EQ(root->FindChild(level_scene::kOriginalPoints)->childCount(), 0u);
}

TEST_F(LevelSceneTest, EveryShippedMapBuildsAsAScene) {
  for (MapName name : {MapName::Frontier, MapName::Arena, MapName::ForbiddenZone, MapName::ChickenZone,
                       MapName::OldZone, MapName::FogIsland, MapName::ColdZone, MapName::Desert, MapName::RougeMap1,
                       MapName::RougeMap2}) {
    const std::string scene(MapNameText(name));
    ASSERT_FALSE(Load(name)->failed()) << scene << ": " << Log::Lines().back();
    EXPECT_NE(GameObject::FindGlobal(scene + "/Controller"), nullptr) << scene;
    // Unloading each scene before the next keeps the lookups by name from finding objects of an
    // earlier map.
    SceneManager::UnloadSceneAsync(scene);
    Frames(2);
    EXPECT_EQ(SceneManager::GetSceneByName(scene), nullptr) << scene;
  }
  // Ten maps give ten factory calls, which also shows that each one is of a type the fixture
  // replaced. Entries follow the loading order, so index 3 is the fourth map.
  EXPECT_EQ(made_.size(), 10u);
  EXPECT_EQ(made_[3], "ChickenZone ChickenZone");
}

struct FailedLoadCase {
  const char* name;
  // This runs after SetUp and so overrides the recording factory. TearDown puts the original back,
  // and the case need not clean up.
  std::function<void()> arrange;
  const char* log;
};

// Googletest uses this to show the case by name, since it cannot print the std::function inside.
void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.name; }

class LevelSceneFailures : public LevelSceneTest, public ::testing::WithParamInterface<FailedLoadCase> {};

// The loading panel sees failed() and goes back to the menu; no half-built
// scene stays behind and nothing is thrown.
TEST_P(LevelSceneFailures, FailTheLoadWithALogLineAndLeaveNoScene) {
  GetParam().arrange();
  const auto op = Load(MapName::Frontier);
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(Log::Contains(GetParam().log)) << Log::Lines().back();
  // The scene and its root object are checked separately, because objects could outlive a scene
  // that was dropped. The one scene still counted below is therefore not Frontier.
  EXPECT_EQ(SceneManager::GetSceneByName("Frontier"), nullptr);
  EXPECT_EQ(GameObject::FindGlobal("Frontier"), nullptr);
  EXPECT_EQ(SceneManager::LoadedCount(), 1u);
}

// The rows cover three ways to get no controller: an empty factory, one that returns false, and
// one that throws.
const FailedLoadCase kFailedLoads[] = {
    {"NoController", [] { LevelControllerRegistry::Register(MapType::DarkZone, {}); },
     "Level scene Frontier: no level controller is registered for DarkZone"},
    {"ControllerRefuses",
     [] { LevelControllerRegistry::Register(MapType::DarkZone, [](GameObject*, const LevelMap&) { return false; }); },
     "Level scene Frontier: the DarkZone level controller could not be made"},
    {"ControllerThrows",
     [] {
       // The return type is spelled out because a body that only throws would be deduced as void,
       // which does not fit a factory returning bool. The exception's text must turn up at the end
       // of the log line.
       LevelControllerRegistry::Register(MapType::DarkZone, [](GameObject*, const LevelMap&) -> bool {
         throw std::runtime_error("no enemy template");
       });
     },
     "Level scene Frontier: not built: no enemy template"},
};

INSTANTIATE_TEST_SUITE_P(LevelScene, LevelSceneFailures, ::testing::ValuesIn(kFailedLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSceneTest, MapsThatAreMissingOrBrokenFailTheLoad) {
  // A folder of maps holding only a broken Frontier: every other map is missing.
  const auto root = std::filesystem::temp_directory_path() / ("pawstrike-levelscene-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "levels");
  // The orientation is valid, so the width of -3 is the fault that gets reported. The temporary
  // stream closes at the end of the statement, before the file is read.
  std::ofstream(root / "levels" / "Frontier.tmj") << R"({"type": "map", "orientation": "orthogonal", "width": -3})";
  Resources::SetRoot(root);
  const auto missing = Load(MapName::Arena);
  const auto broken = Load(MapName::Frontier);
  // Load has run both operations to their end, so nothing still needs the folder when the root is
  // reset and the files are deleted.
  Resources::SetRoot({});
  std::filesystem::remove_all(root);
  EXPECT_TRUE(missing->failed());
  EXPECT_TRUE(Log::Contains("Level map levels/Arena.tmj: cannot be read"));
  EXPECT_TRUE(broken->failed());
  EXPECT_TRUE(Log::Contains("Level map levels/Frontier.tmj: map (/width): must be positive"));
  // A broken map leaves two lines: the loader's with the place of the fault, and this one from the
  // scene that could not be built.
  EXPECT_TRUE(Log::Contains("Level scene Frontier: not built, its map has a fault"));
  EXPECT_EQ(SceneManager::LoadedCount(), 1u);
  // The factory must not run for a map that failed to load.
  EXPECT_TRUE(made_.empty());
}

TEST(LevelControllerRegistry, RegisterHandsBackTheFactoryItReplaces) {
  const auto first = [](GameObject*, const LevelMap&) { return true; };
  // This test has no fixture to restore the registry, so it keeps the factory it displaces and
  // puts it back itself.
  LevelControllerRegistry::Factory before = LevelControllerRegistry::Register(MapType::SchoolZone, first);
  EXPECT_TRUE(LevelControllerRegistry::Has(MapType::SchoolZone));
  // Registering an empty factory removes the entry, and the call still returns the one that was
  // there.
  LevelControllerRegistry::Factory replaced = LevelControllerRegistry::Register(MapType::SchoolZone, {});
  EXPECT_TRUE(replaced);
  EXPECT_FALSE(LevelControllerRegistry::Has(MapType::SchoolZone));
  LevelControllerRegistry::Register(MapType::SchoolZone, std::move(before));

  Log::ClearCaptured();
  // 9 stands for a value outside the enum. The registry must refuse it, log the error and hand
  // back an empty factory, which tests as false.
  EXPECT_FALSE(LevelControllerRegistry::Register(static_cast<MapType>(9), first));
  EXPECT_FALSE(LevelControllerRegistry::Has(static_cast<MapType>(9)));
  EXPECT_TRUE(Log::Contains("类型错误"));
}

}  // namespace
