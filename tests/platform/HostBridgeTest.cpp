// The host bridge: rewarded adverts (callback once, only on grant), state
// codes and channel, with the scripted headless host.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "host/HeadlessHostBridge.h"
#include "host/HostBridge.h"
#include "host/RewardTicket.h"

using namespace engine;

namespace {

// Runs the host bridge against a headless host whose advert answers are scripted by the test. The
// fixture installs its own host as the current one, and the calls go through HostBridge::Current()
// as game code would make them. ShowRewardedVideo takes the next queued answer and settles the
// advert before it returns, unless HoldNextAdvert was called; then the next answer queued settles
// it. The reward callback runs on a grant and stays silent on a refusal.
class HostBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ClearCaptured();
    HostBridge::SetCurrent(&host);
  }
  void TearDown() override { HostBridge::SetCurrent(nullptr); }
  HeadlessHostBridge host;
};

TEST_F(HostBridgeTest, AdvertWithNoAnswerSetIsRefusedWithALogLine) {
  int rewards = 0;
  HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  EXPECT_EQ(rewards, 0);
  // A refused advert still counts as shown.
  EXPECT_EQ(host.advertsShown(), 1);
  EXPECT_TRUE(Log::Contains("no answer was set for this advert"));
}

TEST_F(HostBridgeTest, QueuedAnswersAreUsedInOrderAndOnlyGrantsReward) {
  host.QueueAdvertAnswer(true);
  host.QueueAdvertAnswer(false);
  host.QueueAdvertAnswer(true);
  std::vector<int> rewarded;
  // The index is captured by value so that each callback reports its own advert. Of the answers
  // yes, no, yes, adverts 0 and 2 are rewarded; advert 3 finds the queue empty and is refused.
  for (int i = 0; i < 4; ++i) HostBridge::Current().ShowRewardedVideo([&, i] { rewarded.push_back(i); });
  EXPECT_EQ(rewarded, (std::vector<int>{0, 2}));
  EXPECT_EQ(host.pendingAnswers(), 0u);
  EXPECT_EQ(host.advertsShown(), 4);
}

TEST_F(HostBridgeTest, RewardMayAskForTheNextAdvert) {
  host.QueueAdvertAnswer(true);
  host.QueueAdvertAnswer(true);
  int rewards = 0;
  HostBridge::Current().ShowRewardedVideo([&] {
    ++rewards;
    // Asked from inside the first reward, so by then the first advert must no longer count as
    // showing and its answer must be off the queue.
    HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  });
  EXPECT_EQ(rewards, 2);
}

TEST_F(HostBridgeTest, AHeldAdvertShowsUntilAnsweredAndRefusesAnotherMeanwhile) {
  int rewards = 0;
  host.HoldNextAdvert();
  HostBridge::Current().ShowRewardedVideo([&] { ++rewards; });
  EXPECT_TRUE(HostBridge::Current().AdvertShowing());
  host.QueueAdvertAnswer(true);  // answers the advert that shows, not a later one
  EXPECT_FALSE(HostBridge::Current().AdvertShowing()) << "the answer settles the held advert";
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(host.pendingAnswers(), 0u);
  host.HoldNextAdvert();
  HostBridge::Current().ShowRewardedVideo([&] { rewards += 10; });
  host.QueueAdvertAnswer(true);
  HostBridge::Current().ShowRewardedVideo([&] { rewards += 100; });
  // 1 + 10: the held advert used up the answer, so the one worth 100 found none and was refused.
  EXPECT_EQ(rewards, 11);
  host.HoldNextAdvert();
  HostBridge::Current().ShowRewardedVideo([&] { rewards += 1000; });
  HostBridge::Current().ShowRewardedVideo([&] { rewards += 1000; });
  EXPECT_TRUE(Log::Contains("an advert already shows, this one is refused"));
  host.QueueAdvertAnswer(false);
  // Neither 1000 arrives: the second advert was turned away while the first showed, and the first
  // was then refused.
  EXPECT_EQ(rewards, 11);
  EXPECT_FALSE(HostBridge::Current().AdvertShowing());
}

TEST(RewardTicketTest, RunsOnceAndNeverAfterARefusal) {
  int rewards = 0;
  RewardTicket ticket([&] { ++rewards; });
  RewardTicket copy = ticket;  // a platform callback may hold its own copy
  ticket.Grant();
  // Copies share one settled state, so the grant through the original has already used up this
  // one.
  copy.Grant();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(copy.settled());

  RewardTicket refused([&] { ++rewards; });
  refused.Refuse();
  refused.Grant();
  EXPECT_EQ(rewards, 1);

  // A reward that grants its own ticket again does not run twice.
  RewardTicket* self = nullptr;
  // The lambda holds self by reference, so the pointer can be set after the ticket exists. The
  // ticket has to count as settled before its reward runs, or this inner Grant would call the
  // reward without end.
  RewardTicket reentrant([&] {
    ++rewards;
    self->Grant();
  });
  self = &reentrant;
  reentrant.Grant();
  EXPECT_EQ(rewards, 2);
}

TEST_F(HostBridgeTest, StateCodesAreKeptAndTheChannelIsSettable) {
  HostBridge::Current().SendStateCode(1);
  HostBridge::Current().SendStateCode(5);
  EXPECT_EQ(host.stateCodes(), (std::vector<int>{1, 5}));
  EXPECT_EQ(HostBridge::Current().ChannelName(), "headless");
  host.SetChannelName("overseas");
  EXPECT_EQ(HostBridge::Current().ChannelName(), "overseas");
}

TEST(HostBridgeCurrentTest, FallsBackToTheBuiltInHeadlessHost) {
  HostBridge::SetCurrent(nullptr);
  HostBridge& builtIn = HostBridge::Current();
  // With no host set, Current() still returns a usable one, so callers need no null check.
  EXPECT_NE(dynamic_cast<HeadlessHostBridge*>(&builtIn), nullptr);
  HeadlessHostBridge mine;
  HostBridge::SetCurrent(&mine);
  EXPECT_EQ(&HostBridge::Current(), &mine);
  // Must come before mine goes out of scope, or the current host would point to a dead local. The
  // built-in host is then the same object as before.
  HostBridge::SetCurrent(nullptr);
  EXPECT_EQ(&HostBridge::Current(), &builtIn);
}

}  // namespace
