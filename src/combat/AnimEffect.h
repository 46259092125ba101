#pragma once
// A frame-by-frame effect from the pool (the muzzle flash): each frame shows
// for def.aliveTime / (frames + 1) seconds, and after the last one the effect goes
// back to the pool.
#include <memory>
#include <vector>

#include "combat/AnimEffectDef.h"
#include "combat/PoolObjBase.h"
#include "resources/Sprite.h"

namespace engine {
class SpriteRenderer;
}

class AnimEffect : public PoolObjBase {
 public:
  static constexpr AnimEffectDef def{};  // the template's values, the same for every copy

  engine::SpriteRenderer* thisRender = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> frameSprite;  // loaded by the template, def.frames of them
  float changeTime = 0;
  int stateIndex = 0;

  void InitObj() override;
  void Update() override;

 private:
  void ShowFrame();
  float FrameTime() const { return def.aliveTime / static_cast<float>(frameSprite.size() + 1); }
};
