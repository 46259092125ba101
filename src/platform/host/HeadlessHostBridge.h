#pragma once
// The host headless: adverts answer as a test or script said beforehand, in
// order, and are refused (with a log line) when nothing was said. An advert
// can also be held open, showing, until the next answer settles it, as a real
// one stays up for its length. State codes are kept for checking.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "host/HostBridge.h"

namespace engine {

class HeadlessHostBridge : public HostBridge {
 public:
  // Answers the advert held open, if one is; otherwise queues the answer to
  // the next advert not yet answered.
  void QueueAdvertAnswer(bool grant);
  // The next advert stays showing until an answer comes.
  void HoldNextAdvert() { holdNext_ = true; }
  bool AdvertShowing() const override { return held_.has_value(); }
  size_t pendingAnswers() const { return answers_.size(); }
  int advertsShown() const { return advertsShown_; }

  void SendStateCode(int code) override { stateCodes_.push_back(code); }
  const std::vector<int>& stateCodes() const { return stateCodes_; }

  std::string ChannelName() const override { return channel_; }
  void SetChannelName(std::string channel) { channel_ = std::move(channel); }

 protected:
  void ShowAdvert(RewardTicket ticket) override;

 private:
  std::deque<bool> answers_;
  bool holdNext_ = false;
  std::optional<RewardTicket> held_;
  std::vector<int> stateCodes_;
  std::string channel_ = "headless";
  int advertsShown_ = 0;
};

}  // namespace engine
