// The press feedback of buttons: swell while held, shrink back on release.
#include "core/ButtonActionScale.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/WorldTest.h"
#include "ui/Image.h"
#include "ui/PointerActions.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

using namespace engine;

namespace {

// Presses, drags and releases a pointer on a button in a small canvas and reads the button's x
// scale some frames later. The canvas has two children, the other image first and the button
// second, so sibling order can be tested as well. Scale changes need frames to run, which is why
// the tests step the world between pointer actions.
class ButtonActionScaleTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    GameObject* canvas = ui::CreateCanvas();
    GameObject* other = ui::CreateUiObject("Other", canvas);
    other->AddComponent<ui::Image>();
    other->GetComponent<ui::RectTransform>()->SetAnchoredPosition({500, 300});  // beside, not over, the button
    button = ui::CreateUiObject("Button", canvas);
    button->GetComponent<ui::RectTransform>()->SetSizeDelta({200, 100});
    button->AddComponent<ui::Image>();
    scale = button->AddComponent<ButtonActionScale>();
    Frames(1);
  }
  float Scale() { return button->transform().localScale().x; }

  GameObject* button = nullptr;
  ButtonActionScale* scale = nullptr;
};

TEST_F(ButtonActionScaleTest, PressSwellsAndReleaseShrinksBack) {
  ui::PressAt(ui::CenterOf(*button));
  Frames(1);
  EXPECT_TRUE(scale->isDown());
  // With the frame above this makes 14, enough for the swell to reach 1.2.
  Frames(13);
  EXPECT_NEAR(Scale(), 1.2f, 1e-3);
  ui::ReleaseAt(ui::CenterOf(*button));
  Frames(14);
  EXPECT_NEAR(Scale(), 1.0f, 1e-3);
  EXPECT_FALSE(scale->isDown());
}

TEST_F(ButtonActionScaleTest, DraggedOffShrinksOnceAndEndsNotHeld) {
  const Vector2 centre = ui::CenterOf(*button);
  ui::PressAt(centre);
  Frames(13);
  ui::DragTo(centre + Vector2{600, 0});
  // Few enough frames to catch the shrink under way: a scale strictly between 1.0 and 1.2 shows
  // that leaving the button started it, before any release.
  Frames(6);
  const float midway = Scale();
  EXPECT_LT(midway, 1.2f);
  EXPECT_GT(midway, 1.0f);
  // The release happens away from the button and must neither start a second shrink nor leave it
  // held.
  ui::ReleaseAt(centre + Vector2{600, 0});
  Frames(14);
  EXPECT_NEAR(Scale(), 1.0f, 1e-3);
  EXPECT_FALSE(scale->isDown());
}

TEST_F(ButtonActionScaleTest, NeedOverBringsAPressedButtonInFront) {
  scale->needOver = true;
  // Puts the button behind the other image; of two siblings, index 1 is the one drawn last.
  button->SetSiblingIndex(0);
  ui::PressAt(ui::CenterOf(*button));
  Frames(1);
  EXPECT_EQ(button->GetSiblingIndex(), 1);
}

TEST_F(ButtonActionScaleTest, EnablingRestoresTheOriginalScale) {
  ui::PressAt(ui::CenterOf(*button));
  Frames(5);
  button->SetActive(false);
  button->SetActive(true);
  // Exact and with no frame in between, so enabling sets the scale at once instead of easing back
  // from the half-finished swell.
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(scale->isDown());
}

}  // namespace
