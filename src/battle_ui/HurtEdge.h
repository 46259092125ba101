#pragma once
// The player's own hurt at the screen's edge: four red bands along the edges
// of the battle screen flash when the player takes damage and fade out. Pulls
// the player's hits from the last frame's CombatEvents in its Update; the
// bands take no pointer, so the sticks and buttons under them still work.
#include <array>

#include "battle_ui/HurtEdgeDef.h"
#include "engine/Component.h"

namespace engine::ui {
class Image;
}

class HurtEdge : public engine::Component {
 public:
  static constexpr HurtEdgeDef def{};

  // The bands under parent (the battle screen), above its other widgets.
  static HurtEdge* Build(engine::GameObject& parent);

  void Update() override;
  // 0 (not shown) ... 1 (a hit this frame).
  float strength() const { return strength_; }

 private:
  void Paint();

  std::array<engine::ui::Image*, 4> bands_{};
  float strength_ = 0;
};
