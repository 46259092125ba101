/*
 * Settles each advert's ticket from a queue of prepared answers, or keeps one ticket open until
 * QueueAdvertAnswer is next called.
 */
#include "host/HeadlessHostBridge.h"

#include "engine/Log.h"

namespace engine {

namespace {

void Settle(RewardTicket& ticket, bool grant) {
  Log::Info(grant ? "HostBridge: advert granted" : "HostBridge: advert refused");
  if (grant) ticket.Grant();
  else ticket.Refuse();
}

}  // namespace

void HeadlessHostBridge::QueueAdvertAnswer(bool grant) {
  if (!held_) {
    answers_.push_back(grant);
    return;
  }
  RewardTicket ticket = std::move(*held_);
  // Emptied before settling, so AdvertShowing() is already false when the ticket is answered.
  held_.reset();
  Settle(ticket, grant);
}

void HeadlessHostBridge::ShowAdvert(RewardTicket ticket) {
  ++advertsShown_;
  if (held_) {  // one advert at a time, as on a phone
    Log::Info("HostBridge: an advert already shows, this one is refused");
    ticket.Refuse();
    return;
  }
  // Holding goes before the queue: answers already queued stay there for later adverts.
  if (holdNext_) {
    holdNext_ = false;
    held_ = std::move(ticket);
    Log::Info("HostBridge: advert showing");
    return;
  }
  if (answers_.empty()) {
    Log::Info("HostBridge: no answer was set for this advert, it is refused");
    ticket.Refuse();
    return;
  }
  const bool grant = answers_.front();
  // Taken off first, so an answer serves one advert.
  answers_.pop_front();
  Settle(ticket, grant);
}

}  // namespace engine
