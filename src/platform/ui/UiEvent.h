#pragma once
// A list of actions run together: a button's click, a stick's press. A
// listener may add listeners or clear the list while it runs; what it adds
// runs from the next call on, and a clear stops the current call.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Action = std::function<void(Args...)>;

  void AddListener(Action action) { listeners_.push_back(std::make_shared<Action>(std::move(action))); }
  void RemoveAllListeners() {
    listeners_.clear();
    ++generation_;
  }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const size_t count = listeners_.size();
    const uint32_t generation = generation_;
    for (size_t i = 0; i < count && generation == generation_; ++i) {
      // Held here so that a listener that clears the list does not free itself.
      const std::shared_ptr<Action> running = listeners_[i];
      (*running)(args...);
    }
  }

 private:
  std::vector<std::shared_ptr<Action>> listeners_;
  uint32_t generation_ = 0;
};

}  // namespace engine::ui
