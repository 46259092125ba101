#pragma once
// The desktop's stand-in for a rewarded video: a box over everything with a
// five-second countdown on real time and a close button. The reward is
// granted only when the countdown ends; closing earlier refuses it. While it
// shows, it takes every pointer event, as a real advert would cover the game.
#include <optional>
#include <string>

#include "host/RewardTicket.h"
#include "input/Input.h"
#include "render/DrawList.h"

namespace engine::desktop {

class AdvertOverlay {
 public:
  static constexpr double kSeconds = 5;

  // Shows the advert for ticket; while one shows, another is refused at once.
  void Open(RewardTicket ticket);
  bool showing() const { return ticket_.has_value(); }
  double remaining() const { return kSeconds - elapsed_; }

  // Real seconds since the last call; grants and closes when the time is up.
  void Tick(double realDt);
  // True when the overlay took the event (every one while it shows). A press
  // and release on the close button close it early.
  bool HandlePointer(const PointerEvent& e);
  // Closes without the reward.
  void CloseEarly();
  // The overlay's quads and texts, on the canvas layer above all else.
  void AppendTo(DrawList& list) const;

  static Rect CloseButton();

 private:
  void UpdateCountdownText();

  std::optional<RewardTicket> ticket_;
  double elapsed_ = 0;
  bool closePressed_ = false;
  int shownSeconds_ = -1;
  std::string countdownText_;
  const std::string titleText_ = "奖励视频";
  const std::string bodyText_ = "看完广告即可获得奖励，提前关闭则没有奖励";
  const std::string closeText_ = "关闭";
};

}  // namespace engine::desktop
