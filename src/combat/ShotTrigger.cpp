/*
 * Turns presses and releases of the fire stick into shots. A press picks its behaviour from the
 * held weapon kind and may switch automatic fire on; Tick then counts the hold and fires for as
 * long as it stays on. The release switches it off and may add the single shot of a tap. These
 * paths share atkTime, which ResetAtkTime refills after a shot and Tick runs down.
 */
#include "combat/ShotTrigger.h"

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/RougeRun.h"
#include "engine/Log.h"
#include "items/GunItemData.h"

void ShotTrigger::SetAutoShot(bool on) {
  if (on == AutoShot) return;
  AutoShot = on;
  // Cleared on switching on, not off, so TapShot can still read how long the press that just ended
  // lasted.
  if (on) triggerClickTime = 0;
}

void ShotTrigger::SetShotJoyOnDrag(bool on) {
  ShotOnDarg = on;
  player_.shotJoy = on ? shotStick : engine::Ref<const engine::ui::Joystick>();
}

ShotTrigger::Group ShotTrigger::HeldGroup() const {
  switch (player_.nowUseGunType) {
    case GunType::刀:
    case GunType::手枪:
    case GunType::突击步枪:
    case GunType::霰弹枪:
    case GunType::冲锋枪:
    case GunType::轻机枪: return Group::TapOrHold;
    case GunType::卡宾枪:
    case GunType::射手步枪: return Group::AimAndHold;
    case GunType::狙击枪: return Group::AimAndRelease;
    default: return Group::None;
  }
}

void ShotTrigger::EventTriggerDown() {
  // Melee needs no gun, so it skips this check. With no gun or index -1 the press ends quietly;
  // index 0 is logged as bad data. Either way stick aiming stays off.
  if (player_.nowUseWeaponType != NowUseWeaponType::近战武器) {
    const int index = player_.nowUseGun ? player_.nowUseGun->itemIndex : -1;
    if (index == -1) return;
    if (index == 0) {
      engine::Log::Error("数据错误");
      return;
    }
  }
  switch (HeldGroup()) {
    case Group::TapOrHold: SetAutoShot(true); break;
    case Group::AimAndHold:
      SetAutoShot(true);
      player_.SetSnipeReady(true);
      break;
    case Group::AimAndRelease: player_.SetSnipeReady(true); break;
    case Group::None: engine::Log::Error("类型错误"); break;
  }
  SetShotJoyOnDrag(true);
}

void ShotTrigger::EventTriggerUp() {
  switch (HeldGroup()) {
    case Group::TapOrHold:
      SetAutoShot(false);
      TapShot();
      break;
    case Group::AimAndHold:
      SetAutoShot(false);
      TapShot();
      player_.SetSnipeReady(false);
      break;
    case Group::AimAndRelease:
      player_.ShotBullet();
      ResetAtkTime();
      player_.SetSnipeReady(false);
      break;
    case Group::None: engine::Log::Error("类型错误"); break;
  }
  SetShotJoyOnDrag(false);
}

void ShotTrigger::TapShot() {
  // A press of 0.1 s passes here; after one of 0.3 s Tick has taken over, so the release adds no
  // extra shot.
  if (triggerClickTime < kTapTime && atkTime <= 0 && player_.nowState == CharacterState::无) {
    player_.ShotBullet();
    ResetAtkTime();
  }
}

void ShotTrigger::ResetAtkTime() {
  if (atkTime > 0) return;
  atkTime = player_.atkSpeed;
  const Level* level = Level::Current();
  // A ratio of 2 turns a 0.5 s cooldown into 0.25 s; zero is kept out of the division.
  if (level && level->thisMapType == MapType::RougeZone && RougeRun::Get().playerShotSpeedRatio > 0)
    atkTime /= RougeRun::Get().playerShotSpeedRatio;
}

void ShotTrigger::Tick(float dt) {
  if (atkTime > 0) {
    atkTime -= dt;
    // Frame times do not add up exactly to a cooldown (0.1 s is six 1/60 s
    // frames, less a rounding crumb): a crumb left over would cost a whole frame.
    if (atkTime < kCooldownCrumb) atkTime = 0;
  }
  // The cooldown above runs down even with automatic fire off or the player busy; the hold time
  // and the shots stop.
  if (!AutoShot || player_.nowState != CharacterState::无) return;
  triggerClickTime += dt;
  if (triggerClickTime > kTapTime && atkTime <= 0) {
    player_.ShotBullet();
    ResetAtkTime();
  }
}
