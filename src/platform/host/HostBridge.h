#pragma once
// What the game asks of the app that hosts it: rewarded video adverts, a small
// code saying which kind of screen shows, and the distribution channel.
#include <functional>
#include <optional>
#include <string>

#include "host/RewardTicket.h"

namespace engine {

class HostBridge {
 public:
  virtual ~HostBridge() = default;

  // Shows a rewarded advert; onGranted runs once, and only when the reward is
  // granted. Every reward lives in the callback: the game grants nothing itself.
  void ShowRewardedVideo(std::function<void()> onGranted);
  // True while an advert covers the game: from the request until it is
  // granted or refused. A host whose adverts show longer (or on their own)
  // says so here; the world holds game time while it is true.
  virtual bool AdvertShowing() const { return lastShown_ && !lastShown_->settled(); }
  virtual void SendStateCode(int code) = 0;
  virtual std::string ChannelName() const = 0;

  // The bridge in use; until one is set, a built-in headless one.
  static HostBridge& Current();
  // nullptr goes back to the built-in one. The caller keeps ownership.
  static void SetCurrent(HostBridge* bridge);

 protected:
  // Settle the ticket (now or later) with Grant or Refuse.
  virtual void ShowAdvert(RewardTicket ticket) = 0;

 private:
  std::optional<RewardTicket> lastShown_;
};

}  // namespace engine
