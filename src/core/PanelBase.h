#pragma once
// The base of every full-screen panel: it knows its own type, and Init shows it
// (panels override Init to refresh their contents, calling the base first).
#include "core/PanelType.h"
#include "engine/Component.h"

class PanelBase : public engine::Component {
 public:
  PanelType thisType = PanelType::无;

  virtual void Init();
  // Another panel is replacing this one (it is already hidden).
  virtual void OnPanelClosing() {}
};
