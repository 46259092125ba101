// Every extraction map, loaded from its Tiled file into a Dark_Level: it
// populates itself and its extraction points count the player in.
#include <gtest/gtest.h>

#include "combat/CombatTest.h"
#include "combat/LeaveTarget.h"
#include "combat/level_map/LevelMapLoader.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace {

// Loads a map twice: as plain data through LevelMapLoader, to know what to expect, and as a
// running scene whose Dark_Level is then compared with that data. Load steps frames until the
// scene is up and hands back the current level, which the test stores in level_ before calling
// InitLevel. After that the player is moved onto an extraction point to see the level react.
class DarkLevelMapTest : public CombatTest, public ::testing::WithParamInterface<MapName> {
 protected:
  Dark_Level* Load(MapName name) {
    auto op = engine::SceneManager::LoadSceneAsync(MapNameText(name));
    // Loading advances with the frames, so it gets at most 20 of them; a stuck load fails below
    // instead of hanging.
    for (int i = 0; i < 20 && !op->isDone(); ++i) Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    Frames(1);  // the controller's first frame
    // Null when the scene's level is of another type, which the caller asserts on.
    return dynamic_cast<Dark_Level*>(Level::Current());
  }
};

TEST_P(DarkLevelMapTest, PopulatesItselfAndCountsThePlayerInAtItsExtractionPoints) {
  const std::optional<LevelMap> map = LevelMapLoader::Load(GetParam());
  ASSERT_TRUE(map);
  level_ = Load(GetParam());
  ASSERT_NE(level_, nullptr);
  level_->InitLevel();
  Frames(1);
  ASSERT_NE(level_->m_player, nullptr);
  // Version1 puts out enemyInsNum enemies and 10 boxes whatever the number of points; Version2
  // fills every point.
  const bool v1 = map->thisVersion == LevelVersion::Version1;
  EXPECT_EQ(level_->enemyInsT->childCount(), v1 ? static_cast<size_t>(map->enemyInsNum) : map->enemyPoints.size());
  EXPECT_EQ(level_->boxInsT->childCount(), v1 ? 10u : map->boxPoints.size());

  engine::GameObject* points = level_->gameObject().Find("LeavePoints");
  ASSERT_NE(points, nullptr);
  ASSERT_GT(points->childCount(), 0u);
  for (size_t i = 0; i < points->childCount(); ++i) {
    auto* target = points->GetChild(i)->GetComponent<LeaveTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->targetSlider->activeSelf());
  }
  engine::GameObject* point = points->GetChild(0);
  // Keeps enemy fire from ending the player's stay on the point.
  player().muteki = true;
  player().transform().SetPosition(point->transform().position());
  Frames(2);
  EXPECT_TRUE(level_->onTarget());
  EXPECT_TRUE(point->GetComponent<LeaveTarget>()->targetSlider->activeSelf());
  // The level must show the slider of the very point the player stands on.
  EXPECT_EQ(level_->targetSlider, point->GetComponent<LeaveTarget>()->targetSlider);
}

INSTANTIATE_TEST_SUITE_P(Maps, DarkLevelMapTest,
                         ::testing::Values(MapName::Frontier, MapName::Arena, MapName::ForbiddenZone, MapName::OldZone,
                                           MapName::FogIsland, MapName::ColdZone, MapName::Desert),
                         [](const auto& info) { return std::string(MapNameText(info.param)); });

}  // namespace
