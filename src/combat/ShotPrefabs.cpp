// The pooled shots and effects: bullet, muzzle flash, flying swords, claw and
// the silver-coin pop-up.
#include <string>

#include "combat/AnimEffect.h"
#include "combat/Bullet.h"
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/PrefabParts.h"
#include "combat/SliverReward.h"
#include "engine/GameObject.h"
#include "physics/CircleCollider2D.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

// ---- designer values ----
constexpr float kDefalutMoveSpeed = 24.0f;  // units/s of every shot but sniper rounds: visible, and dodgeable at range
constexpr float kSnipeMoveSpeed = 45.0f;    // units/s of sniper rounds: almost instant across the screen
constexpr float kShotDisRatio = 0.1f;       // a gun's shotDis 70 flies 7 units, sniper 140-180 flies 14-18
constexpr float kBulletRadius = 0.1f;       // how fat a shot is for hits
// Shotgun spread in degrees. The secondary slot fans over the first seven (a
// symmetric fan); the main slot and the enemies draw from all but the last,
// whose extra 0 makes the centre denser; the last entry is never drawn.
const std::vector<float> kSG_RangeList = {0, -5, 5, -10, 10, -15, 15, 0, 0};
constexpr float kFlashAliveTime = 0.1f;     // the muzzle flash: 4 frames of 0.02 s
constexpr int kFlashFrames = 4;
constexpr float kSliverFontSize = 0.45f;   // units: the "+N" over a destroyed school object
constexpr engine::Color kSliverColor{0.85f, 0.9f, 1, 1};  // silver
constexpr float kClawRadius = 0.4f;         // a claw sweeps a wide arc in front of the monster

Bullet* BuildShot(engine::GameObject* parent, const char* name, PoolObjType kind, const char* look, float radius) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->layer = CombatLayers::kBullet;
  CombatLayers::Apply();
  auto* b = g->AddComponent<Bullet>();
  b->thisType = kind;
  b->defalutMoveSpeed = kDefalutMoveSpeed;
  b->snipeMoveSpeed = kSnipeMoveSpeed;
  b->shotDisRatio = kShotDisRatio;
  b->SG_RangeList = kSG_RangeList;
  auto* collider = g->AddComponent<engine::CircleCollider2D>();
  collider->isTrigger = true;
  collider->radius = radius;
  b->thisSprite = AddSprite(g, look, {0.3f, 0.12f}, kShotOrder);
  b->ourLook = b->thisSprite->sprite;
  b->enemyLook = b->ourLook;
  return b;
}

engine::GameObject* BuildBullet(engine::GameObject* parent) {
  Bullet* b = BuildShot(parent, "Bullet", PoolObjType::子弹, "Sprites/子弹/子弹", kBulletRadius);
  b->enemyLook = engine::Resources::LoadSprite("Sprites/子弹/敌人子弹");
  return &b->gameObject();
}

engine::GameObject* BuildSword(engine::GameObject* parent) {
  return &BuildShot(parent, "Sword", PoolObjType::普攻飞剑, "Sprites/子弹/飞剑", kBulletRadius)->gameObject();
}

engine::GameObject* BuildSkillSword(engine::GameObject* parent) {
  return &BuildShot(parent, "SkillSword", PoolObjType::技能飞剑, "Sprites/子弹/飞剑", kBulletRadius)->gameObject();
}

engine::GameObject* BuildClaw(engine::GameObject* parent) {
  return &BuildShot(parent, "Claw", PoolObjType::爪击, "Sprites/子弹/爪击", kClawRadius)->gameObject();
}

engine::GameObject* BuildMuzzleFlash(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("MuzzleFlash", parent);
  auto* effect = g->AddComponent<AnimEffect>();
  effect->thisType = PoolObjType::开火特效;
  effect->aliveTime = kFlashAliveTime;
  for (int i = 1; i <= kFlashFrames; ++i)
    effect->frameSprite.push_back(engine::Resources::LoadSprite("Sprites/枪口火焰/" + std::to_string(i)));
  effect->thisRender = AddSprite(g, "", {0.5f, 0.5f}, kFlashOrder);
  return g;
}

engine::GameObject* BuildSliverReward(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("SliverReward", parent);
  auto* reward = g->AddComponent<SliverReward>();
  reward->thisType = PoolObjType::银币奖励;
  reward->rewardNumText = g->AddComponent<engine::TextRenderer>();
  reward->rewardNumText->fontSize = kSliverFontSize;
  reward->rewardNumText->color = kSliverColor;
  return g;
}

}  // namespace

const std::vector<float>& SG_RangeList() { return kSG_RangeList; }
float ShotDisRatio() { return kShotDisRatio; }

void RegisterShots() {
  engine::Resources::RegisterTemplate(kBullet, BuildBullet);
  engine::Resources::RegisterTemplate(kSword, BuildSword);
  engine::Resources::RegisterTemplate(kSkillSword, BuildSkillSword);
  engine::Resources::RegisterTemplate(kClaw, BuildClaw);
  engine::Resources::RegisterTemplate(kMuzzleFlash, BuildMuzzleFlash);
  engine::Resources::RegisterTemplate(kSliverReward, BuildSliverReward);
}

}  // namespace CombatPrefabs
