// The desktop's rewarded advert: an overlay that grants only when watched to
// the end (five seconds of real time, driven here frame by frame), refuses
// when closed early, covers the game's pointers and draws its countdown.
#include <gtest/gtest.h>

#include <string>

#include "desktop/DesktopHostBridge.h"
#include "engine/Log.h"
#include "host/HostBridge.h"
#include "render/DrawList.h"

using namespace engine;
using namespace engine::desktop;

namespace {

// The overlay has no clock of its own here: time passes when a test calls Frames, so 60 frames are
// one second and 300 are the whole advert.
constexpr double kFrame = 1.0 / 60;

// Each test asks for an advert through HostBridge::Current(), as the game does, then drives that
// same bridge's overlay by hand and counts the grants in rewards.
class DesktopHostBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ClearCaptured();
    HostBridge::SetCurrent(&bridge);
  }
  // The bridge was registered by address and is a member of the fixture, so it has to be
  // unregistered before the fixture is destroyed.
  void TearDown() override { HostBridge::SetCurrent(nullptr); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) bridge.overlay().Tick(kFrame);
  }
  void Click(Vector2 at) {
    bridge.overlay().HandlePointer({PointerEvent::Type::Down, 0, at});
    bridge.overlay().HandlePointer({PointerEvent::Type::Up, 0, at});
  }
  // Looks through the drawn texts for the one with the character for seconds. An overlay that
  // draws no countdown gives an empty string, which fails the comparison instead of crashing.
  std::string CountdownShown() {
    DrawList list;
    bridge.overlay().AppendTo(list);
    for (const DrawText& t : list.texts)
      if (t.text->find("秒") != std::string::npos) return *t.text;
    return {};
  }

  DesktopHostBridge bridge;
  int rewards = 0;
};

TEST_F(DesktopHostBridgeTest, TheRewardComesOnlyOnceTheCountdownHasRunOut) {
  HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  EXPECT_TRUE(bridge.overlay().showing());
  EXPECT_EQ(CountdownShown(), "剩余 5 秒");
  // 90 frames are 1.5 s, which leaves 3.5 s; the display rounds up, so it says 4.
  Frames(90);
  EXPECT_EQ(CountdownShown(), "剩余 4 秒");
  Frames(209);  // 299 frames: a sixtieth of a second short
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(bridge.overlay().showing());
  Frames(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(bridge.overlay().showing());
  // Ten more seconds: a finished advert must not grant a second time.
  Frames(600);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Log::Contains("advert watched to the end"));
}

TEST_F(DesktopHostBridgeTest, ClosingEarlyRefusesForGood) {
  HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  Frames(240);
  Click(AdvertOverlay::CloseButton().center());
  EXPECT_FALSE(bridge.overlay().showing());
  // Runs well past the moment the advert would have ended, so a countdown that was hidden but
  // still going would grant here.
  Frames(600);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(Log::Contains("advert closed before the end"));
}

TEST_F(DesktopHostBridgeTest, OnlyAPressAndReleaseOnTheCloseButtonCloses) {
  HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  const Vector2 close = AdvertOverlay::CloseButton().center();
  Click({960, 540});  // elsewhere in the box
  bridge.overlay().HandlePointer({PointerEvent::Type::Down, 0, {100, 100}});
  bridge.overlay().HandlePointer({PointerEvent::Type::Up, 0, close});  // pressed off the button
  bridge.overlay().HandlePointer({PointerEvent::Type::Down, 0, close});
  bridge.overlay().HandlePointer({PointerEvent::Type::Up, 0, {100, 100}});  // released off it
  EXPECT_TRUE(bridge.overlay().showing());
  // No frame ran before the clicks, so exactly 300 are needed; clicks that miss neither close the
  // advert nor disturb its countdown.
  Frames(300);
  EXPECT_EQ(rewards, 1);
}

TEST_F(DesktopHostBridgeTest, TheOverlayTakesThePointersOnlyWhileItShows) {
  const PointerEvent tap{PointerEvent::Type::Down, 0, {960, 540}};
  // The result says whether the overlay took the event; false leaves it for the game.
  EXPECT_FALSE(bridge.overlay().HandlePointer(tap));
  HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  EXPECT_TRUE(bridge.overlay().HandlePointer(tap));
  Frames(300);
  EXPECT_FALSE(bridge.overlay().HandlePointer(tap));
}

TEST_F(DesktopHostBridgeTest, ASecondAdvertWhileOneShowsIsRefusedAndTheFirstGoesOn) {
  int second = 0;
  HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  Frames(60);
  HostBridge::Current().ShowRewardedVideo([&] { ++second; });
  // 60 + 240 = 300 frames, the first advert's exact end. Had the second request restarted the
  // countdown, a second would still be left and rewards would be 0.
  Frames(240);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(DesktopHostBridgeTest, TheRewardMayAskForAnotherAdvert) {
  HostBridge::Current().ShowRewardedVideo([&] {
    ++rewards;
    // Asks from inside the callback, so the first advert must already count as over when the
    // callback runs; otherwise this request would be refused as a second advert while one shows.
    HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  });
  Frames(300);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(bridge.overlay().showing());
  EXPECT_EQ(CountdownShown(), "剩余 5 秒");
  Frames(300);
  EXPECT_EQ(rewards, 2);
}

TEST_F(DesktopHostBridgeTest, TheOverlayDrawsAboveEverythingOnTheCanvas) {
  DrawList list;
  // With no advert showing nothing may be added; the same list is then used again for the visible
  // case.
  bridge.overlay().AppendTo(list);
  EXPECT_TRUE(list.items.empty());
  HostBridge::Current().ShowRewardedVideo([] {});
  bridge.overlay().AppendTo(list);
  ASSERT_FALSE(list.items.empty());
  for (const DrawList::Item& item : list.items) EXPECT_EQ(item.layer, DrawList::Layer::Canvas);
  // First a shade over the whole canvas, then the box.
  EXPECT_EQ(list.quads[0].size, Vector2(1920, 1080));
  // Alpha below 1 keeps the game visible under the shade.
  EXPECT_LT(list.quads[0].color.a, 1);
}

TEST_F(DesktopHostBridgeTest, StateCodesGoToTheLogAndTheChannelIsDesktop) {
  HostBridge::Current().SendStateCode(4);
  EXPECT_TRUE(Log::Contains("state code 4"));
  EXPECT_EQ(HostBridge::Current().ChannelName(), "desktop");
}

}  // namespace
