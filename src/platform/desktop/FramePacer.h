#pragma once
// Paces the desktop loop by measuring instead of trusting the renderer's vsync
// flag. The loop tells it when each frame starts and ends (clock readings in
// seconds) and sleeps until the time it answers.
//
// It starts out trusting the display. After kSamples frames presented right
// after a presented one (the first present after a wait finds the display idle
// and says nothing), it looks at how long they took from their start to the
// return of their present: when
// the median is under kHeldShare of the display's refresh, the presents return
// sooner than the display can show them (SDL's software renderer, a driver
// without vsync) and from then on the loop sleeps to a schedule of one frame
// per interval(). While it sleeps it probes now and then (every kProbeEvery
// presented frames): one frame does not sleep, and when the next one's present
// is then held for most of a refresh, the display paces the presents after all
// (the window went fullscreen, a compositor let it through) and the loop stops
// sleeping. A display that holds presents is never slept on top of, so the
// pacer drops none of its frames; a probe on one that does not costs one frame
// shown early.
//
// interval() is the display's refresh (given by SetDisplayRate: the loop reads
// it for the window's display, again when the window moves to another one), or
// the cap (SetCap) when the cap is slower; a capped loop always sleeps to its
// schedule. A frame that presents nothing (its picture was on screen already)
// sleeps to the schedule too, as no present holds it.
#include <array>

namespace engine::desktop {

class FramePacer {
 public:
  static constexpr double kDefaultRate = 60;  // frames a second when the display does not say
  static constexpr int kSamples = 16;
  static constexpr double kHeldShare = 0.75;
  static constexpr int kProbeEvery = 240;
  // A presented frame later than this many intervals after the one before is late.
  static constexpr double kLateIntervals = 1.5;

  FramePacer();

  // Refresh rate of the window's display in Hz; 0 or less when unknown. A new
  // rate starts the measuring again.
  void SetDisplayRate(double hz);
  // Frames a second at most; 0 or less for none. A cap at or above the
  // display's rate changes nothing.
  void SetCap(double hz);
  // Starts the measuring again from the next frame, trusting the display (the
  // window went fullscreen or back, or the display changed).
  void Remeasure();

  double displayRate() const { return rate_; }
  double cap() const { return cap_; }
  bool capped() const;
  // Seconds from one frame's start to the next one's.
  double interval() const;
  // Whether the display was seen to hold the presents (or has not been measured yet).
  bool displayPaces() const { return paces_; }

  // The loop starts a frame (after any sleep or wait).
  void FrameStarted(double now);
  // The frame was presented: the clock just after the present call returned.
  // Returns the clock reading to sleep until (at most presentEnd: no sleep).
  double FramePresented(double presentEnd);
  // The frame ended without a present. Returns the clock reading to sleep until.
  double FrameSkipped(double now);
  // The loop waited for input after the frame: the next present is not late.
  void Waited() { lastPresented_ = probing_ = false; }
  // The earliest start of the next frame, once the frame ended.
  double nextFrameAt() const { return next_; }

  long long presentedCount() const { return presented_; }
  // Presented frames that came kLateIntervals or more after the one before
  // (with no skipped frame or wait between them).
  long long lateCount() const { return late_; }
  // Times the pacer changed its mind about the display holding presents.
  int switches() const { return switches_; }

 private:
  double displayInterval() const { return 1.0 / rate_; }
  void Judge();
  double SleepToSchedule(double now);

  double rate_ = kDefaultRate;
  double cap_ = 0;
  bool paces_ = true;
  bool started_ = false;
  double start_ = 0;     // the current frame's start
  double next_ = 0;      // the scheduled start of the current frame, then (once it ended) of the next one
  std::array<double, kSamples> samples_{};
  int sampleCount_ = 0;
  int sinceProbe_ = 0;
  bool probing_ = false;  // the frame before did not sleep: this one tells whether the display holds presents
  bool lastPresented_ = false;  // the frame before was presented and nothing came between
  double lastPresentEnd_ = 0;
  long long presented_ = 0, late_ = 0;
  int switches_ = 0;
};

}  // namespace engine::desktop
