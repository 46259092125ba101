// "Prefabs/GameCore/Teammate": an AI gunman on the player's side, with its
// AI tuning.
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/PrefabParts.h"
#include "combat/ShotAnim.h"
#include "combat/Teammate.h"
#include "engine/GameObject.h"
#include "physics/CircleCollider2D.h"
#include "render/TextRenderer.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

struct TeammateDef {
  int HPMax = 1000;                 // the dog's own health: it can take as much as the player
  float atkCheckDis = 8.0f;         // shoots enemies this close, a little beyond an enemy's 7-unit reach
  float playerDismin = 2.5f;        // stops this near the dog, so a squad stands round it, not on it
  float playerDismax = 12.0f;       // beyond this (off the screen's edge) it appears beside the dog again
  float moveSpeedRatio = 0.9f;      // a little slower than the dog: it trails, and catches up by appearing
  float loadIntervalRatio = 0.5f;   // reloads after half a magazine, as an enemy gunman does
  float atkDeviation = 15.0f;       // aim error in degrees: steadier than an enemy's 20
  float callBackMin = 1.5f;         // a catch-up lands at least this far from the dog on each axis ...
  float callBackMax = 5.0f;         // ... and at most this far, inside the screen
  float bodyRadius = 0.45f;         // the dog's body; its side boxes sit on this circle
  float reloadClipTime = 1.5f;      // a reload keeps it from firing this long, as an enemy's
  float nameFontSize = 0.32f;       // units: its name over its head, smaller than the dog's hints
  engine::Color nameColor{0.55f, 0.9f, 1, 1};  // light blue, apart from the enemies' red bars
};

constexpr TeammateDef kDef;

engine::GameObject* BuildTeammate(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("Teammate", parent);
  g->layer = CombatLayers::kTeammate;
  CombatLayers::Apply();
  auto* t = g->AddComponent<Teammate>();
  t->thisType = CharacterType::Teammate;
  t->HPMax = kDef.HPMax;
  t->atkCheckDis = kDef.atkCheckDis;
  t->playerDismin = kDef.playerDismin;
  t->playerDismax = kDef.playerDismax;
  t->moveSpeedRatio = kDef.moveSpeedRatio;
  t->loadIntervalRatio = kDef.loadIntervalRatio;
  t->atkDeviation = kDef.atkDeviation;
  t->callBackMin = kDef.callBackMin;
  t->callBackMax = kDef.callBackMax;
  g->AddComponent<engine::CircleCollider2D>()->radius = kDef.bodyRadius;

  const DogParts dog = AddDog(g);
  t->characterSprite = dog.skin;
  t->bodyRender = dog.skin;
  t->look = dog.look;
  t->headArmorSprite = dog.head;
  t->bodyArmorSprite = dog.body;

  engine::GameObject* weapon = Child("WeaponRotT", g, kHandAt);
  t->weaponRotT = &weapon->transform();
  const ArmParts arms = AddArms(weapon, *t, {1.3f, 0.24f, 0});
  t->shotAnim = arms.anim;
  t->shotAnim->loadBulletClipTime = kDef.reloadClipTime;
  t->weaponSprite = arms.gun;
  t->shotT = arms.muzzle;
  t->shotSource = arms.muzzleSource;

  t->wallChecker = AddWallCheck(g, kDef.bodyRadius);
  t->enemySlider = AddBar(g, "HPBar", {0, kOverHead, 0}, 1.0f, "UI/血条/红色");
  t->nameText = Child("Name", g, {0, kOverHead + 0.3f, 0})->AddComponent<engine::TextRenderer>();
  t->nameText->fontSize = kDef.nameFontSize;
  t->nameText->color = kDef.nameColor;
  return g;
}

}  // namespace

void RegisterTeammate() { engine::Resources::RegisterTemplate(kTeammate, BuildTeammate); }

}  // namespace CombatPrefabs
