#pragma once
// What a player sees and hears of the fight's hits: the hit fighter's sprite
// flashes, a damage number floats up over it, a kill leaves a short burst, and
// the hit, hurt and death sounds play. Reads the last frame's CombatEvents in
// its Update; everything it shows comes from pools made in Awake, so a fight
// allocates nothing for it once running.
#include <vector>

#include "combat/HitFeedbackDef.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine
class Character;
struct CombatEvent;

class HitFeedback : public engine::Component {
 public:
  static constexpr HitFeedbackDef def{};

  void Awake() override;
  void Update() override;

  // The floating numbers showing now, for the driver and tests.
  std::vector<const engine::TextRenderer*> NumbersShown() const;
  // Whether the fighter's sprite is flashing now.
  bool Flashing(const Character& c) const;
  int burstsShown() const;

 private:
  struct Number {
    engine::TextRenderer* text = nullptr;
    float age = 0;
  };
  struct Flash {
    engine::Ref<Character> who;
    engine::Color was;
    float left = 0;
  };
  struct Burst {
    engine::SpriteRenderer* sprite = nullptr;
    float age = 0;
  };

  void Show(const CombatEvent& e);
  void ShowNumber(const CombatEvent& e);
  void StartFlash(Character& c);
  void StartBurst(const CombatEvent& e);
  void PlaySounds(bool hit, bool hurt, bool kill);
  void Step(float dt);
  void StepFlashes(float dt);

  std::vector<Number> numbers_;
  std::vector<Flash> flashes_;
  std::vector<Burst> bursts_;
  std::size_t nextNumber_ = 0, nextBurst_ = 0;
  engine::AudioSource* source_ = nullptr;
};
