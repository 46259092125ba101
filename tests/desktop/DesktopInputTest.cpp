// SDL's events as the game sees them: pointers in canvas coordinates through
// the letterbox and HiDPI, touches not counted twice, keys by name, the
// fullscreen keys kept from the game, gamepad buttons and sticks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "desktop/DesktopInput.h"
#include "desktop/EventInjector.h"
#include "desktop/Gamepads.h"
#include "ui/Canvas.h"
#include "DesktopTest.h"

using namespace engine;
using namespace engine::desktop;

namespace {

// The tests put events into SDL's queue with EventInjector, let Pump translate them, and then look
// at what came out: pointer events in the returned list, keys and buttons as state held by Input.
// Nothing reaches the game before Pump is called, so several injected events can be handled as one
// batch.
class DesktopInputTest : public DesktopTest {
 protected:
  // A 1280 x 720 window drawn at twice its points: canvas units = points * 1.5.
  ViewGeometry view{{2, 2}, ui::Canvas::ScaleToWindow(2560, 1440)};
  DesktopInput input;

  // Returns the pointer events of this batch. With feedGame false the queue is still read, but the
  // game is given nothing from it.
  std::vector<PointerEvent> Pump(bool feedGame = true) {
    input.Pump(view, feedGame);
    std::vector<PointerEvent> events;
    Input::TakePointerEvents(events);
    return events;
  }
};

// Positions are compared with a small tolerance because they have been scaled in floating point.
void ExpectEvent(const PointerEvent& e, PointerEvent::Type type, int pointer, Vector2 at) {
  EXPECT_EQ(e.type, type);
  EXPECT_EQ(e.pointerId, pointer);
  EXPECT_NEAR(e.position.x, at.x, 1e-3);
  EXPECT_NEAR(e.position.y, at.y, 1e-3);
}

TEST_F(DesktopInputTest, TheMouseIsPointerZeroInCanvasCoordinates) {
  // 640 * 1.5 = 960, and y is flipped as well: 1080 - 360 * 1.5 = 540.
  EventInjector::MouseButton({640, 360}, true);
  EventInjector::MouseButton({0, 0}, false);
  const auto events = Pump();
  ASSERT_EQ(events.size(), 2u);
  ExpectEvent(events[0], PointerEvent::Type::Down, 0, {960, 540});
  ExpectEvent(events[1], PointerEvent::Type::Up, 0, {0, 1080});  // top-left of the window, y up
}

TEST_F(DesktopInputTest, MouseEventsMadeUpFromTouchesAreDropped) {
  // SDL reports one tap as a finger and again as the mouse; only the finger counts.
  EventInjector::Finger(7, {0.5f, 0.5f}, PointerEvent::Type::Down);
  EventInjector::MouseButton({640, 360}, true, /*fromTouch=*/true);
  EventInjector::MouseMotion({650, 360}, true);
  EventInjector::Finger(7, {0.5f, 0.5f}, PointerEvent::Type::Up);
  EventInjector::MouseButton({640, 360}, false, true);
  const auto events = Pump();
  ASSERT_EQ(events.size(), 2u);
  // Fingers are numbered from 1, as 0 belongs to the mouse.
  ExpectEvent(events[0], PointerEvent::Type::Down, 1, {960, 540});
  ExpectEvent(events[1], PointerEvent::Type::Up, 1, {960, 540});
}

TEST_F(DesktopInputTest, EveryFingerIsItsOwnPointerAndIdsAreReused) {
  // Finger positions are fractions of the window with y down: 0.25 of 1920 is 480, and a y of 0
  // becomes 1080. SDL's own finger ids (100, 200, 300) are mapped to small pointer ids, the lowest
  // free one first.
  EventInjector::Finger(100, {0.25f, 0.5f}, PointerEvent::Type::Down);
  EventInjector::Finger(200, {0.75f, 0.5f}, PointerEvent::Type::Down);
  EventInjector::Finger(100, {0.25f, 0.5f}, PointerEvent::Type::Up);
  EventInjector::Finger(300, {0.5f, 0.0f}, PointerEvent::Type::Down);  // takes the id the first finger left
  EventInjector::MouseButton({640, 360}, true);
  const auto events = Pump();
  ASSERT_EQ(events.size(), 5u);
  ExpectEvent(events[0], PointerEvent::Type::Down, 1, {480, 540});
  ExpectEvent(events[1], PointerEvent::Type::Down, 2, {1440, 540});
  ExpectEvent(events[2], PointerEvent::Type::Up, 1, {480, 540});
  ExpectEvent(events[3], PointerEvent::Type::Down, 1, {960, 1080});
  ExpectEvent(events[4], PointerEvent::Type::Down, 0, {960, 540});
}

TEST_F(DesktopInputTest, AFingerNeverSeenGoingDownIsIgnored) {
  // Without a Down the finger has no pointer id, so its Move and Up are dropped and the game never
  // sees a release without a press.
  EventInjector::Finger(9, {0.5f, 0.5f}, PointerEvent::Type::Move);
  EventInjector::Finger(9, {0.5f, 0.5f}, PointerEvent::Type::Up);
  EXPECT_TRUE(Pump().empty());
}

TEST_F(DesktopInputTest, MovesMergeButStayInOrderWithPresses) {
  // Five events become three. The first two moves merge into the last one, 200 * 1.5 = 300 with y
  // 1080 - 150 = 930. The press ends that run, so the later moves merge separately into 400 * 1.5
  // = 600; merging across the press would shift where it seems to happen.
  EventInjector::MouseMotion({100, 100});
  EventInjector::MouseMotion({200, 100});
  EventInjector::MouseButton({200, 100}, true);
  EventInjector::MouseMotion({300, 100});
  EventInjector::MouseMotion({400, 100});
  const auto events = Pump();
  ASSERT_EQ(events.size(), 3u);
  ExpectEvent(events[0], PointerEvent::Type::Move, 0, {300, 930});
  ExpectEvent(events[1], PointerEvent::Type::Down, 0, {300, 930});
  ExpectEvent(events[2], PointerEvent::Type::Move, 0, {600, 930});
}

// One SDL key may appear in two rows when the game hears it under two names, as Escape does with
// "escape" and "back".
struct KeyCase {
  const char* sdlName;
  const char* gameName;
};

// Takes the fixture and the parameter together, so each key pair starts with a fresh SDL and a
// reset Input.
class KeyNamesTest : public DesktopInputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyNamesTest, KeysReachTheGameByName) {
  const KeyCase c = GetParam();
  // Stops if the key could not be injected, so that a wrong SDL name is not mistaken for a failed
  // mapping.
  ASSERT_TRUE(EventInjector::Key(c.sdlName, true));
  Pump();
  EXPECT_TRUE(Input::GetKey(c.gameName));
  // A press is kept apart from the held state: one key-down must set both.
  EXPECT_TRUE(Input::TakeKeyPress(c.gameName));
  ASSERT_TRUE(EventInjector::Key(c.sdlName, false));
  Pump();
  EXPECT_FALSE(Input::GetKey(c.gameName));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyNamesTest,
                         ::testing::Values(KeyCase{"W", "w"}, KeyCase{"A", "a"}, KeyCase{"S", "s"}, KeyCase{"D", "d"},
                                           KeyCase{"Up", "up"}, KeyCase{"Down", "down"}, KeyCase{"Left", "left"},
                                           KeyCase{"Right", "right"}, KeyCase{"R", "r"}, KeyCase{"E", "e"},
                                           KeyCase{"1", "1"}, KeyCase{"4", "4"}, KeyCase{"Space", "space"},
                                           KeyCase{"Escape", "escape"}, KeyCase{"Escape", "back"},
                                           KeyCase{"Return", "return"}));

TEST_F(DesktopInputTest, ArrowKeysDriveTheMoveDirection) {
  // An arrow and a letter are mixed on purpose, since both sets steer. Up and right together give
  // 1 / sqrt(2) = 0.7071 on each axis, so the diagonal has length 1 and is no faster than a
  // straight move.
  EventInjector::Key("Up", true);
  EventInjector::Key("D", true);
  Pump();
  const Vector2 move = Input::KeyboardMove();
  EXPECT_NEAR(move.x, 0.7071f, 1e-3);
  EXPECT_NEAR(move.y, 0.7071f, 1e-3);
}

TEST_F(DesktopInputTest, FullscreenKeysToggleWithoutReachingTheGame) {
  int toggles = 0;
  input.SetFullscreenToggle([&] { ++toggles; });
  EventInjector::Key("Return", true, /*alt=*/true);
  EventInjector::Key("Return", false, true);
  EventInjector::Key("F11", true);
  EventInjector::Key("F11", false);
  Pump();
  // Four events, two toggles: the presses count and the releases do not.
  EXPECT_EQ(toggles, 2);
  // Return without Alt is a key the game reads, so the Alt press has to be held back from it.
  EXPECT_FALSE(Input::TakeKeyPress("return"));
  // While a script drives the game the keys still switch, and nothing else gets through.
  EventInjector::Key("F11", true);
  EventInjector::Key("W", true);
  EventInjector::MouseButton({10, 10}, true);
  EXPECT_TRUE(Pump(/*feedGame=*/false).empty());
  EXPECT_EQ(toggles, 3);
  EXPECT_FALSE(Input::GetKey("w"));
}

TEST_F(DesktopInputTest, LosingTheFocusReleasesHeldKeys) {
  EventInjector::Key("W", true);
  EventInjector::Key("Escape", true);
  Pump();
  ASSERT_TRUE(Input::GetKey("w"));
  // The key-up goes to whichever window has the focus and would not arrive here, so the held keys
  // must be let go now or the player would keep walking.
  EventInjector::FocusLost();
  Pump();
  EXPECT_FALSE(Input::GetKey("w"));
  EXPECT_FALSE(Input::GetKey("back"));
}

TEST_F(DesktopInputTest, APointerFilterKeepsEventsFromTheGame) {
  std::vector<PointerEvent> taken;
  // The filter is shown each pointer event before the game; true keeps the event, false passes it
  // on. Here the Down is kept and the Up goes through, although the filter saw both.
  input.SetPointerFilter([&](const PointerEvent& e) {
    taken.push_back(e);
    return e.type == PointerEvent::Type::Down;
  });
  EventInjector::MouseButton({640, 360}, true);
  EventInjector::MouseButton({640, 360}, false);
  const auto events = Pump();
  EXPECT_EQ(taken.size(), 2u);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, PointerEvent::Type::Up);
}

TEST_F(DesktopInputTest, GamepadButtonsReachTheGameByName) {
  ASSERT_TRUE(EventInjector::GamepadButton("a", true));
  ASSERT_TRUE(EventInjector::GamepadButton("dpup", true));
  Pump();
  EXPECT_TRUE(Input::TakeButtonPress("a"));
  EXPECT_TRUE(Input::GetButton("dpup"));
  EventInjector::GamepadButton("dpup", false);
  Pump();
  EXPECT_FALSE(Input::GetButton("dpup"));
  // An unknown button name is reported by the result, which is what gives the two ASSERT_TRUE
  // lines above their meaning.
  EXPECT_FALSE(EventInjector::GamepadButton("nosuchbutton", true));
}

TEST_F(DesktopInputTest, ClosingTheWindowAsksToQuit) {
  EXPECT_FALSE(input.quitRequested());
  // Quitting is a flag that Pump sets and the caller reads; Pump itself ends nothing.
  EventInjector::Quit();
  Pump();
  EXPECT_TRUE(input.quitRequested());
}

TEST_F(DesktopInputTest, AGamepadMappingFileInTheDataFolderIsReadWhenThere) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pawstrike_gamepad_mappings";
  // A folder left by a run that stopped halfway could still hold a mapping file, which would break
  // the check for none.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_EQ(Gamepads::LoadMappings(dir.string()), 0);  // none there: nothing to do, no complaint
  EXPECT_FALSE(Log::Contains("gamepad mappings"));
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before LoadMappings opens it.
  std::ofstream(dir / Gamepads::kMappingFile)
      << "# a pad SDL does not know\n"
      << "0300000012340000abcd000001000000,Test Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,\n";
  // Two lines were written, but the one starting with # is a comment, so one mapping is counted.
  EXPECT_EQ(Gamepads::LoadMappings(dir.string()), 1);
  EXPECT_TRUE(Log::Contains("gamepad mappings: 1 from"));
  std::filesystem::remove_all(dir);
}

struct DeadZoneCase {
  Vector2 raw;
  Vector2 expected;
};

class DeadZone : public ::testing::TestWithParam<DeadZoneCase> {};

TEST_P(DeadZone, RestReadsZeroAndTheRestStretchesToOne) {
  const DeadZoneCase c = GetParam();
  // The dead zone works on the stick's length, not on each axis. Lengths up to 0.2 read as zero
  // and the rest is stretched as (length - 0.2) / 0.8, at most 1. So 0.6 gives 0.5, and (0.3, 0.4)
  // with length 0.5 gives length 0.375, that is (0.225, 0.3). The corner (1, 1) is cut back to
  // length 1.
  const Vector2 v = Gamepads::ApplyDeadZone(c.raw);
  EXPECT_NEAR(v.x, c.expected.x, 1e-4);
  EXPECT_NEAR(v.y, c.expected.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Sticks, DeadZone,
                         ::testing::Values(DeadZoneCase{{0, 0}, {0, 0}}, DeadZoneCase{{0.15f, -0.1f}, {0, 0}},
                                           DeadZoneCase{{0.2f, 0}, {0, 0}}, DeadZoneCase{{0.6f, 0}, {0.5f, 0}},
                                           DeadZoneCase{{0, -1}, {0, -1}}, DeadZoneCase{{1, 1}, {0.7071f, 0.7071f}},
                                           // a diagonal just outside the dead zone keeps its direction
                                           DeadZoneCase{{0.3f, 0.4f}, {0.225f, 0.3f}}));

}  // namespace
