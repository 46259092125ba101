#pragma once
// What the fight did in a frame, for whoever shows it: a hit with the damage
// it dealt and where, a kill. The fighters push; the HUD, the effects and the
// sounds read the last frame's list in their own update, so the fight never
// calls a screen. A world frame system: at the start of each frame the events
// pushed since the last start become the readable list. Fixed capacity, so a
// busy frame allocates nothing; events past it are dropped (and counted).
#include <array>
#include <cstddef>
#include <span>

#include "core/CharacterType.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/World.h"

class Character;

struct CombatEvent {
  enum class Kind { Hit, Kill };
  Kind kind = Kind::Hit;
  CharacterType victim = CharacterType::Enemy;
  int damage = 0;             // HP taken by a hit (after defence); 0 for a kill
  engine::Vector3 position;   // the victim's, in the world
  engine::Ref<Character> who;  // the victim, none once it is gone
};

class CombatEvents : public engine::FrameSystem {
 public:
  // More than a 30-fighter fight with a full spread can land in one frame.
  static constexpr std::size_t kCapacity = 128;

  // The running world's queue, made on first use; none without a world.
  static CombatEvents* Current();
  // Pushes to the running world's queue, if there is one.
  static void Report(const CombatEvent& e);

  void Push(const CombatEvent& e);
  // What happened in the frame before this one.
  std::span<const CombatEvent> LastFrame() const { return {published_.data(), publishedCount_}; }
  std::size_t dropped() const { return dropped_; }

  Phase phase() const override { return Phase::BeforeUpdate; }
  void Tick(float dt, float unscaledDt) override;

 private:
  std::array<CombatEvent, kCapacity> pending_{}, published_{};
  std::size_t pendingCount_ = 0, publishedCount_ = 0;
  std::size_t dropped_ = 0;
};
