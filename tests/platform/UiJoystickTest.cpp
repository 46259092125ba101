// The on-screen stick: readings and their clamp, the knob, press and release
// edges, several fingers, reset, forced release and external readings.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTest.h"
#include "ui/Joystick.h"
#include "ui/PointerActions.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The helpers take offsets from the stick's centre instead of canvas points, so with a radius of
// 100 an offset of 50 should read 0.5. Each runs a frame, after which the reading can be checked.
class JoystickTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A 200 x 200 stick centred on (500, 500): radius 100.
    GameObject& g = Panel("stick", canvas(), {400, 400}, {200, 200});
    stick = g.AddComponent<Joystick>();
    GameObject* knob = CreateUiObject("Handle", &g);
    stick->handle = &RectOf(*knob);
    // The counters catch edges rather than states: a press or release reported twice shows up
    // here, while pressed() alone would hide it.
    stick->onPress.AddListener([this] { ++presses; });
    stick->onRelease.AddListener([this] { ++releases; });
  }
  void Hold(Vector2 offset, int finger = 1) {
    PressAt(kCentre + offset, finger);
    Frames(1);
  }
  void DragBy(Vector2 offset, int finger = 1) {
    DragTo(kCentre + offset, finger);
    Frames(1);
  }
  void Lift(Vector2 offset, int finger = 1) {
    ReleaseAt(kCentre + offset, finger);
    Frames(1);
  }
  void ExpectReading(Vector2 want) {
    EXPECT_NEAR(stick->Horizontal(), want.x, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), want.y, 1e-4f);
  }
  static constexpr Vector2 kCentre{500, 500};
  Joystick* stick = nullptr;
  int presses = 0, releases = 0;
};

// The offset is in canvas units from the centre, and the reading is what the stick should report
// for it, with a length of at most 1.
struct ReadingCase {
  Vector2 offset;
  Vector2 reading;
};

class JoystickReadingTest : public JoystickTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(JoystickReadingTest, ReadsTheOffsetOverTheRadiusInsideTheUnitCircle) {
  const ReadingCase& c = GetParam();
  Hold({10, 0});           // down inside the stick
  DragBy(c.offset);        // then anywhere, even off the stick
  ExpectReading(c.reading);
  // The knob follows the clamped reading, not the finger. An offset of (300, 400) has length 500
  // and reads (0.6, 0.8), so the knob stops at (60, 80).
  const Vector2 knob = stick->handle->anchoredPosition();
  EXPECT_NEAR(knob.x, c.reading.x * 100, 1e-2f);
  EXPECT_NEAR(knob.y, c.reading.y * 100, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, JoystickReadingTest,
                         ::testing::Values(ReadingCase{{0, 0}, {0, 0}}, ReadingCase{{50, 0}, {0.5f, 0}},
                                           ReadingCase{{0, -100}, {0, -1}}, ReadingCase{{-30, 40}, {-0.3f, 0.4f}},
                                           ReadingCase{{300, 400}, {0.6f, 0.8f}},   // far out: on the circle
                                           ReadingCase{{100, 100}, {0.70710678f, 0.70710678f}}));

TEST_F(JoystickTest, TheRadiusAndScaleSetTheReach) {
  stick->radius = 50;
  Hold({25, 0});
  ExpectReading({0.5f, 0});
  Lift({25, 0});
  // A radius of zero makes the stick use half its own size, scale included. At 400 units across
  // that is 200, so an offset of 100 reads 0.5.
  stick->radius = 0;
  stick->gameObject().transform().SetLocalScale({2, 2, 1});  // now 400 x 400 about its corner
  // Scaling about the corner moves the centre away from kCentre, so it has to be measured again.
  const Vector2 centre = RectOf(stick->gameObject()).worldRect().center();
  PressAt(centre + Vector2{100, 0}, 1);
  Frames(1);
  ExpectReading({0.5f, 0});
}

TEST_F(JoystickTest, ADeadZoneSwallowsSmallReadings) {
  stick->deadZone = 0.2f;
  // The offset (10, 10) has a length of about 0.14 of the radius, below the zone of 0.2. The
  // reading is zeroed, but the stick still counts as pressed.
  Hold({10, 10});
  ExpectReading({0, 0});
  EXPECT_TRUE(stick->pressed());
  DragBy({30, 0});
  // Beyond the zone the reading is not rescaled: 30 of 100 gives 0.3.
  ExpectReading({0.3f, 0});
}

TEST_F(JoystickTest, PressAndReleaseFireOnceEach) {
  Hold({0, 0});
  DragBy({40, 0});
  DragBy({80, 0});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 0);
  EXPECT_TRUE(stick->pressed());
  Lift({900, 900});  // released anywhere
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(stick->pressed());
  ExpectReading({0, 0});
  EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(0, 0));
}

TEST_F(JoystickTest, ASecondFingerIsIgnored) {
  Hold({50, 0}, 1);
  // The first finger owns the stick until it lifts, so this one causes neither a press nor a
  // change of reading.
  Hold({-50, 0}, 2);  // lands on the stick too
  DragBy({0, 90}, 2);
  ExpectReading({0.5f, 0});
  Lift({0, 90}, 2);  // the untracked finger lifting changes nothing
  EXPECT_EQ(releases, 0);
  EXPECT_TRUE(stick->pressed());
  EXPECT_EQ(presses, 1);
}

TEST_F(JoystickTest, TwoSticksHeldByTwoFingers) {
  GameObject& g = Panel("fire", canvas(), {1400, 400}, {200, 200});
  auto* fire = g.AddComponent<Joystick>();
  Hold({0, 50}, 1);
  PressAt({1500, 500}, 2);
  Frames(1);
  // Both fingers move within one frame, and each stick must follow only its own. This one goes 50
  // to the left of its centre at 1500 and reads -0.5.
  DragTo({1450, 500}, 2);
  DragTo(kCentre + Vector2{100, 0}, 1);
  Frames(1);
  ExpectReading({1, 0});
  EXPECT_NEAR(fire->Horizontal(), -0.5f, 1e-4f);
  Lift({100, 0}, 1);
  EXPECT_FALSE(stick->pressed());
  EXPECT_TRUE(fire->pressed());
}

TEST_F(JoystickTest, ResetZeroesTheReadingButTheFingerKeepsTheStick) {
  Hold({60, 0});
  // A reset clears the reading and the knob but keeps the finger, so no release fires and the next
  // drag is read from the centre as usual.
  stick->ResetInput();
  ExpectReading({0, 0});
  EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(0, 0));
  EXPECT_TRUE(stick->pressed());
  EXPECT_EQ(releases, 0);
  DragBy({0, 30});
  ExpectReading({0, 0.3f});
  Lift({0, 30});
  EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, AForcedReleaseLetsGoOfAFingerStillDown) {
  Hold({60, 0});
  stick->Release();
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(stick->pressed());
  ExpectReading({0, 0});
  DragBy({0, 80});  // the finger moves on: the stick no longer follows it
  ExpectReading({0, 0});
  // The real lift comes after the forced release and must not be counted as a second one.
  Lift({0, 80});
  EXPECT_EQ(releases, 1);
  // A stick that is not held has nothing to release.
  stick->Release();
  EXPECT_EQ(releases, 1);
  // The next touch takes it again.
  Hold({-20, 0}, 3);
  EXPECT_EQ(presses, 2);
  ExpectReading({-0.2f, 0});
}

TEST_F(JoystickTest, HidingAHeldStickReleasesIt) {
  Hold({60, 0});
  // Hiding the stick ends the press at once. The later lift and showing it again add no further
  // release.
  stick->gameObject().SetActive(false);
  EXPECT_EQ(releases, 1);
  Lift({60, 0});
  stick->gameObject().SetActive(true);
  EXPECT_FALSE(stick->pressed());
  EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, AnExternalReadingPressesAndZeroReleases) {
  // A reading from outside that is not zero acts as a press without any finger, and going back to
  // zero acts as the release.
  stick->SetExternalInput({0, 1});
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(stick->pressed());
  ExpectReading({0, 1});
  EXPECT_EQ(stick->handle->anchoredPosition(), Vector2(0, 100));
  stick->SetExternalInput({3, 4});  // clamped to the unit circle; still the same press
  ExpectReading({0.6f, 0.8f});
  EXPECT_EQ(presses, 1);
  stick->SetExternalInput({0, 0});
  EXPECT_EQ(releases, 1);
  ExpectReading({0, 0});
}

TEST_F(JoystickTest, AFingerAndAnExternalReadingMakeOnePress) {
  Hold({50, 0});
  stick->SetExternalInput({0, -1});
  ExpectReading({0, -1});  // the external reading wins while it is not zero
  // The zero ends only the external reading. The finger is still down, so its 50 of 100 counts
  // again without a new move, and the release waits until it lifts.
  stick->SetExternalInput({0, 0});
  ExpectReading({0.5f, 0});
  EXPECT_TRUE(stick->pressed());
  Lift({50, 0});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
}

}  // namespace
