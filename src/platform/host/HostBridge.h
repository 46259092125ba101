#pragma once
// What the game asks of the app that hosts it: rewarded video adverts, a small
// code saying which kind of screen shows, and the distribution channel.
#include <functional>
#include <string>

#include "host/RewardTicket.h"

namespace engine {

class HostBridge {
 public:
  virtual ~HostBridge() = default;

  // Shows a rewarded advert; onGranted runs once, and only when the reward is
  // granted. Every reward lives in the callback: the game grants nothing itself.
  void ShowRewardedVideo(std::function<void()> onGranted) { ShowAdvert(RewardTicket(std::move(onGranted))); }
  virtual void SendStateCode(int code) = 0;
  virtual std::string ChannelName() const = 0;

  // The bridge in use; until one is set, a built-in headless one.
  static HostBridge& Current();
  // nullptr goes back to the built-in one. The caller keeps ownership.
  static void SetCurrent(HostBridge* bridge);

 protected:
  // Settle the ticket (now or later) with Grant or Refuse.
  virtual void ShowAdvert(RewardTicket ticket) = 0;
};

}  // namespace engine
