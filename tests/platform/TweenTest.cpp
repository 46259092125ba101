// Tweens: eases, timing, kill, real time, completion, lost targets, handles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/WorldTest.h"
#include "tween/Ease.h"
#include "tween/TweenSystem.h"
#include "tween/Tweens.h"
#include "ui/Image.h"

using namespace engine;

namespace {

// Checks the ease curves on their own and then tweens playing in a world. A tween call returns a
// handle, through which the ease, the clock and the completion callback are set and the tween can
// be killed. Tests run a number of frames of 1/60 s and compare the target with the value worked
// out from the ease, so 0.25 s means 15 frames. The rest covers how a tween ends: by running out,
// by a kill, or with the loss of its target or linked owner.
struct EaseCase {
  Ease ease;
  float atHalf;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

// The ends are compared exactly, since a finished tween must leave its target on the very value
// asked for; only the midpoint has a tolerance.
TEST_P(EaseTest, EndsExactlyAndPassesItsMidpoint) {
  const EaseCase c = GetParam();
  EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
  EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
  EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
  // Progress outside 0 ... 1 (a late frame, a NaN) is held at the ends.
  EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
  // A NaN is neither below 0 nor above 1, so plain range checks would let it through to the
  // target.
  EXPECT_EQ(EaseValue(c.ease, std::nanf("")), 0.0f);
}

// The In and Out forms mirror each other, so their midpoints add up to 1: 0.25 + 0.75 for the
// squares, 0.125 + 0.875 for the cubes. The Back eases leave the range 0 to 1 on purpose, one
// below it and one above.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::InCubic, 0.125f}, EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                                           EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::InBack, -0.0876975f},
                                           EaseCase{Ease::OutBack, 1.0876975f}));

// An in-out ease joins two halves at 0.5, and a slip in either shows as a jump there. Across this
// gap of 0.0002 the slopes of 2 and 3 give steps of about 0.0004 and 0.0006, below the tolerance.
TEST(EaseShapeTest, InOutQuadIsContinuousAtItsMiddle) {
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.4999f), EaseValue(Ease::InOutQuad, 0.5001f), 1e-3f);
  EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.4999f), EaseValue(Ease::InOutCubic, 0.5001f), 1e-3f);
}

class TweenTest : public WorldTest {
 protected:
  // The three colour channels differ, so a fade that wrote to them would be noticed. The image
  // belongs to its game object and the reference lives as long as that does.
  ui::Image& MakeImage(float alpha = 0) {
    auto* img = GameObject::Create("img")->AddComponent<ui::Image>();
    img->color = {0.2f, 0.4f, 0.6f, alpha};
    return *img;
  }
  // Counts the tweens the system still holds, which shows whether an ended one was really let go
  // and did not just stop moving.
  size_t Playing() { return world().GetOrCreateSystem<TweenSystem>().playingCount(); }
};

// After 14 of 15 frames the default ease gives 1 - (1/15)² = 0.996, close to the end but not on
// it. The fifteenth frame sets the exact value and calls back.
TEST_F(TweenTest, FadeReachesItsEndAfterItsDurationAndCompletesOnce) {
  ui::Image& img = MakeImage();
  int completed = 0;
  Tween t = tween::DOFade(img, 1, 0.25f).OnComplete([&] { ++completed; });
  Frames(14);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_GT(img.color.a, 0.9f);
  EXPECT_LT(img.color.a, 1.0f);
  Frames(1);  // 15 frames of 1/60 s
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_EQ(img.color.a, 1.0f);
  EXPECT_EQ(completed, 1);
  Frames(10);
  EXPECT_EQ(completed, 1);
  // The fade leaves the colour itself alone.
  EXPECT_EQ(img.color.r, 0.2f);
  EXPECT_EQ(img.color.b, 0.6f);
}

// Half way through, Linear stands at 0.5 and OutQuad at 1 - 0.5² = 0.75. The second half uses
// another image because the first tween still has 30 frames to play.
TEST_F(TweenTest, FollowsItsEaseOnTheWay) {
  ui::Image& img = MakeImage();
  img.SetFillAmount(0);
  tween::DOFillAmount(img, 1, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(img.fillAmount(), 0.5f, 1e-4f);

  ui::Image& other = MakeImage();
  other.SetFillAmount(0);
  tween::DOFillAmount(other, 1, 1);  // default OutQuad
  Frames(30);
  EXPECT_NEAR(other.fillAmount(), 0.75f, 1e-4f);
}

// The scale goes from 1 to 1.2 in 12 frames, so the kill after 6 leaves it at 1.1.
TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompleting) {
  GameObject* g = GameObject::Create("button");
  int completed = 0;
  Tween grow = tween::DOScale(g->transform(), 1.2f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Frames(6);  // half way
  grow.Kill();
  const float stood = g->transform().localScale().x;
  EXPECT_NEAR(stood, 1.1f, 1e-4f);
  EXPECT_FALSE(grow.IsPlaying());
  Frames(20);
  EXPECT_EQ(g->transform().localScale().x, stood);
  EXPECT_EQ(completed, 0);

  // The next tween starts from where the killed one stood.
  tween::DOScale(g->transform(), 1.0f, 0.2f).SetEase(Ease::Linear);
  Frames(6);
  // Half way from 1.1 to 1.0. Had the tween started from the old target of 1.2, this would be 1.1.
  EXPECT_NEAR(g->transform().localScale().x, 1.05f, 1e-4f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBackOnce) {
  ui::Image& img = MakeImage();
  int completed = 0;
  Tween t = tween::DOFade(img, 1, 1).OnComplete([&] { ++completed; });
  Frames(3);
  t.Kill(true);
  EXPECT_EQ(img.color.a, 1.0f);
  EXPECT_EQ(completed, 1);
  // The handle is spent after the first kill, so asking again must not call back a second time;
  // the 70 frames also run past the tween's original 60.
  t.Kill(true);
  Frames(70);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RealTimeTweenPlaysAtTimeScaleZeroAndAScaledOneWaits) {
  ui::Image& track = MakeImage();
  track.SetFillAmount(0);
  ui::Image& scaled = MakeImage();
  scaled.SetFillAmount(0);
  Time::SetTimeScale(0);
  int completed = 0;
  // SetUpdate(true) puts the tween on the unscaled clock, where 18 frames make up its 0.3 s
  // although game time stands still.
  tween::DOFillAmount(track, 0.5f, 0.3f).SetUpdate(true).OnComplete([&] { ++completed; });
  Tween paused = tween::DOFillAmount(scaled, 1, 0.3f);
  Frames(18);
  EXPECT_EQ(track.fillAmount(), 0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(scaled.fillAmount(), 0.0f);
  // A tween held up by a time scale of zero still counts as playing; it has made no progress, and
  // goes on from there once time runs again.
  EXPECT_TRUE(paused.IsPlaying());

  Time::SetTimeScale(1);
  Frames(18);
  EXPECT_EQ(scaled.fillAmount(), 1.0f);
}

// Losing the target is not a completion, so the callback stays silent, even with a later
// Kill(true) through the old handle.
TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
  GameObject* g = GameObject::Create("coin");
  int completed = 0;
  Tween t = tween::DOMoveY(g->transform(), 0.5f, 1).OnComplete([&] { ++completed; });
  Frames(10);
  DestroyImmediate(g);
  EXPECT_FALSE(t.IsPlaying());
  Frames(70);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Playing(), 0u);
  t.Kill(true);  // a handle to a tween whose target is gone does nothing
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, LinkedOwnerEndsAFloatTween) {
  GameObject* owner = GameObject::Create("owner");
  float value = 0;
  int steps = 0;
  // A float tween works through two functions and has no target object that could end it, so
  // SetLink names the object whose end stops it.
  tween::To([&] { return value; }, [&](float v) { value = v; ++steps; }, 10, 1).SetLink(*owner);
  Frames(5);
  const int before = steps;
  EXPECT_GT(before, 0);
  Destroy(owner);
  Frames(10);  // destroyed at the end of the first of these frames
  // One more step is allowed, because the owner still exists while the first frame after Destroy
  // runs.
  EXPECT_LE(steps, before + 1);
  EXPECT_LT(value, 10);
}

// With the parent at x = 10 and scaled by 2, world x is 10 + 2 × local x. World (20, 4) is
// therefore local (5, 2), and local (1, 1) is world (12, 2).
TEST_F(TweenTest, WorldAndLocalMovesAgreeUnderAScaledParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", parent);
  tween::DOMove(child->transform(), {20, 4, 0}, 0.1f);
  Frames(6);
  EXPECT_EQ(child->transform().position(), Vector3(20, 4, 0));
  EXPECT_EQ(child->transform().localPosition(), Vector3(5, 2, 0));

  tween::DOLocalMove(child->transform(), {1, 1, 0}, 0.1f);
  Frames(6);
  EXPECT_EQ(child->transform().localPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(child->transform().position(), Vector3(12, 2, 0));
}

TEST_F(TweenTest, OneAxisTweenLeavesTheOtherAxesFree) {
  GameObject* g = GameObject::Create("effect");
  tween::DOLocalMoveY(g->transform(), 50, 0.5f);
  tween::DOScaleY(g->transform(), 3, 0.5f);
  for (int i = 1; i <= 30; ++i) {
    // The position is read anew on each pass, so the y written by the tween is kept and only x is
    // replaced. The tween in turn must write y alone, or x would not arrive at 30.
    Vector3 p = g->transform().localPosition();
    p.x = static_cast<float>(i);  // something else moves it sideways meanwhile
    g->transform().SetLocalPosition(p);
    Frames(1);
  }
  EXPECT_EQ(g->transform().localPosition(), Vector3(30, 50, 0));
  EXPECT_EQ(g->transform().localScale(), Vector3(1, 3, 1));
}

// Handles outlive their tweens, so a handle has to tell its own tween from a later one in the same
// place. Killing or changing the first must leave the second playing.
TEST_F(TweenTest, OldHandleDoesNotReachATweenInItsReusedSlot) {
  ui::Image& a = MakeImage();
  Tween first = tween::DOFade(a, 1, 0.05f);
  Frames(4);  // done, its slot freed
  ASSERT_FALSE(first.IsPlaying());
  ui::Image& b = MakeImage();
  Tween second = tween::DOFade(b, 1, 1);
  first.Kill();
  first.SetUpdate(true).SetEase(Ease::InQuad);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FALSE(first == second);
  // A default handle refers to no tween and can be asked without harm.
  EXPECT_FALSE(Tween().IsPlaying());
}

TEST_F(TweenTest, CallbackMayStartTheNextTweenWhichWaitsAFrame) {
  ui::Image& img = MakeImage(1);
  // Declared outside the callback, which captures it by reference and fills it in when the first
  // fade ends.
  Tween back;
  tween::DOFade(img, 0, 0.05f).SetEase(Ease::Linear).OnComplete([&] {
    back = tween::DOFade(img, 1, 0.05f).SetEase(Ease::Linear);
  });
  // The first fade ends in the third frame and its callback starts the next. An alpha of exactly 0
  // shows that the new tween was not advanced in that frame, which would have made it 1/3.
  Frames(3);
  EXPECT_EQ(img.color.a, 0.0f);
  EXPECT_TRUE(back.IsPlaying());
  Frames(1);
  EXPECT_NEAR(img.color.a, 1.0f / 3, 1e-4f);
  Frames(2);
  EXPECT_EQ(img.color.a, 1.0f);
  EXPECT_FALSE(back.IsPlaying());
}

// Starts a fade from its Update, as panels do, and notes the alpha each frame.
class FadeStarter : public Component {
 public:
  // Must be set before the first frame runs, since Update uses it without a check.
  ui::Image* image = nullptr;
  std::vector<float> seen;
  void Update() override {
    // The alpha is noted before the fade is started, so the first entry is the value the fade
    // begins from.
    seen.push_back(image->color.a);
    if (seen.size() == 1) tween::DOFade(*image, 1, 0.05f).SetEase(Ease::Linear);
  }
};

TEST_F(TweenTest, TweenStartedInUpdateTakesItsWholeDurationFromTheNextFrame) {
  ui::Image& img = MakeImage();
  auto* starter = img.gameObject().AddComponent<FadeStarter>();
  starter->image = &img;
  Frames(4);
  ASSERT_EQ(starter->seen.size(), 4u);
  EXPECT_EQ(starter->seen[1], 0.0f);  // the frame that started it did not move it
  EXPECT_NEAR(starter->seen[2], 1.0f / 3, 1e-4f);
  EXPECT_NEAR(starter->seen[3], 2.0f / 3, 1e-4f);
  Frames(1);
  EXPECT_EQ(img.color.a, 1.0f);
}

// The call itself changes nothing: the fill keeps its starting value of 1 until the next frame, so
// a callback added to the returned handle is still in time.
TEST_F(TweenTest, ZeroDurationCompletesOnTheNextFrame) {
  ui::Image& img = MakeImage();
  int completed = 0;
  tween::DOFillAmount(img, 0.25f, 0).OnComplete([&] { ++completed; });
  EXPECT_EQ(img.fillAmount(), 1.0f);
  Frames(1);
  EXPECT_EQ(img.fillAmount(), 0.25f);
  EXPECT_EQ(completed, 1);
}

}  // namespace
