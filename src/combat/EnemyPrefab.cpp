// "Prefabs/GameCore/Enemy": an AI gunman, sized by its EnemyDef.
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

// Every later step hangs its part on g, so the object comes first, and the Enemy component is
// added before any part whose size is read from e->def.
engine::GameObject* BuildEnemy(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("Enemy", parent);
  g->layer = CombatLayers::kFighter;
  CombatLayers::Apply();
  auto* e = g->AddComponent<Enemy>();
  e->thisType = CharacterType::Enemy;
  g->AddComponent<engine::CircleCollider2D>()->radius = e->def.bodyRadius;

  const DogParts dog = AddDog(g);
  e->characterSprite = dog.skin;
  // The same skin sprite serves as characterSprite and bodyRender; HitFeedback tints bodyRender,
  // so leaving it null would switch off the hit flash.
  e->bodyRender = dog.skin;
  e->look = dog.look;
  e->headArmorSprite = dog.head;
  e->bodyArmorSprite = dog.body;

  engine::GameObject* weapon = Child("WeaponRotT", g, kHandAt);
  e->weaponRotT = &weapon->transform();
  const ArmParts arms = AddArms(weapon, *e, e->def.longGunMuzzle);
  e->shotAnim = arms.anim;
  // Set through the ArmParts result, so AddArms has to run before this line.
  e->shotAnim->loadBulletClipTime = e->def.reloadClipTime;
  e->weaponSprite = arms.gun;
  e->shotT = arms.muzzle;
  e->shotSource = arms.muzzleSource;

  // The wall check gets the same radius as the body collider.
  e->wallChecker = AddWallCheck(g, e->def.bodyRadius);
  e->enemySlider = AddBar(g, "HPBar", {0, kOverHead, 0}, 1.0f, "UI/血条/红色");
  return g;
}

}  // namespace

void RegisterEnemy() { engine::Resources::RegisterTemplate(kEnemy, BuildEnemy); }

}  // namespace CombatPrefabs
