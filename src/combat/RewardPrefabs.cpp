// "Prefabs/GameCore/RewardBox" and "Prefabs/GameCore/RewardProp": a loot
// container and an item dropped on the ground.
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/PrefabParts.h"
#include "combat/RewardBox.h"
#include "combat/RewardBoxDef.h"
#include "combat/RewardProp.h"
#include "combat/RewardPropDef.h"
#include "engine/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

// A reward of kind T on the pickup layer, with its caption, a trigger that
// gives its reach, and its picture.
template <class T>
T* BuildReward(engine::GameObject* parent, const char* name, RewardType type, const char* caption) {
  // Sets only layer, kind and caption; the callers add the trigger and the picture, whose shapes
  // and orders differ.
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->layer = CombatLayers::kPickup;
  CombatLayers::Apply();
  // T has to be a component with the thisType and actionText of RewardBase.
  auto* reward = g->AddComponent<T>();
  reward->thisType = type;
  reward->actionText = caption;
  return reward;
}

engine::GameObject* BuildRewardBox(engine::GameObject* parent) {
  constexpr RewardBoxDef def{};
  auto* box = BuildReward<RewardBox>(parent, "RewardBox", RewardType::箱子, def.actionText);
  auto* reach = box->gameObject().AddComponent<engine::BoxCollider2D>();
  reach->isTrigger = true;
  // Here reach is the full side of the square: 1.6 extends 0.8 from the centre each way.
  reach->size = {def.reach, def.reach};
  // RewardBox swaps its open and closed pictures through this pointer and skips the swap when it
  // is null.
  box->thisRender = AddSprite(&box->gameObject(), "", def.size, kBoxOrder);
  return &box->gameObject();
}

engine::GameObject* BuildRewardProp(engine::GameObject* parent) {
  constexpr RewardPropDef def{};
  auto* prop = BuildReward<RewardProp>(parent, "RewardProp", RewardType::道具, def.actionText);
  auto* reach = prop->gameObject().AddComponent<engine::CircleCollider2D>();
  reach->isTrigger = true;
  // Here reach is a radius, measured from the centre, unlike the full side used for the box.
  reach->radius = def.reach;
  // One above kBoxOrder, so at 6 an item lying on a crate is drawn over it, yet still under a
  // fighter's body at 10.
  prop->gunImg = AddSprite(&prop->gameObject(), "", def.size, kBoxOrder + 1);
  return &prop->gameObject();
}

}  // namespace

// Both builders are stored under their template names, so this has to run before either reward is
// requested by name.
void RegisterRewards() {
  engine::Resources::RegisterTemplate(kRewardBox, BuildRewardBox);
  engine::Resources::RegisterTemplate(kRewardProp, BuildRewardProp);
}

}  // namespace CombatPrefabs
