#pragma once
// The fire stick of the battle HUD and the shot cooldown that paces all of the
// player's gun fire. The held kind decides what a press and a release do: tap
// or hold (knife, handgun, rifle, shotgun, SMG, machine gun), aim and hold
// (carbine, marksman rifle), aim and release (sniper rifle). A press shorter
// than 0.2 s of the first two groups fires once on release; a longer hold fires
// from 0.2 s on at the cadence of the held weapon. The HUD forwards its stick's
// press and release here and gives its stick.
#include "engine/Object.h"

namespace engine::ui {
class Joystick;
}
class Player;

class ShotTrigger {
 public:
  // How long a press may last and still count as a tap.
  static constexpr float kTapTime = 0.2f;
  // Cooldown left that counts as none: far below a frame.
  static constexpr float kCooldownCrumb = 1e-4f;

  explicit ShotTrigger(Player& player) : player_(player) {}

  float atkTime = 0;                    // shot cooldown left, s
  float triggerClickTime = 0;           // how long the stick has been held with automatic fire on
  engine::Ref<const engine::ui::Joystick> shotStick;  // the battle screen's fire stick

  bool autoShot() const { return AutoShot; }
  // Unchanged values are ignored; switching on restarts the hold time.
  void SetAutoShot(bool on);
  bool shotJoyOnDrag() const { return ShotOnDarg; }
  // While held, the player aims with the fire stick.
  void SetShotJoyOnDrag(bool on);

  void EventTriggerDown();
  void EventTriggerUp();
  void ResetAtkTime();
  // The HUD's per-frame step: cooldown and automatic fire.
  void Tick(float dt);

 private:
  enum class Group { TapOrHold, AimAndHold, AimAndRelease, None };
  Group HeldGroup() const;
  void TapShot();

  Player& player_;
  bool AutoShot = false;
  bool ShotOnDarg = false;
};
