/*
 * Plays weapon clips as timers that turn the weapon's transform. Each start call raises a switch
 * and zeroes its clock; Update advances the clocks, poses the weapon and calls the matching
 * complete method when a clip's length is reached. A reload also drives the fighter's state,
 * entering 换弹 at the start and leaving it in LoadBulletEnd.
 */
#include "combat/ShotAnim.h"

#include "combat/Character.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// How far the weapon turns at the height of each clip, in degrees.
constexpr float kKnifeSwingDeg = -70;
constexpr float kReloadTiltDeg = -30;
}  // namespace

void ShotAnim::GunShotStart() {
  gunShot_ = true;
  gunShotTime_ = 0;
}
void ShotAnim::GunShotComplete() { gunShot_ = false; }

void ShotAnim::KnifeShotStart() {
  knifeShot_ = true;
  knifeShotTime_ = 0;
}
void ShotAnim::KnifeShotComplete() {
  knifeShot_ = false;
  // Straightens the weapon, since the clip may be ended in mid-swing.
  transform().SetLocalEulerZ(0);
}

void ShotAnim::ReturnToIdle() { returnIdle_ = true; }
void ShotAnim::ResetIdle() { returnIdle_ = false; }

void ShotAnim::LoadBulletStart() {
  loadBullet_ = true;
  loadBulletTime_ = 0;
  if (character) character->nowState = CharacterState::换弹;
}
void ShotAnim::LoadBulletComplete() {
  loadBullet_ = false;
  transform().SetLocalEulerZ(0);
}

void ShotAnim::LoadBulletEnd() {
  ReturnToIdle();
  // Only a fighter still reloading goes back to normal; a state set in the meantime, such as 死亡,
  // is kept.
  if (character && character->nowState == CharacterState::换弹) character->nowState = CharacterState::无;
}

bool ShotAnim::GetBool(std::string_view parameter) const {
  if (parameter == "GunShot") return gunShot_;
  if (parameter == "KnifeShot") return knifeShot_;
  if (parameter == "LoadBullet") return loadBullet_;
  if (parameter == "ReturnIdle") return returnIdle_;
  return false;
}

void ShotAnim::Update() {
  const float dt = engine::Time::deltaTime();
  // The idle clip's event clears the switch one frame after it was set.
  if (returnIdle_) ResetIdle();
  // The clock advances inside the condition, and only while the switch is on. A shot has no pose,
  // just its duration.
  if (gunShot_ && (gunShotTime_ += dt) >= gunShotClipTime) GunShotComplete();
  if (knifeShot_) {
    knifeShotTime_ += dt;
    Pose(knifeShotTime_, knifeShotClipTime, kKnifeSwingDeg);
    if (knifeShotTime_ >= knifeShotClipTime) KnifeShotComplete();
  }
  // Handled after the knife, so when both clips run the reload's angle is written last and wins.
  if (loadBullet_) {
    loadBulletTime_ += dt;
    Pose(loadBulletTime_, loadBulletClipTime, kReloadTiltDeg);
    if (loadBulletTime_ >= loadBulletClipTime) {
      LoadBulletComplete();
      // Raises ReturnIdle after this frame's reset has passed, so the switch stays readable until
      // the next Update.
      LoadBulletEnd();
    }
  }
}

void ShotAnim::Pose(float clipTime, float clipLength, float swingDeg) {
  // Out and back: the full swing at the middle of the clip.
  const float t = clipLength > 0 ? clipTime / clipLength : 1;
  // A 1.2 second reload at 0.3 seconds has t = 0.25 and weight 0.5, so it tilts -15 degrees, and
  // again at 0.9 seconds on the way back. A clip of length 0 gets weight 0.
  const float weight = t < 0.5f ? t * 2 : (t < 1 ? (1 - t) * 2 : 0);
  transform().SetLocalEulerZ(swingDeg * weight);
}
