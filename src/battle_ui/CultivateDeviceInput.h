#pragma once
// Keyboard, mouse and gamepad on the flying-sword screen: they drive its move
// and skill sticks as a finger does, so every skill keeps its own firing rule.
// - WASD or the arrows, or the left stick: the move stick.
// - Held, a skill stick aimed where the dog last aimed (or last walked):
//   1 手枪飞剑, 2 霰弹飞剑, 3 狙击飞剑, 4 机枪飞剑; the left mouse button held on
//   the world is 手枪飞剑 aimed at the mouse, the right stick 手枪飞剑 aimed
//   its way; right shoulder 霰弹飞剑, left trigger 狙击飞剑, right trigger 机枪飞剑.
// - E or the gamepad's A: the "get" button.
// It lives on the screen's object, so it acts only while the screen is open,
// and not while the message box covers it.
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

class CultivateCtrlPanel;

class CultivateDeviceInput : public engine::Component {
 public:
  void Awake() override;
  // Presses made on other screens are dropped.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Covered() const;
  void LetGo();
  void DriveMove();
  void DriveSkills();
  void UpdateAim(engine::Vector2 move);
  // The mouse held on the world or the right stick pushed: 手枪飞剑 is held.
  bool AimHeld() const;

  CultivateCtrlPanel* panel_ = nullptr;
  engine::Vector2 lastAim_{1, 0};
  bool moving_ = false;
  std::array<bool, 4> driving_{};  // the skill sticks, in the order of CultivateSkill 1 ... 4
};
