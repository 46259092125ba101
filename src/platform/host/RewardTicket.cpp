#include "host/RewardTicket.h"

namespace engine {

RewardTicket::RewardTicket(std::function<void()> onGranted)
    : state_(std::make_shared<State>(State{std::move(onGranted), false})) {}

void RewardTicket::Grant() {
  state_->settled = true;
  // Taken out first, so a second grant (even from inside the reward) finds
  // nothing to run; the reward may also ask for another advert.
  std::function<void()> reward = std::move(state_->onGranted);
  state_->onGranted = nullptr;
  if (reward) reward();
}

void RewardTicket::Refuse() {
  state_->settled = true;
  state_->onGranted = nullptr;
}

}  // namespace engine
