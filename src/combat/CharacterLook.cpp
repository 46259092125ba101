#include "combat/CharacterLook.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace {

// Sideways movement or aim smaller than this keeps the way the body faces.
constexpr float kTurnThreshold = 1e-4f;

}  // namespace

void CharacterLook::Aim(engine::Vector2 dir) {
  aimed_ = true;
  aimX_ = dir.x;
}

void CharacterLook::OnEnable() {
  lastPosition_ = transform().position();
  walked_ = 0;
}

void CharacterLook::LateUpdate() {
  const engine::Vector3 now = transform().position();
  const engine::Vector3 step = now - lastPosition_;
  lastPosition_ = now;
  const float distance = std::sqrt(step.x * step.x + step.y * step.y);
  const bool walking = distance > 0 && distance <= kLongestStep;
  if (aimed_) Face(aimX_);
  else if (walking) Face(step.x);
  aimed_ = false;

  FollowStandingPicture();
  if (!walking) {
    walked_ = 0;
    Show(0);
    return;
  }
  walked_ += distance;
  Show(1 + static_cast<int>(walked_ / kStride) % kWalkFrames);
}

void CharacterLook::Face(float x) {
  if (std::fabs(x) < kTurnThreshold) return;
  facingRight_ = x > 0;
  if (!body) return;
  engine::Vector3 s = body->localScale();
  if ((s.x < 0) == facingRight_) {
    s.x = -s.x;
    body->SetLocalScale(s);
  }
}

// A sprite set on the picture that is not one of the walk frames shown is a
// new standing picture: its frames are looked up once.
void CharacterLook::FollowStandingPicture() {
  if (!picture || !picture->sprite || picture->sprite == standing_) return;
  for (const auto& frame : walk_)
    if (frame && frame == picture->sprite) return;
  standing_ = picture->sprite;
  for (int i = 0; i < kWalkFrames; ++i)
    walk_[i] = engine::Resources::LoadOptionalSprite(standing_->path + "_走" + std::to_string(i + 1));
}

void CharacterLook::Show(int frame) {
  walkFrame_ = frame;
  if (!picture || !standing_) return;
  const std::shared_ptr<const engine::Sprite>& shown = frame > 0 && walk_[frame - 1] ? walk_[frame - 1] : standing_;
  if (picture->sprite != shown) picture->sprite = shown;
}
