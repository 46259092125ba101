#include "host/HeadlessHostBridge.h"

#include "engine/Log.h"

namespace engine {

void HeadlessHostBridge::ShowAdvert(RewardTicket ticket) {
  ++advertsShown_;
  if (answers_.empty()) {
    Log::Info("HostBridge: no answer was set for this advert, it is refused");
    ticket.Refuse();
    return;
  }
  const bool grant = answers_.front();
  answers_.pop_front();
  Log::Info(grant ? "HostBridge: advert granted" : "HostBridge: advert refused");
  if (grant) ticket.Grant();
  else ticket.Refuse();
}

}  // namespace engine
