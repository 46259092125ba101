/*
 * Runs a timed advert around one reward ticket and draws it as quads and texts. The held ticket
 * itself marks the advert as showing: Open stores it, and either Tick at the end of the countdown
 * or CloseEarly takes it out and settles it. Both empty the slot first, so code run by the ticket
 * finds the overlay free to open again.
 */
#include "desktop/AdvertOverlay.h"

#include <cmath>

#include "engine/Log.h"

namespace engine::desktop {
namespace {

// Frame times add up with rounding; an advert of 300 frames at 1/60 s is whole.
constexpr double kTimeEpsilon = 1e-4;

constexpr Rect kCanvas{{0, 0}, {1920, 1080}};
constexpr Rect kBox{{460, 260}, {1460, 820}};
constexpr Rect kClose{{1260, 700}, {1440, 800}};
constexpr Rect kTitle{{500, 700}, {1240, 800}};
constexpr Rect kBody{{500, 560}, {1420, 680}};
constexpr Rect kCountdown{{720, 300}, {1200, 400}};
constexpr Vector2 kDialCentre{960, 480};
constexpr float kDialSize = 120;

DrawQuad Panel(const Rect& r, Color color) {
  DrawQuad q;
  q.center = r.center();
  q.size = r.size();
  q.color = color;
  return q;
}

// Only the address of the text is kept, so the string has to outlive the draw list; the callers
// here pass members, not temporaries.
DrawText Label(const std::string& text, const Rect& r, int size, Color color) {
  DrawText t;
  t.text = &text;
  t.rect = r;
  t.fontSize = size;
  t.color = color;
  t.wrap = true;
  return t;
}

}  // namespace

Rect AdvertOverlay::CloseButton() { return kClose; }

void AdvertOverlay::Open(RewardTicket ticket) {
  if (showing()) {
    Log::Warning("HostBridge: an advert is already showing; this one is refused");
    ticket.Refuse();
    return;
  }
  ticket_ = std::move(ticket);
  elapsed_ = 0;
  closePressed_ = false;
  UpdateCountdownText();
  Log::Info("HostBridge: advert shown");
}

void AdvertOverlay::Tick(double realDt) {
  if (!showing()) return;
  elapsed_ += realDt;
  if (elapsed_ + kTimeEpsilon < kSeconds) return UpdateCountdownText();
  RewardTicket ticket = *ticket_;
  ticket_.reset();
  Log::Info("HostBridge: advert watched to the end, reward granted");
  ticket.Grant();  // last: the reward may ask for another advert
}

bool AdvertOverlay::HandlePointer(const PointerEvent& e) {
  if (!showing()) return false;
  // Remembers where the press began, so that a drag which starts elsewhere and ends on the button
  // does not close the advert.
  if (e.type == PointerEvent::Type::Down) closePressed_ = kClose.Contains(e.position);
  if (e.type == PointerEvent::Type::Up && closePressed_ && kClose.Contains(e.position)) CloseEarly();
  return true;
}

void AdvertOverlay::CloseEarly() {
  if (!showing()) return;
  RewardTicket ticket = *ticket_;
  ticket_.reset();
  Log::Info("HostBridge: advert closed before the end, no reward");
  ticket.Refuse();
}

void AdvertOverlay::UpdateCountdownText() {
  // Rounded up, so 4.2 seconds left reads 5; the epsilon keeps a rounding remainder such as
  // 4.00001 at 4.
  const int seconds = static_cast<int>(std::ceil(remaining() - kTimeEpsilon));
  // The text is rebuilt only when its whole second changes, not on each tick.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  countdownText_ = "剩余 " + std::to_string(seconds) + " 秒";
}

void AdvertOverlay::AppendTo(DrawList& list) const {
  if (!showing()) return;
  list.Add(DrawList::Layer::Canvas, Panel(kCanvas, {0, 0, 0, 0.8f}));
  list.Add(DrawList::Layer::Canvas, Panel(kBox, {0.16f, 0.17f, 0.21f, 1}));
  list.Add(DrawList::Layer::Canvas, Panel(kClose, {0.75f, 0.22f, 0.2f, 1}));
  list.Add(Label(closeText_, kClose, 44, Color::White()));
  list.Add(Label(titleText_, kTitle, 64, {1, 0.85f, 0.3f, 1}));
  list.Add(Label(bodyText_, kBody, 40, Color::White()));
  // A dial that empties as the advert runs.
  DrawQuad dial = Panel({kDialCentre - Vector2(kDialSize, kDialSize) * 0.5f, kDialCentre + Vector2(kDialSize, kDialSize) * 0.5f},
                        {0.3f, 0.75f, 0.4f, 1});
  dial.fill = FillMethod::Radial360;
  dial.fillOrigin = 2;
  // Full at 1 on opening, and 0.5 with 2.5 of the 5 seconds left.
  dial.fillAmount = static_cast<float>(remaining() / kSeconds);
  list.Add(DrawList::Layer::Canvas, dial);
  list.Add(Label(countdownText_, kCountdown, 56, Color::White()));
}

}  // namespace engine::desktop
