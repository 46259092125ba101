#pragma once
// The desktop loop's two decisions about a still screen:
//
// - whether a frame is drawn: only when its picture (PictureSignature) is not the
//   one on screen, or the window was exposed, resized, restored or shown since
//   (it is then drawn at once, whatever it shows); never while the window is
//   minimized or hidden;
// - whether the loop may wait for input after a frame instead of running the
//   next one: when the world would change nothing by itself (World::Activity),
//   no advert counts down, and the run does not ask for every frame. It then
//   waits for the next event, or until the next timed step is due.
//
// A battle is never still (its characters and the battle screen update every
// frame), so there every frame runs and each one that changes the picture is drawn.
#include <cstdint>

#include "engine/World.h"

namespace engine::desktop {

class StillScreen {
 public:
  // The window's picture was lost or resized: the next frame is drawn.
  void Damage() { damaged_ = true; }
  bool damaged() const { return damaged_; }
  bool NeedsDraw(uint64_t picture, bool windowShown) const {
    return windowShown && (damaged_ || !drawn_ || picture != onScreen_);
  }
  // The picture was drawn and presented.
  void Drawn(uint64_t picture) {
    onScreen_ = picture;
    drawn_ = true;
    damaged_ = false;
  }

  struct Wait {
    bool forInput = false;  // false: the next frame runs at the pacer's time
    double seconds = 0;     // the longest wait (infinity: until input)
  };
  static Wait After(const WorldActivity& world, bool advertShowing, bool everyFrame) {
    if (everyFrame || advertShowing || !world.still()) return {};
    return {true, world.nextDueIn};
  }

 private:
  uint64_t onScreen_ = 0;
  bool drawn_ = false;
  bool damaged_ = false;
};

}  // namespace engine::desktop
