#pragma once
// The host on the desktop: rewarded adverts are the overlay that must be
// watched to the end; state codes go to the log; the channel is "desktop".
#include <string>

#include "desktop/AdvertOverlay.h"
#include "host/HostBridge.h"

namespace engine::desktop {

class DesktopHostBridge : public HostBridge {
 public:
  void SendStateCode(int code) override;
  std::string ChannelName() const override { return "desktop"; }
  bool AdvertShowing() const override { return overlay_.showing(); }
  AdvertOverlay& overlay() { return overlay_; }

 protected:
  void ShowAdvert(RewardTicket ticket) override { overlay_.Open(std::move(ticket)); }

 private:
  AdvertOverlay overlay_;
};

}  // namespace engine::desktop
