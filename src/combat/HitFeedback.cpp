/*
 * Turns the last frame's combat events into numbers, flashes, bursts and sounds. Update reads the
 * events, starts an effect for each that shows something, plays at most one sound of each kind,
 * then ages everything by the frame time. Numbers and bursts live in fixed pools used in rotation,
 * where an enabled renderer marks an entry in use; flashes are a short list whose entries remember
 * the colour to give back. Awake has to fill the pools before the first event is shown.
 */
#include "combat/HitFeedback.h"

#include <algorithm>
#include <charconv>

#include "audio/AudioSource.h"
#include "combat/Character.h"
#include "combat/CombatEvents.h"
#include "combat/CombatSound.h"
#include "combat/PrefabParts.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"

namespace {
constexpr const char* kBurstPicture = "Sprites/击杀爆发";
// Above the HP bars: a number must never hide under the bar it comments.
constexpr int kNumberOrder = PrefabParts::kBarOrder + 5;

// Falls in a straight line from 1 to 0: age 0.35 of life 0.7 gives 0.5. A life of 0 gives 0
// instead of dividing by zero.
float Fade(float age, float life) { return life > 0 ? std::clamp(1 - age / life, 0.0f, 1.0f) : 0; }
}  // namespace

void HitFeedback::Awake() {
  source_ = gameObject().AddComponent<engine::AudioSource>();
  source_->playOnAwake = false;
  numbers_.resize(def.numbers);
  for (Number& n : numbers_) {
    n.text = PrefabParts::Child("DamageNumber", &gameObject())->AddComponent<engine::TextRenderer>();
    n.text->fontSize = def.numberFont;
    n.text->text.reserve(8);  // any damage fits without reallocating later
    n.text->SetEnabled(false);
    n.age = def.numberTime;
  }
  bursts_.resize(def.bursts);
  for (Burst& b : bursts_) {
    // One order below the numbers, so a burst never covers a damage number.
    b.sprite = PrefabParts::AddSprite(PrefabParts::Child("KillBurst", &gameObject()), kBurstPicture,
                                      {def.burstStartSize, def.burstStartSize}, kNumberOrder - 1);
    b.sprite->SetEnabled(false);
    b.age = def.burstTime;
  }
  flashes_.reserve(def.flashes);
}

void HitFeedback::Update() {
  bool hit = false, hurt = false, kill = false;
  if (const CombatEvents* events = CombatEvents::Current())
    for (const CombatEvent& e : events->LastFrame()) {
      Show(e);
      // A kill event counts only as a kill, even when the player is the victim, so it adds neither
      // the hurt nor the hit sound.
      const bool kills = e.kind == CombatEvent::Kind::Kill;
      kill = kill || kills;
      hurt = hurt || (!kills && e.victim == CharacterType::Player && e.damage > 0);
      hit = hit || (!kills && e.victim != CharacterType::Player && e.damage > 0);
    }
  PlaySounds(hit, hurt, kill);
  // Runs after the new effects start, so they already age by this frame's time.
  Step(engine::Time::deltaTime());
}

void HitFeedback::Show(const CombatEvent& e) {
  if (e.kind == CombatEvent::Kind::Kill) {
    StartBurst(e);
    return;
  }
  if (e.damage <= 0) return;  // a hit the defence took whole shows nothing
  ShowNumber(e);
  // The fighter may be gone by the time its event is read; the number needs only the event's
  // position and still shows.
  if (Character* c = e.who.Get()) StartFlash(*c);
}

void HitFeedback::ShowNumber(const CombatEvent& e) {
  Number& n = numbers_[nextNumber_];
  // Wraps round the pool: with 48 entries, slot 47 is followed by slot 0, which holds the oldest
  // number.
  nextNumber_ = (nextNumber_ + 1) % numbers_.size();
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, e.damage).ptr;
  // to_chars writes no terminating zero, so the returned end pointer bounds the text.
  n.text->text.assign(digits, end);
  // Replacing the whole colour also restores the alpha that an earlier fade lowered.
  n.text->color = e.victim == CharacterType::Enemy ? def.enemyHitColor : def.friendHitColor;
  n.text->transform().SetPosition(e.position + def.numberStart);
  n.text->SetEnabled(true);
  n.age = 0;
}

void HitFeedback::StartFlash(Character& c) {
  if (!c.bodyRender) return;
  // An existing flash is looked for before the colour is stored; otherwise a second hit would save
  // the tint as the colour to return to.
  for (Flash& f : flashes_)
    if (f.who.Get() == &c) {
      f.left = def.flashTime;  // a hit during a flash lengthens it and keeps the colour it will return to
      return;
    }
  // With the list full, a further fighter keeps its colour and gets no flash.
  if (flashes_.size() == def.flashes) return;
  flashes_.push_back({&c, c.bodyRender->color, def.flashTime});
  c.bodyRender->color = def.flashTint;
}

void HitFeedback::StartBurst(const CombatEvent& e) {
  Burst& b = bursts_[nextBurst_];
  nextBurst_ = (nextBurst_ + 1) % bursts_.size();
  b.sprite->transform().SetPosition(e.position);
  b.sprite->SetEnabled(true);
  b.age = 0;
}

void HitFeedback::PlaySounds(bool hit, bool hurt, bool kill) {
  // One of each kind per frame: a spread of pellets is one hit to the ear.
  if (kill) CombatSound::Play(SE_Type::死亡音效, source_, false);
  if (hurt) CombatSound::Play(SE_Type::受伤音效, source_, false);
  if (hit) CombatSound::Play(SE_Type::命中音效, source_, false);
}

void HitFeedback::Step(float dt) {
  for (Number& n : numbers_) {
    if (!n.text->enabled()) continue;
    n.age += dt;
    if (n.age >= def.numberTime) {
      n.text->SetEnabled(false);
      continue;
    }
    n.text->transform().Translate({0, def.numberRise * dt, 0});
    n.text->color.a = Fade(n.age, def.numberTime);
  }
  for (Burst& b : bursts_) {
    if (!b.sprite->enabled()) continue;
    b.age += dt;
    if (b.age >= def.burstTime) {
      b.sprite->SetEnabled(false);
      continue;
    }
    // Grows evenly with age: at 0.175 of 0.35 seconds the size is 0.8 + 1.4 * 0.5 = 1.5.
    const float grown = def.burstStartSize + (def.burstEndSize - def.burstStartSize) * (b.age / def.burstTime);
    b.sprite->size = {grown, grown};
    b.sprite->color.a = Fade(b.age, def.burstTime);
  }
  StepFlashes(dt);
}

void HitFeedback::StepFlashes(float dt) {
  for (Flash& f : flashes_) {
    f.left -= dt;
    Character* c = f.who.Get();
    // The colour goes back before the entry is erased below, since the entry holds the only record
    // of it here.
    if (c && c->bodyRender && f.left <= 0) c->bodyRender->color = f.was;
  }
  std::erase_if(flashes_, [](const Flash& f) { return f.left <= 0 || !f.who; });
}

std::vector<const engine::TextRenderer*> HitFeedback::NumbersShown() const {
  std::vector<const engine::TextRenderer*> shown;
  for (const Number& n : numbers_)
    if (n.text->enabled()) shown.push_back(n.text);
  return shown;
}

bool HitFeedback::Flashing(const Character& c) const {
  return std::ranges::any_of(flashes_, [&c](const Flash& f) { return f.who.Get() == &c; });
}

int HitFeedback::burstsShown() const {
  return static_cast<int>(std::ranges::count_if(bursts_, [](const Burst& b) { return b.sprite->enabled(); }));
}
