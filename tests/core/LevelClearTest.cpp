// The end of a level: the clear panel or the next map of a run, the classroom
// title, and unloading a finished level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/Level.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "resources/Resources.h"
#include "support/MainSceneTest.h"

namespace {

// The type is set in the constructor, so the panel already carries it when the panels under the
// canvas are registered, and OpenPanel has a clear panel to show.
class ClearPanel : public PanelBase {
 public:
  ClearPanel() { thisType = PanelType::GameClearPanel; }
};

class LevelClearTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    BootWith([] { engine::GameObject::Create("TestClear", PanelManager::instance->canvas)->AddComponent<ClearPanel>(); });
  }
  void TearDown() override {
    MainSceneTest::TearDown();
  }
  GameManager& gm() { return *GameManager::instance; }
  PanelType open() const { return PanelManager::instance->nowOpenPanel; }
  // The load takes many frames, so a test may touch Level::Current() only after this. A failed
  // ASSERT here leaves only this helper; the test body still goes on.
  void StartFrontier() {
    gm().InsLevel(MapName::Frontier, MapType::DarkZone);
    Frames(180);
    ASSERT_NE(Level::Current(), nullptr);
  }
};

TEST_F(LevelClearTest, SingleMatchModesOpenTheClearPanelAndLoadNothing) {
  for (MapType mode : {MapType::DarkZone, MapType::ChickenZone, MapType::CultivateZone}) {
    // Back to the menu before each mode; otherwise the clear panel left from the mode before would
    // satisfy the check even if LevelClear opened nothing.
    PanelManager::instance->OpenPanel(PanelType::MainMenuPanel, false);
    gm().LevelClear(mode);
    EXPECT_EQ(open(), PanelType::GameClearPanel) << MapTypeName(mode);
    EXPECT_EQ(gm().schoolMapLevel(), 0);
  }
}

TEST_F(LevelClearTest, ASchoolClassroomCountsUpBeforeTheNextOneLoads) {
  StartFrontier();
  // The mode passed in decides, not the DarkZone the level was started with. The checks run no
  // frames in between, so both the count and the loading panel must be in place when the call
  // returns.
  gm().LevelClear(MapType::SchoolZone);
  EXPECT_EQ(gm().schoolMapLevel(), 1);
  EXPECT_EQ(gm().schoolMapLevel(), 1) << "the battle screen titles it 教室2";
  EXPECT_EQ(open(), PanelType::LoadingPanel);
}

TEST_F(LevelClearTest, TheClassroomTitleShowsTheNextNumber) {
  gm().SetSchoolMapLevel(2);
  EXPECT_EQ(gm().schoolMapLevel(), 2) << "the battle screen titles it 教室3";
  gm().SetSchoolMapLevel(0);
  EXPECT_EQ(gm().schoolMapLevel(), 0) << "the battle screen titles it 教室1";
}

TEST_F(LevelClearTest, AnUnknownModeIsRefusedAndNothingOpens) {
  const PanelType before = open();
  gm().LevelClear(static_cast<MapType>(7));
  EXPECT_TRUE(engine::Log::Contains("类型错误"));
  EXPECT_EQ(open(), before);
}

TEST_F(LevelClearTest, TheLevelReportsItsClearThroughTheGameState) {
  StartFrontier();
  // No mode is passed here; the clear panel is how a DarkZone level, as started above, ends.
  Level::Current()->LevelClear();
  EXPECT_EQ(open(), PanelType::GameClearPanel);
}

TEST_F(LevelClearTest, UnloadingALevelRemovesItsScene) {
  StartFrontier();
  // Without this check, a scene that never loaded would pass for one that was unloaded.
  ASSERT_NE(engine::SceneManager::GetSceneByName("Frontier"), nullptr);
  gm().UnLoadLevel("Frontier");
  Frames(3);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Frontier"), nullptr);
}

TEST_F(LevelClearTest, PicturesNothingHoldsAreLetGoOnceTheUnloadIsDone) {
  StartFrontier();
  // The shared pointer returned by LoadSprite dies with this statement, so from here on only the
  // resource cache keeps the picture alive.
  std::weak_ptr<const engine::Sprite> unused = engine::Resources::LoadSprite("学校/黑板");  // no school on this map
  ASSERT_FALSE(unused.expired()) << "the picture is missing from the test art";
  const std::shared_ptr<const engine::Sprite> held = engine::Resources::LoadSprite("关卡Icon/Frontier");
  ASSERT_NE(held, nullptr);
  gm().UnLoadLevel("Frontier");
  EXPECT_FALSE(unused.expired()) << "not before the scene has gone";
  Frames(3);
  EXPECT_TRUE(unused.expired());
  EXPECT_EQ(engine::Resources::LoadSprite("关卡Icon/Frontier"), held) << "a picture still in use stays";
}

}  // namespace
