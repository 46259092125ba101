#include "host/HostBridge.h"

#include "host/HeadlessHostBridge.h"

namespace engine {
namespace {

HostBridge* g_current = nullptr;

}  // namespace

void HostBridge::ShowRewardedVideo(std::function<void()> onGranted) {
  RewardTicket ticket(std::move(onGranted));
  lastShown_ = ticket;  // a copy shares the ticket's state, so it reads as settled when the bridge settles it
  ShowAdvert(std::move(ticket));
}

HostBridge& HostBridge::Current() {
  static HeadlessHostBridge builtIn;
  return g_current ? *g_current : builtIn;
}

void HostBridge::SetCurrent(HostBridge* bridge) { g_current = bridge; }

}  // namespace engine
