#pragma once
// The controls tutorial over the battle screen (PanelManager's
// controllerTeachHint), shown once per mode by TryOpenTeachHint. It takes no
// input of its own: no part of it catches a pointer, and it reads presses
// without taking them, so the first tap or key both closes it and reaches what
// is under it (a stick, a button, a key's action); nor does it pause the game.
// It also goes when the battle screen does.
#include <cstdint>

#include "engine/Component.h"

class TeachHint : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/ControllerTeachHint";

  // A key held when it opened is not the press that closes it.
  void OnEnable() override;
  void Update() override;

 private:
  void Close();

  uint64_t pressesAtOpen_ = 0;
};
