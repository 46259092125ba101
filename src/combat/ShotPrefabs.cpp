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

// Every shot kind has the same BulletDef; they differ in look and in how fat they are for hits.
constexpr BulletDef kShot{};

// Common builder for the bullet, both swords and the claw. The caller chooses the pool kind,
// picture and hit radius; the drawn size is the same for all of them, so a larger radius does not
// enlarge the picture.
Bullet* BuildShot(engine::GameObject* parent, const char* name, PoolObjType kind, const char* look, float radius) {
  engine::GameObject* g = engine::GameObject::Create(name, parent);
  g->layer = CombatLayers::kBullet;
  CombatLayers::Apply();
  auto* b = g->AddComponent<Bullet>();
  // The pool kind is stored on the shot itself, so each builder must pass the kind its template
  // stands for.
  b->thisType = kind;
  auto* collider = g->AddComponent<engine::CircleCollider2D>();
  // A trigger reports touches without pushing bodies, so a shot does not shove what it hits.
  collider->isTrigger = true;
  collider->radius = radius;
  b->thisSprite = AddSprite(g, look, kShot.lookSize, kShotOrder);
  b->ourLook = b->thisSprite->sprite;
  // Both sides look alike by default; a builder that wants a different enemy picture replaces it
  // afterwards, as BuildBullet does.
  b->enemyLook = b->ourLook;
  return b;
}

engine::GameObject* BuildBullet(engine::GameObject* parent) {
  Bullet* b = BuildShot(parent, "Bullet", PoolObjType::子弹, "Sprites/子弹/子弹", kShot.radius);
  // Must follow BuildShot, which has already set enemyLook to our side's picture.
  b->enemyLook = engine::Resources::LoadSprite("Sprites/子弹/敌人子弹");
  return &b->gameObject();
}

engine::GameObject* BuildSword(engine::GameObject* parent) {
  return &BuildShot(parent, "Sword", PoolObjType::普攻飞剑, "Sprites/子弹/飞剑", kShot.radius)->gameObject();
}

// Differs from BuildSword only in name and pool kind; picture and radius are the same.
engine::GameObject* BuildSkillSword(engine::GameObject* parent) {
  return &BuildShot(parent, "SkillSword", PoolObjType::技能飞剑, "Sprites/子弹/飞剑", kShot.radius)->gameObject();
}

// Uses clawRadius for its hits instead of the radius shared by the bullet and swords.
engine::GameObject* BuildClaw(engine::GameObject* parent) {
  return &BuildShot(parent, "Claw", PoolObjType::爪击, "Sprites/子弹/爪击", kShot.clawRadius)->gameObject();
}

engine::GameObject* BuildMuzzleFlash(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("MuzzleFlash", parent);
  auto* effect = g->AddComponent<AnimEffect>();
  effect->thisType = PoolObjType::开火特效;
  // The pictures are numbered from 1, so the list holds picture 1 at index 0, and def.frames must
  // not exceed the pictures that exist.
  for (int i = 1; i <= effect->def.frames; ++i)
    effect->frameSprite.push_back(engine::Resources::LoadSprite("Sprites/枪口火焰/" + std::to_string(i)));
  effect->thisRender = AddSprite(g, "", effect->def.size, kFlashOrder);
  return g;
}

engine::GameObject* BuildSliverReward(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("SliverReward", parent);
  auto* reward = g->AddComponent<SliverReward>();
  // The same kind SchoolDestrory::Die asks the pool for; there the result is cast to SliverReward
  // before its number is set.
  reward->thisType = PoolObjType::银币奖励;
  // The text sits on the root object, with no child, so moving the pop-up moves its number.
  reward->rewardNumText = g->AddComponent<engine::TextRenderer>();
  reward->rewardNumText->fontSize = reward->def.fontSize;
  reward->rewardNumText->color = reward->def.color;
  return g;
}

}  // namespace

// Copied from the shot definition on the first call and kept for the whole program, so the
// returned reference stays valid and later calls cost no copy.
const std::vector<float>& SG_RangeList() {
  static const std::vector<float> list(kShot.SG_RangeList.begin(), kShot.SG_RangeList.end());
  return list;
}

// Pairs each template path with its builder. It has to run before any of these paths is
// instantiated, and a new shot needs its own line here.
void RegisterShots() {
  engine::Resources::RegisterTemplate(kBullet, BuildBullet);
  engine::Resources::RegisterTemplate(kSword, BuildSword);
  engine::Resources::RegisterTemplate(kSkillSword, BuildSkillSword);
  engine::Resources::RegisterTemplate(kClaw, BuildClaw);
  engine::Resources::RegisterTemplate(kMuzzleFlash, BuildMuzzleFlash);
  engine::Resources::RegisterTemplate(kSliverReward, BuildSliverReward);
}

}  // namespace CombatPrefabs
