// The still screen: a frame whose picture is already on screen is not drawn
// again, a changed one is, and a damaged window is drawn at once; the loop
// waits for input only while the world is still. The picture's signature
// follows what the UI draws: unchanged frames sign alike, any change that
// shows does not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "desktop/PictureSignature.h"
#include "desktop/StillScreen.h"
#include "platform/UiTest.h"
#include "tween/Tweens.h"
#include "ui/Text.h"

using namespace engine;
using namespace engine::desktop;

namespace {

TEST(StillScreenTest, OnlyANewPictureOrADamagedWindowIsDrawn) {
  StillScreen still;
  EXPECT_TRUE(still.NeedsDraw(1, true));  // nothing on screen yet
  still.Drawn(1);
  EXPECT_FALSE(still.NeedsDraw(1, true));
  EXPECT_TRUE(still.NeedsDraw(2, true));
  still.Drawn(2);
  EXPECT_FALSE(still.NeedsDraw(2, true));
  still.Damage();  // exposed, resized, restored
  EXPECT_TRUE(still.NeedsDraw(2, true));
  still.Drawn(2);
  EXPECT_FALSE(still.NeedsDraw(2, true));
}

TEST(StillScreenTest, AMinimizedWindowIsNotDrawnUntilItShowsAgain) {
  StillScreen still;
  still.Drawn(1);
  EXPECT_FALSE(still.NeedsDraw(2, false));
  still.Damage();
  EXPECT_FALSE(still.NeedsDraw(2, false));
  EXPECT_TRUE(still.NeedsDraw(1, true));  // damaged while hidden: drawn once shown
}

TEST(StillScreenTest, TheLoopWaitsForInputOnlyWhileTheWorldIsStill) {
  WorldActivity still;
  still.nextDueIn = 1.5;
  StillScreen::Wait w = StillScreen::After(still, false, false);
  EXPECT_TRUE(w.forInput);
  EXPECT_EQ(w.seconds, 1.5);
  WorldActivity forever;
  forever.nextDueIn = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isinf(StillScreen::After(forever, false, false).seconds));

  WorldActivity busy;
  busy.everyFrame = true;
  EXPECT_FALSE(StillScreen::After(busy, false, false).forInput);
  EXPECT_FALSE(StillScreen::After(still, true, false).forInput);  // an advert counts down
  EXPECT_FALSE(StillScreen::After(still, false, true).forInput);  // a run that wants every frame
}

class PictureTest : public UiTest {
 protected:
  uint64_t Frame() {
    Frames(1);
    return PictureSignature().Add(ui().drawList()).AddOutput(1280, 720).value();
  }
};

TEST_F(PictureTest, AnUnchangedScreenSignsAlikeAndEveryVisibleChangeDoesNot) {
  GameObject& panel = Panel("panel", canvas(), {100, 100}, {300, 200});
  auto* label = Box("label", panel, {10, 10}, {280, 40}).AddComponent<ui::Text>();
  label->text = "开始";
  const uint64_t first = Frame();
  EXPECT_EQ(Frame(), first);
  EXPECT_EQ(Frame(), first);

  // The same characters in another string are the same picture.
  label->text = std::string("开") + "始";
  EXPECT_EQ(Frame(), first);

  label->text = "开始!";
  const uint64_t texted = Frame();
  EXPECT_NE(texted, first);
  panel.GetComponent<ui::Image>()->color.a = 0.5f;
  const uint64_t faded = Frame();
  EXPECT_NE(faded, texted);
  RectOf(panel).SetAnchoredPosition({101, 100});
  const uint64_t moved = Frame();
  EXPECT_NE(moved, faded);
  panel.SetActive(false);
  EXPECT_NE(Frame(), moved);
  panel.SetActive(true);
  EXPECT_EQ(Frame(), moved);

  // The same lists on another output size are another picture.
  EXPECT_NE(PictureSignature().Add(ui().drawList()).AddOutput(1920, 1080).value(), moved);
}

TEST_F(PictureTest, ATweenChangesThePictureEveryFrameItRuns) {
  GameObject& panel = Panel("panel", canvas(), {100, 100}, {300, 200});
  uint64_t last = Frame();
  tween::DOFade(*panel.GetComponent<ui::Image>(), 0, 0.25f);
  Frame();  // tweens start moving in the frame after the one that made them
  for (int i = 0; i < 10; ++i) {
    const uint64_t now = Frame();
    EXPECT_NE(now, last) << "frame " << i;
    last = now;
  }
}

}  // namespace
