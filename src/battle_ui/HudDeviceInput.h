#pragma once
// Keyboard, mouse and gamepad on the battle screen: they drive the same
// on-screen sticks and buttons as touch does, so everything the HUD does for a
// finger (tap, hold and aim-then-release fire, zoom) works the same.
// - WASD or the arrows, or the left stick: the move stick.
// - The left mouse button held on the world (on no widget): the fire stick,
//   aimed from the dog towards the mouse; the right stick aims and fires the
//   same way; the right trigger fires towards the last aim.
// - R reload, 1 to 4 the main, secondary, handgun and knife slots, E the "get"
//   button, Tab the backpack, M the map; on a gamepad X reload, A get,
//   Y backpack, Back map.
// It lives on the HUD's object, so it acts only while the HUD is open, and not
// while the HUD's revive or call-mech offer or the message box covers it.
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

class ControllerPanel;

class HudDeviceInput : public engine::Component {
 public:
  void Awake() override;
  // Presses made on other screens are dropped.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Covered() const;
  // Lets go of the sticks it drives and drops the presses made meanwhile.
  void LetGo();
  void DropPresses();
  void DriveMove();
  void DriveFire();
  void PressButtons();
  std::optional<engine::Vector2> Aim() const;

  ControllerPanel* panel_ = nullptr;
  engine::Vector2 lastAim_{1, 0};
  bool moving_ = false;
  bool firing_ = false;
};
