/*
 * Builds four edge bands under a parent and drives them from one shared strength value. Each
 * Update lowers that strength, sets it back to full if the last frame's events hold a damaging hit
 * on the player, and repaints only when the value changed.
 */
#include "battle_ui/HurtEdge.h"

#include <algorithm>

#include "combat/CombatEvents.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiObject.h"

namespace {
struct BandPlace {
  engine::Vector2 anchorMin, anchorMax, pivot, size;  // size: zero along the stretched side
};
}  // namespace

HurtEdge* HurtEdge::Build(engine::GameObject& parent) {
  engine::GameObject* root = engine::ui::CreateUiObject("HurtEdge", &parent);
  auto* rootRect = root->GetComponent<engine::ui::RectTransform>();
  rootRect->SetAnchors({0, 0}, {1, 1});
  rootRect->SetSizeDelta({0, 0});
  auto* edge = root->AddComponent<HurtEdge>();
  // Top, bottom, left, right. Each pivot lies on its own screen edge, so a band grows inwards: the
  // top one reaches 48 units down from the canvas top.
  const BandPlace places[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, def.band}},
                              {{0, 0}, {1, 0}, {0.5f, 0}, {0, def.band}},
                              {{0, 0}, {0, 1}, {0, 0.5f}, {def.band, 0}},
                              {{1, 0}, {1, 1}, {1, 0.5f}, {def.band, 0}}};
  for (size_t i = 0; i < edge->bands_.size(); ++i) {
    engine::GameObject* g = engine::ui::CreateUiObject("Band", root);
    auto* rect = g->GetComponent<engine::ui::RectTransform>();
    rect->SetAnchors(places[i].anchorMin, places[i].anchorMax);
    rect->SetPivot(places[i].pivot);
    rect->SetSizeDelta(places[i].size);
    rect->SetAnchoredPosition({0, 0});
    auto* image = g->AddComponent<engine::ui::Image>();
    image->colorRect = true;
    image->raycastTarget = false;
    edge->bands_[i] = image;
  }
  // Strength is still 0 here, so this disables the bands until the first hit.
  edge->Paint();
  return edge;
}

void HurtEdge::Update() {
  const float before = strength_;
  strength_ = std::max(0.0f, strength_ - engine::Time::deltaTime() / def.fadeTime);
  // Read after the fade, so a hit frame shows exactly 1; several hits in one frame do not add up.
  if (const CombatEvents* events = CombatEvents::Current())
    for (const CombatEvent& e : events->LastFrame())
      if (e.kind == CombatEvent::Kind::Hit && e.victim == CharacterType::Player && e.damage > 0) strength_ = 1;
  if (strength_ != before) Paint();
}

// Alpha scales with strength: at 0.5 the tint's 0.55 becomes 0.275.
void HurtEdge::Paint() {
  engine::Color c = def.tint;
  c.a *= strength_;
  for (engine::ui::Image* band : bands_) {
    band->color = c;
    band->SetEnabled(strength_ > 0);
  }
}
