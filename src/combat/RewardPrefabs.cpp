// "Prefabs/GameCore/RewardBox" and "Prefabs/GameCore/RewardProp": a loot
// container and an item dropped on the ground.
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/PrefabParts.h"
#include "combat/RewardBox.h"
#include "combat/RewardProp.h"
#include "engine/GameObject.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

// ---- designer values ----
constexpr const char* kBoxAction = "搜索";   // the "get" button's caption at a container
constexpr const char* kPropAction = "拾取";  // ... at an item on the ground
constexpr float kBoxReach = 1.6f;            // the player can search a container from this close (box side)
constexpr float kPropReach = 0.6f;           // ... and pick an item up from this close (radius)

// A reward of kind T on the pickup layer, with its caption, a trigger that
// gives its reach, and its picture.
template <class T>
T* BuildReward(engine::GameObject* parent, const char* name, RewardType type, const char* caption) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->layer = CombatLayers::kPickup;
  CombatLayers::Apply();
  auto* reward = g->AddComponent<T>();
  reward->thisType = type;
  reward->actionText = caption;
  return reward;
}

engine::GameObject* BuildRewardBox(engine::GameObject* parent) {
  auto* box = BuildReward<RewardBox>(parent, "RewardBox", RewardType::箱子, kBoxAction);
  auto* reach = box->gameObject().AddComponent<engine::BoxCollider2D>();
  reach->isTrigger = true;
  reach->size = {kBoxReach, kBoxReach};
  box->thisRender = AddSprite(&box->gameObject(), "", {1, 1}, kBoxOrder);
  return &box->gameObject();
}

engine::GameObject* BuildRewardProp(engine::GameObject* parent) {
  auto* prop = BuildReward<RewardProp>(parent, "RewardProp", RewardType::道具, kPropAction);
  auto* reach = prop->gameObject().AddComponent<engine::CircleCollider2D>();
  reach->isTrigger = true;
  reach->radius = kPropReach;
  prop->gunImg = AddSprite(&prop->gameObject(), "", {0.8f, 0.4f}, kBoxOrder + 1);
  return &prop->gameObject();
}

}  // namespace

void RegisterRewards() {
  engine::Resources::RegisterTemplate(kRewardBox, BuildRewardBox);
  engine::Resources::RegisterTemplate(kRewardProp, BuildRewardProp);
}

}  // namespace CombatPrefabs
