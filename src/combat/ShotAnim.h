#pragma once
// The firing, knife and reload animation of a fighter's weapon. Code sets the
// animator's switches ("GunShot", "KnifeShot", "LoadBullet", "ReturnIdle");
// each clip, when it has played, calls back the way a clip event would: the
// end of the reload clip puts the fighter back to normal, so a fighter stays
// in 换弹 for exactly one reload clip.
#include <string_view>

#include "engine/Component.h"

class Character;

class ShotAnim : public engine::Component {
 public:
  Character* character = nullptr;  // set on the template; may be absent

  // Clip lengths in seconds (the template sets them).
  float gunShotClipTime = 0.1f;
  float knifeShotClipTime = 0.25f;
  float loadBulletClipTime = 1.2f;

  void GunShotStart();
  void GunShotComplete();
  void KnifeShotStart();
  void KnifeShotComplete();
  void ReturnToIdle();
  void ResetIdle();
  void LoadBulletStart();
  void LoadBulletComplete();
  void LoadBulletEnd();

  // An animator switch by name; false for a name the animator does not have.
  bool GetBool(std::string_view parameter) const;

  void Update() override;

 private:
  void Pose(float clipTime, float clipLength, float swingDeg);

  bool gunShot_ = false, knifeShot_ = false, loadBullet_ = false, returnIdle_ = false;
  float gunShotTime_ = 0, knifeShotTime_ = 0, loadBulletTime_ = 0;
};
