#include "desktop/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

void FrameTimes::Add(double seconds) {
  if (!(seconds >= 0)) return;  // a clock that went back (or NaN) measures nothing
  const int step = std::min(kSteps - 1, static_cast<int>(seconds / kStep));
  ++counts_[step];
  ++frames_;
  sum_ += seconds;
  max_ = std::max(max_, seconds);
  if (seconds > kRefresh) ++overRefresh_;
  if (seconds > kLong) ++overLong_;
}

void FrameTimes::Reset() { *this = FrameTimes(); }

FrameTimes::Summary FrameTimes::Read() const {
  Summary s;
  s.frames = frames_;
  if (frames_ == 0) return s;
  s.meanMs = sum_ / static_cast<double>(frames_) * 1000;
  s.maxMs = max_ * 1000;
  s.overRefresh = overRefresh_;
  s.overLong = overLong_;
  // The upper edge of the step that holds the 99th percentile frame, never above the longest seen.
  const int64_t rank = static_cast<int64_t>(std::ceil(0.99 * static_cast<double>(frames_)));
  int64_t seen = 0;
  for (int i = 0; i < kSteps; ++i)
    if ((seen += counts_[i]) >= rank) {
      s.p99Ms = std::min((i + 1) * kStep, max_) * 1000;
      break;
    }
  return s;
}

}  // namespace engine::desktop
