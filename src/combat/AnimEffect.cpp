/*
 * Plays a pooled effect's pictures once: InitObj rewinds to the first and starts the countdown,
 * then Update steps through them and returns the object after the last.
 */
#include "combat/AnimEffect.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/SpriteRenderer.h"

void AnimEffect::InitObj() {
  transform().SetLocalScale({0.8f, 0.8f, 0.8f});
  stateIndex = 0;
  changeTime = FrameTime();
  ShowFrame();
}

void AnimEffect::Update() {
  if (changeTime <= 0) return;
  changeTime -= engine::Time::deltaTime();
  if (changeTime > 0) return;
  // Restarts at full length, so one long frame skips no picture.
  changeTime = FrameTime();
  ++stateIndex;
  if (stateIndex >= static_cast<int>(frameSprite.size())) {
    ReturnToPool();
    return;
  }
  ShowFrame();
}

void AnimEffect::ShowFrame() {
  if (!thisRender) return;
  thisRender->sprite = stateIndex < static_cast<int>(frameSprite.size()) ? frameSprite[stateIndex] : nullptr;
}
