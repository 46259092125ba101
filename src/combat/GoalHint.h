#pragma once
// The goal hint a level shows when it starts (LevelHintPanel.OpenHintPanel).
// The hint panel registers itself when it is created.
#include "core/LevelNames.h"
#include "core/ScreenRegistry.h"

class GoalHint {
 public:
  using Registry = ScreenRegistry<GoalHint>;

  virtual void OpenHintPanel(MapType mapType) = 0;

 protected:
  ~GoalHint() = default;
};
