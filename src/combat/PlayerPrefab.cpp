// "Prefabs/GameCore/Player": the dog, its weapon holder, wall check, HP bar,
// hint line and the camera that follows it.
#include "audio/AudioSource.h"
#include "combat/CombatLayers.h"
#include "combat/CombatPrefabs.h"
#include "combat/FillBar.h"
#include "combat/Player.h"
#include "combat/PrefabParts.h"
#include "combat/ShotAnim.h"
#include "engine/GameObject.h"
#include "physics/CircleCollider2D.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"
#include "resources/Resources.h"

namespace CombatPrefabs {
namespace {

using namespace PrefabParts;

// ---- designer values ----
constexpr float kHintWaitTime = 2.0f;      // seconds a hint over the dog stays readable
constexpr float kHintFontSize = 0.4f;      // units: a line over the dog, readable at every zoom
constexpr engine::Color kHintColor{1, 0.92f, 0.35f, 1};  // warm yellow, apart from the floor and the bars
constexpr float kSnipeCameraZ = -22.0f;    // camera depth aiming a sniper rifle: sees its 14-18 unit reach
constexpr float kCarbineCameraZ = -14.0f;  // camera depth aiming a carbine: its ~11 unit reach in view
constexpr float kShoterCameraZ = -17.0f;   // camera depth aiming a marksman rifle
constexpr float kCameraSizePerDepth = 0.6f;  // half the visible height per unit of depth (-10 shows 12 units high)
constexpr float kBodyRadius = 0.45f;       // the dog's body; its side boxes sit on this circle
constexpr float kReloadClipTime = 1.2f;    // seconds a reload keeps the dog from firing and switching
constexpr float kGunShotClipTime = 0.1f;   // length of the firing animation
constexpr float kKnifeClipTime = 0.25f;    // length of the knife swing

engine::GameObject* BuildPlayer(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("Player", parent);
  g->tag = "Player";
  g->layer = CombatLayers::kFighter;
  CombatLayers::Apply();
  auto* p = g->AddComponent<Player>();
  p->thisType = CharacterType::Player;
  p->moveSpeed = kPlayerMoveSpeed;
  p->hintWaitTime = kHintWaitTime;
  p->snipeCameraZ = kSnipeCameraZ;
  p->carbineCameraZ = kCarbineCameraZ;
  p->shoterCameraZ = kShoterCameraZ;
  p->cameraSizePerDepth = kCameraSizePerDepth;
  g->AddComponent<engine::CircleCollider2D>()->radius = kBodyRadius;
  p->playerSource = g->AddComponent<engine::AudioSource>();
  p->playerSource->playOnAwake = false;

  const DogParts dog = AddDog(g);
  p->dogT = dog.dogT;
  p->playerSkin = dog.skin;
  p->headSprite = dog.head;
  p->bodySprite = dog.body;

  engine::GameObject* weapon = Child("WeaponT", g);
  p->weaponTrans = &weapon->transform();
  engine::GameObject* turn = Child("GunTrunT", weapon);
  p->gunTrunT = &turn->transform();
  const ArmParts arms = AddArms(turn, *p, {1.3f, 0.14f, 0});
  p->shotAnim = arms.anim;
  p->shotAnim->loadBulletClipTime = kReloadClipTime;
  p->shotAnim->gunShotClipTime = kGunShotClipTime;
  p->shotAnim->knifeShotClipTime = kKnifeClipTime;
  p->gunSprite = arms.gun;
  p->shotT = arms.muzzle;
  p->shotSource = arms.muzzleSource;
  // The aiming line's units are the gun's shotDis; its parent scales them to the bullets' reach.
  engine::GameObject* reach = Child("AimReach", weapon, {1.3f, 0, 0});
  reach->transform().SetLocalScale({ShotDisRatio(), 1, 1});
  p->snipeHintLine = AddSprite(Child("SnipeHintLine", reach), "Sprites/瞄准线", {100, 0.05f}, kGunOrder - 1);
  p->snipeHintLine->gameObject().SetActive(false);

  p->wallChecker = AddWallCheck(g, kBodyRadius);
  p->redHP = engine::Resources::LoadSprite("UI/血条/红色");
  p->goldHP = engine::Resources::LoadSprite("UI/血条/金色");
  p->HP_Slider = AddBar(g, "HPBar", {0, 0.75f, 0}, 1.0f, "UI/血条/红色");
  engine::GameObject* hint = Child("Hint", g, {0, 1.1f, 0});
  p->hintText = hint->AddComponent<engine::TextRenderer>();
  p->hintText->fontSize = kHintFontSize;
  p->hintText->color = kHintColor;
  hint->SetActive(false);

  engine::GameObject* cam = Child("Camera", g, {0, 0, p->defaultCameraZ});
  p->playerCamera = cam->AddComponent<engine::Camera>();
  p->playerCamera->orthographicSize = -p->defaultCameraZ * kCameraSizePerDepth;
  return g;
}

}  // namespace

void RegisterPlayer() { engine::Resources::RegisterTemplate(kPlayer, BuildPlayer); }

}  // namespace CombatPrefabs
