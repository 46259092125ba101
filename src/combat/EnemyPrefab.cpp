// "Prefabs/GameCore/Enemy": an AI gunman with its AI tuning.
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/Enemy.h"
#include "combat/PrefabParts.h"
#include "combat/ShotAnim.h"
#include "engine/GameObject.h"
#include "physics/CircleCollider2D.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

// ---- designer values ----
constexpr float kHateCheckDis = 9.0f;    // notices the player this far away (a little beyond the screen's half height)
constexpr float kAtkCheckDis = 7.0f;     // opens fire under this distance, inside most rifles' reach
constexpr float kPlayerDismin = 4.0f;    // closes in to this distance and holds it
constexpr float kMoveSpeedRatio = 0.6f;  // walks at 60 % of the dog's speed, so the dog can always get away
constexpr float kAtkDeviation = 20.0f;   // aim error spread in degrees: about half its shots miss at 7 units
constexpr float kThinkingTime = 2.0f;    // re-decides every 2 s whether to back away when too close
constexpr int kHPmax = 1000;             // the same health as the dog
constexpr float kLoadIntervalRatio = 0.5f;  // reloads after firing half a magazine
constexpr float kBodyRadius = 0.45f;
constexpr float kReloadClipTime = 1.5f;  // a reload gives the dog 1.5 s to push or escape

engine::GameObject* BuildEnemy(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("Enemy", parent);
  g->layer = CombatLayers::kFighter;
  CombatLayers::Apply();
  auto* e = g->AddComponent<Enemy>();
  e->thisType = CharacterType::Enemy;
  e->hateCheckDis = kHateCheckDis;
  e->atkCheckDis = kAtkCheckDis;
  e->playerDismin = kPlayerDismin;
  e->moveSpeedRatio = kMoveSpeedRatio;
  e->atkDeviation = kAtkDeviation;
  e->thinkingTime = kThinkingTime;
  e->HPmax = kHPmax;
  e->loadIntervalRatio = kLoadIntervalRatio;
  g->AddComponent<engine::CircleCollider2D>()->radius = kBodyRadius;

  const DogParts dog = AddDog(g);
  e->dogT = dog.dogT;
  e->characterSprite = dog.skin;
  e->headArmorSprite = dog.head;
  e->bodyArmorSprite = dog.body;

  engine::GameObject* weapon = Child("WeaponRotT", g);
  e->weaponRotT = &weapon->transform();
  const ArmParts arms = AddArms(weapon, *e, {1.3f, 0.24f, 0});
  e->shotAnim = arms.anim;
  e->shotAnim->loadBulletClipTime = kReloadClipTime;
  e->weaponSprite = arms.gun;
  e->shotT = arms.muzzle;
  e->shotSource = arms.muzzleSource;

  e->wallChecker = AddWallCheck(g, kBodyRadius);
  e->enemySlider = AddBar(g, "HPBar", {0, 0.75f, 0}, 1.0f, "UI/血条/红色");
  return g;
}

}  // namespace

void RegisterEnemy() { engine::Resources::RegisterTemplate(kEnemy, BuildEnemy); }

}  // namespace CombatPrefabs
