#pragma once
// How a fighter's body shows: mirrored to face its aim, or the way it moves
// while it does not aim (pictures face right), and stepping through its walk
// frames while it moves, a frame each stride walked, so that a faster fighter
// steps faster; standing still it shows its standing picture. The walk frames
// of a body picture P are P_走1 ... P_走4 beside it; a missing one shows the
// standing picture in its place. Whoever sets the body's sprite (a skin, the
// power mech) sets the standing picture: the frames follow it.
#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "resources/Sprite.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class CharacterLook : public engine::Component {
 public:
  static constexpr int kWalkFrames = 4;
  static constexpr float kStride = 0.3f;  // units walked per walk frame
  // A step longer than this in one frame is a jump (a respawn, a call back), not a walk.
  static constexpr float kLongestStep = 1.0f;

  engine::Transform* body = nullptr;           // mirrored to face left ("DogT")
  engine::SpriteRenderer* picture = nullptr;   // the body's picture ("Skin")

  // The fighter aims along dir this frame; without a call it faces the way it moves.
  void Aim(engine::Vector2 dir);

  bool facingRight() const { return facingRight_; }
  // 0 standing, 1 ... kWalkFrames the walk frame shown.
  int walkFrame() const { return walkFrame_; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Face(float x);
  void FollowStandingPicture();
  void Show(int frame);

  std::shared_ptr<const engine::Sprite> standing_;
  std::array<std::shared_ptr<const engine::Sprite>, kWalkFrames> walk_;
  engine::Vector3 lastPosition_;
  float walked_ = 0;
  int walkFrame_ = 0;
  bool facingRight_ = true;
  bool aimed_ = false;
  float aimX_ = 0;
};
