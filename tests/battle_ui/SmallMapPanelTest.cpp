// The small map: its own camera over the player, dragged with one finger, with
// the battle paused until the map button leads back.
#include "battle_ui/SmallMapPanel.h"

#include <gtest/gtest.h>

#include "battle_ui/LevelHintPanel.h"
#include "battle_ui/LevelScreensTest.h"
#include "engine/GameObject.h"
#include "input/Input.h"
#include "engine/Time.h"
#include "render/Camera.h"
#include "ui/Button.h"

namespace {

using engine::PointerEvent;

class SmallMapPanelTest : public LevelScreensTest {
 protected:
  void SetUp() override {
    LevelScreensTest::SetUp();
    BootIntoLevel();
    panels().Panel<LevelHintPanel>()->CloseHintPanel();
    // Taken before the map opens, because the map's own camera then becomes the main one.
    battleCamera_ = engine::Camera::main();
    // The player is moved before the panel opens, since the map camera takes its place from him at
    // that moment. Different x and y values would reveal swapped axes.
    player().transform().SetPosition({12, 7, 0});
    Open(PanelType::SmallMapPanel);
  }
  SmallMapPanel& map() { return Panel<SmallMapPanel>(PanelType::SmallMapPanel); }
  engine::Vector3 CameraAt() { return map().mapCameraT->position(); }
  // Each event gets a frame of its own, so the panel handles it before the test reads the result.
  void Pointer(PointerEvent::Type type, int id, engine::Vector2 at) {
    engine::Input::PushPointer({type, id, at});
    Frames(1);
  }
  engine::Camera* battleCamera_ = nullptr;
};

TEST_F(SmallMapPanelTest, OpensOverThePlayerWithItsOwnCameraAndPausesTheBattle) {
  Frames(2);  // the canvas lays itself out: the camera must not move with it
  EXPECT_EQ(engine::Time::timeScale(), 0);
  ASSERT_NE(battleCamera_, nullptr);
  EXPECT_NE(engine::Camera::main(), battleCamera_);
  EXPECT_EQ(&engine::Camera::main()->transform(), map().mapCameraT);
  EXPECT_FLOAT_EQ(CameraAt().x, 12);
  EXPECT_FLOAT_EQ(CameraAt().y, 7);
  EXPECT_EQ(host.stateCodes().back(), 5);
}

// The camera moves against the finger, scaled by cameraMoveSpeed. From 900 to 1000 is +100 in x,
// so the camera goes 100 * k left; from 500 to 460 is -40 in y, so it goes 40 * k up.
TEST_F(SmallMapPanelTest, OneFingerDragsTheMapTheOtherWay) {
  const engine::Vector3 start = CameraAt();
  const float k = map().cameraMoveSpeed;
  Pointer(PointerEvent::Type::Down, 100, {900, 500});
  EXPECT_TRUE(map().onDrag);
  Pointer(PointerEvent::Type::Move, 100, {1000, 460});
  EXPECT_NEAR(CameraAt().x, start.x - 100 * k, 1e-4);
  EXPECT_NEAR(CameraAt().y, start.y + 40 * k, 1e-4);
  EXPECT_FLOAT_EQ(CameraAt().z, start.z);
  Pointer(PointerEvent::Type::Down, 101, {300, 300});
  Pointer(PointerEvent::Type::Move, 101, {600, 300});
  EXPECT_NEAR(CameraAt().x, start.x - 100 * k, 1e-4) << "a second finger does not drag";
  Pointer(PointerEvent::Type::Up, 101, {600, 300});
  EXPECT_TRUE(map().onDrag);
  Pointer(PointerEvent::Type::Move, 100, {1050, 460});
  // Finger 100 is now 150 right of where it went down, so the offset is counted from the start of
  // the whole drag and the second finger has left no trace.
  EXPECT_NEAR(CameraAt().x, start.x - 150 * k, 1e-4);
  Pointer(PointerEvent::Type::Up, 100, {1050, 460});
  EXPECT_FALSE(map().onDrag);
}

TEST_F(SmallMapPanelTest, TheMapButtonGoesBackToTheBattleAndItsCamera) {
  // Counted after the map has opened, so the code sent by the opening is already included.
  const size_t codes = host.stateCodes().size();
  Tap(map().mapBtn);
  EXPECT_EQ(panels().nowOpenPanel, PanelType::ControllerPanel);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(engine::Camera::main(), battleCamera_);
  EXPECT_EQ(host.stateCodes().size(), codes) << "a back step sends no code";
  Open(PanelType::SmallMapPanel);
  EXPECT_FALSE(map().onDrag);
  EXPECT_FLOAT_EQ(CameraAt().x, 12) << "each opening starts over the player";
}

}  // namespace
