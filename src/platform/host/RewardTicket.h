#pragma once
// The promise made to a caller who asked for a rewarded advert: its callback
// runs once, and only if the reward is granted. Copies share one state, so the
// bridge may hand the ticket on (to an overlay, to a platform callback) and a
// second grant, or a grant after a refusal, does nothing.
#include <functional>
#include <memory>

namespace engine {

class RewardTicket {
 public:
  explicit RewardTicket(std::function<void()> onGranted);

  void Grant();
  void Refuse();
  bool settled() const { return state_->settled; }

 private:
  struct State {
    std::function<void()> onGranted;
    bool settled = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
