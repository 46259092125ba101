#include "desktop/FramePacer.h"

#include <algorithm>

namespace engine::desktop {

FramePacer::FramePacer() = default;

void FramePacer::SetDisplayRate(double hz) {
  const double rate = hz > 0 ? hz : kDefaultRate;
  if (rate == rate_) return;
  rate_ = rate;
  Remeasure();
}

void FramePacer::SetCap(double hz) { cap_ = hz > 0 ? hz : 0; }

bool FramePacer::capped() const { return cap_ > 0 && cap_ < rate_; }

double FramePacer::interval() const { return capped() ? 1.0 / cap_ : displayInterval(); }

void FramePacer::Remeasure() {
  if (!paces_) ++switches_;
  paces_ = true;
  probing_ = false;
  sampleCount_ = 0;
}

void FramePacer::FrameStarted(double now) {
  // The first frame, or one after a wait or a stall: the schedule starts again
  // here rather than rushing frames to catch up.
  if (!started_ || now > next_ + interval()) next_ = now;
  started_ = true;
  start_ = now;
}

double FramePacer::FramePresented(double presentEnd) {
  ++presented_;
  // Only a present right after another tells how the display paces: the first
  // one after a wait or a skipped frame finds the display idle.
  const bool steady = lastPresented_;
  if (steady && presentEnd - lastPresentEnd_ >= kLateIntervals * interval()) ++late_;
  lastPresented_ = true;
  lastPresentEnd_ = presentEnd;
  const double took = presentEnd - start_;
  if (probing_) {
    probing_ = false;
    // It started right after the probe's present: a display that holds presents
    // kept this one until its next refresh.
    if (took >= kHeldShare * displayInterval()) {
      paces_ = true;
      sampleCount_ = 0;
      ++switches_;
    }
  }
  if (paces_ && steady) {
    samples_[sampleCount_++] = took;
    if (sampleCount_ == kSamples) Judge();
  }
  if (capped()) return SleepToSchedule(presentEnd);
  if (!paces_ && ++sinceProbe_ >= kProbeEvery) {
    sinceProbe_ = 0;
    probing_ = true;
  }
  if (paces_ || probing_) {
    next_ = presentEnd;  // the next frame starts now
    return presentEnd;
  }
  return SleepToSchedule(presentEnd);
}

double FramePacer::FrameSkipped(double now) {
  lastPresented_ = probing_ = false;
  return SleepToSchedule(now);
}

double FramePacer::SleepToSchedule(double now) {
  next_ += interval();
  return std::max(now, next_);
}

void FramePacer::Judge() {
  std::array<double, kSamples> sorted = samples_;
  std::nth_element(sorted.begin(), sorted.begin() + kSamples / 2, sorted.end());
  sampleCount_ = 0;
  if (sorted[kSamples / 2] >= kHeldShare * displayInterval()) return;
  paces_ = false;
  sinceProbe_ = 0;
  ++switches_;
}

}  // namespace engine::desktop
