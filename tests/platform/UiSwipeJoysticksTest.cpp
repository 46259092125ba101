// The swipe controls: a reading that follows the finger's movement since the
// last frame, one finger on the look area, its buttons following the finger,
// and the placing area's press that has not moved.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTest.h"
#include "ui/Image.h"
#include "ui/LookJoystick.h"
#include "ui/PlacingJoystick.h"
#include "ui/PointerActions.h"
#include "ui/RectTransform.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 400 x 400 area centred on (500, 500).
constexpr Vector2 kCentre{500, 500};

// Also used for button positions. An empty {} as the wanted value means (0, 0).
void ExpectReading(Vector2 actual, Vector2 want) {
  EXPECT_NEAR(actual.x, want.x, 1e-4f);
  EXPECT_NEAR(actual.y, want.y, 1e-4f);
}

// Ten units of movement make a full reading, and longer swipes are cut to length 1: (15, 20) is 25
// long and reads (0.6, 0.8), while (5, 0) reads 0.5.
TEST(SwipeReadingTest, ReadsTheMovementOfTheLastFrame) {
  struct Row {
    const char* what;
    Vector2 moved;
    Vector2 reading;
    bool stillDragging;
  };
  const Row rows[] = {
      {"a long swipe reads as its direction", {15, 20}, {0.6f, 0.8f}, true},
      {"a short one as a part of it", {5, 0}, {0.5f, 0}, true},
      {"ten units reads as one", {0, -10}, {0, -1}, true},
      {"under one unit the swipe stops", {0.5f, 0}, {0.5f, 0}, false},
      {"no movement", {0, 0}, {0, 0}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SwipeReading s;
    s.Begin({100, 100});
    // Set by hand, because no pointer events run here; the rows then check whether Step leaves it
    // on or clears it.
    s.drag = true;
    s.touch = Vector2{100, 100} + r.moved;
    s.Step();
    ExpectReading(s.input, r.reading);
    EXPECT_EQ(s.drag, r.stillDragging);
    // Step must remember where the finger was, so a second call with the same touch sees no
    // movement, reads zero and ends the drag.
    s.Step();  // the finger held still since
    ExpectReading(s.input, {});
    EXPECT_FALSE(s.drag);
  }
}

class LookJoystickTest : public UiTest {
 protected:
  // The base SetUp has to run first, because the area is built under its canvas. The area starts
  // at (300, 300) and is 400 wide and high, which puts its centre on kCentre.
  void SetUp() override {
    UiTest::SetUp();
    GameObject& area = Panel("look", canvas(), {300, 300}, {400, 400});
    // The shoot button, 100 x 100, hangs from the centre 100 units right of it.
    GameObject& button = Box("shoot", area, {0, 0}, {100, 100});
    RectTransform& b = RectOf(button);
    b.SetAnchors({0.5f, 0.5f});
    b.SetAnchoredPosition({100, 0});
    look = area.AddComponent<LookJoystick>();
    look->shoot_Btn = &b;
    // Called by hand once the button is assigned and placed; a release later has to bring the
    // button back to (100, 0), the place it has at this call.
    look->Awake();
    look->shootDownEvent.AddListener([this] { ++downs; });
    look->shootUpEvent.AddListener([this] { ++ups; });
  }
  Vector2 ButtonAt() const { return look->shoot_Btn->anchoredPosition(); }

  LookJoystick* look = nullptr;
  int downs = 0, ups = 0;
};

TEST_F(LookJoystickTest, FollowsOneFingerAndItsSwipe) {
  PressAt(kCentre + Vector2{-50, 0}, 1);
  Frames(1);
  EXPECT_TRUE(look->touched);
  ExpectReading({look->Horizontal(), look->vertical()}, {});
  DragTo(kCentre + Vector2{-45, 0}, 1);
  Frames(1);
  // The finger moved 5 units since the last frame, half of the ten that make a full reading.
  ExpectReading({look->Horizontal(), look->vertical()}, {0.5f, 0});
  Frames(1);
  ExpectReading({look->Horizontal(), look->vertical()}, {});  // held still from the second frame on
  // A second finger neither takes it nor steers it, and its lift changes nothing.
  PressAt(kCentre + Vector2{50, 50}, 2);
  DragTo(kCentre + Vector2{90, 50}, 2);
  Frames(1);
  EXPECT_EQ(look->pointer_Id, 1);
  // The second finger moved 40 units, enough for a full reading, so a zero here means that only
  // the finger in pointer_Id steers.
  ExpectReading({look->Horizontal(), look->vertical()}, {});
  ReleaseAt(kCentre + Vector2{90, 50}, 2);
  Frames(1);
  EXPECT_TRUE(look->touched);
  DragTo(kCentre + Vector2{-45, 25}, 1);
  Frames(1);
  ExpectReading({look->Horizontal(), look->vertical()}, {0, 1});
  ReleaseAt(kCentre + Vector2{-45, 25}, 1);
  Frames(1);
  EXPECT_FALSE(look->touched);
  ExpectReading({look->Horizontal(), look->vertical()}, {});
  EXPECT_EQ(ups, 1) << "both up events fire on every release";
  EXPECT_EQ(downs, 0) << "the press was beside the button";
}

TEST_F(LookJoystickTest, APressOnTheButtonMakesItFollowTheFingerUntilItLetsGo) {
  PressAt(kCentre + Vector2{110, 10}, 1);
  Frames(1);
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(look->shoot_follow);
  DragTo(kCentre + Vector2{150, -60}, 1);
  Frames(1);
  // The button's anchored position becomes the finger's offset from the area's centre. The press
  // was at (110, 10), but that (10, 10) from the button's own position is not kept while it
  // follows.
  ExpectReading(ButtonAt(), {150, -60});
  ReleaseAt(kCentre + Vector2{150, -60}, 1);
  Frames(1);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(look->shoot_follow);
  ExpectReading(ButtonAt(), {100, 0});  // home again
  // A hidden button takes no press.
  look->shoot_Btn->gameObject().SetActive(false);
  // The same point that hit the button before, so only its hidden state can explain why downs
  // stays at 1.
  PressAt(kCentre + Vector2{110, 10}, 1);
  Frames(1);
  EXPECT_EQ(downs, 1);
  EXPECT_FALSE(look->shoot_follow);
}

class PlacingJoystickTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    placing = Panel("place", canvas(), {300, 300}, {400, 400}).AddComponent<PlacingJoystick>();
  }
  PlacingJoystick* placing = nullptr;
};

// The place flag belongs to the whole press, while the reading covers one frame. After 30 units
// up, a move of 3 to the left reads (-0.3, 0): the earlier climb no longer counts.
TEST_F(PlacingJoystickTest, APressPlacesUntilItMovesAndTheSwipeReads) {
  PressAt(kCentre, 1);
  Frames(1);
  EXPECT_TRUE(placing->place);
  DragTo(kCentre + Vector2{0, 30}, 1);
  Frames(1);
  EXPECT_FALSE(placing->place) << "a press that moved places nothing";
  ExpectReading({placing->Horizontal(), placing->vertical()}, {0, 1});
  DragTo(kCentre + Vector2{-3, 30}, 1);
  Frames(1);
  ExpectReading({placing->Horizontal(), placing->vertical()}, {-0.3f, 0});
  ReleaseAt(kCentre + Vector2{-3, 30}, 1);
  Frames(1);
  ExpectReading({placing->Horizontal(), placing->vertical()}, {});
}

}  // namespace
