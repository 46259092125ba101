#pragma once
// Drives every tween of the world once a frame, after Update. Made on first
// use through World::GetOrCreateSystem<TweenSystem>(); the tween:: functions
// do that for you. Tweens run in the order they were made and start moving in
// the frame after the one that made them, from the value their target had
// when they were made. A steady frame allocates nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "tween/Tween.h"

namespace engine {

enum class TweenKind : uint8_t { Float, Position, LocalPosition, Scale, Alpha, FillAmount };

// Bits of TweenTrack::axes.
inline constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

// What a tween drives and between which values.
struct TweenTrack {
  TweenKind kind = TweenKind::Float;
  // A GameObject for the transform kinds, a ui::Image for Alpha and FillAmount,
  // optional for Float. The tween ends silently when it is destroyed.
  Object* target = nullptr;
  Vector3 from{}, to{};  // floats use x
  uint8_t axes = kAllAxes;  // the vector components a transform kind writes
  std::function<void(float)> setter;  // Float only
};

// One tween's state, kept by the system in a reused slot.
struct TweenRecord {
  TweenTrack track;
  Ref<Object> target;
  Ref<Object> link;
  std::function<void()> onComplete;
  uint32_t serial = 0;
  bool playing = false;
  bool realTime = false;
  Ease ease = Ease::OutQuad;
  float duration = 0;
  float elapsed = 0;
  long long bornFrame = 0;
  bool Live() const { return playing && !target.IsMissing() && !link.IsMissing(); }
};

class TweenSystem : public FrameSystem {
 public:
  TweenSystem();

  Phase phase() const override { return Phase::AfterUpdate; }
  void Tick(float dt, float unscaledDt) override;

  Tween Start(TweenTrack track, float duration);
  size_t playingCount() const;
  bool busy() const override { return playingCount() > 0; }

 private:
  friend class Tween;

  // The record of a playing tween in the current world's system, or null.
  static TweenRecord* FindPlaying(const Tween& t);
  TweenRecord* Find(const Tween& t) const;
  void Advance(uint32_t slot, float dt, float unscaledDt);
  void Sweep();
  static void Kill(TweenRecord& r, bool complete);
  static void Finish(TweenRecord& r);
  static void Apply(TweenRecord& r, float eased);

  // Records keep their address while the list grows: a setter or a callback
  // may start tweens while one is being applied.
  std::vector<std::unique_ptr<TweenRecord>> slots_;
  std::vector<uint32_t> order_;  // slots of live records, oldest first
  std::vector<uint32_t> free_;
};

}  // namespace engine
