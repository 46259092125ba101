#pragma once
// Base of every fighter (player, enemies, teammates): its state and kind, its
// shooting animation, its wall check and the ordered list of death handlers.
#include <functional>
#include <vector>

#include "core/CharacterType.h"
#include "engine/Component.h"

namespace engine {
class SpriteRenderer;
}
class ShotAnim;
class CharacterLook;
class CharacterWallCheck;

class Character : public engine::Component {
 public:
  using ActionEvent = std::function<void()>;

  CharacterState nowState = CharacterState::无;
  CharacterType thisType = CharacterType::Player;
  ShotAnim* shotAnim = nullptr;
  CharacterWallCheck* wallChecker = nullptr;
  engine::SpriteRenderer* bodyRender = nullptr;  // the picture a hit flashes; set by the template
  CharacterLook* look = nullptr;                 // faces and walks the body; set by the template

  // A hit from a bullet (or a claw) fired by from.
  virtual void Hurt(int damage, CharacterType from) = 0;

  // Handlers run in the order they were added; the id removes one again.
  int AddDieEvent(ActionEvent handler);
  void RemoveDieEvent(int id);
  void Die();
  // Leaves one handler that does nothing; fighters call it before registering
  // theirs each time they are (re)initialised.
  void DieEventClear();

 protected:
  // Tell the frame's combat events (CombatEvents) what happened to this fighter.
  void ReportHit(int taken);
  void ReportKill();

 private:
  struct Handler {
    int id;
    ActionEvent run;
  };
  std::vector<Handler> DieEvent;
  int nextHandlerId_ = 1;
};
