#pragma once
// The controls tutorial over the battle screen (PanelManager's
// controllerTeachHint): shown once per mode by TryOpenTeachHint, it closes on
// a tap anywhere on it or on any key.
#include "engine/Component.h"

class TeachHint : public engine::Component {
 public:
  static constexpr const char* kLayout = "ui/ControllerTeachHint";

  void Awake() override;
  // A key held when it opened is not the key that closes it.
  void OnEnable() override;
  void Update() override;

 private:
  void Close();
};
