#pragma once
// The extraction map: loot, fight, and stand needOnTargetTime seconds inside an
// extraction point to clear the level. Stepping out stops and resets the
// countdown; each point shows the progress on its own display.
#include "combat/Level.h"
#include "render/TextRenderer.h"

namespace engine {
class GameObject;
}  // namespace engine
class FillBar;
class LeaveTarget;

class Dark_Level : public Level {
 public:
  engine::GameObject* targetSlider = nullptr;
  FillBar* targetSliderValue = nullptr;
  engine::TextRenderer* targetSliderText = nullptr;
  float onTargetTime = 0;
  float needOnTargetTime = 5;

  bool onTarget() const { return OnTarget; }
  void SetonTarget(bool value);
  void SetLeaveTarget(LeaveTarget& newTarget);
  void UpdateClearSlider();

  void Start() override;
  void Update() override;
  void InitLevel() override;
  void TryToSetOnTarget(bool on) override { SetonTarget(on); }

 private:
  bool OnTarget = false;
  int shownSeconds_ = -1;
  engine::TextRenderer* shownText_ = nullptr;
};
