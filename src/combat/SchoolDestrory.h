#pragma once
// A destructible school object (desk, blackboard, locker ...): player bullets
// wear its HP down; at 0 it pays its silver coins once, shows them as a "+N"
// pop-up and goes. Its HP bar shows for HP_ShowTime seconds after each change.
#include "core/CharacterType.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
class FillBar;

class SchoolDestrory : public engine::Component {
 public:
  bool isDie = false;
  int maxHp = 1000;    // scene
  int rewardNum = 0;   // scene: the silver coins it gives
  float HP_ShowTime = 3;
  float HP_ShowIndex = 0;
  FillBar* HP_Slider = nullptr;  // its parent object is the bar shown and hidden

  // Bullet::hitSchoolObject: a shot from our side that touched target.
  static bool TakeHit(engine::GameObject& target, int damage, CharacterType from);

  int HP() const { return HPNum; }
  void SetHP(int value);
  void InitDesObj();
  void Hurt(int damage, CharacterType from);
  void Die();

  void Start() override;
  void Update() override;

 private:
  void ShowBar(bool on);

  int HPNum = 0;
};
