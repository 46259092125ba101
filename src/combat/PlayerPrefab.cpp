// "Prefabs/GameCore/Player": the dog, its weapon holder, wall check, HP bar,
// hint line and the camera that follows it, sized by its PlayerDef.
#include "audio/AudioSource.h"
#include "combat/BulletDef.h"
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

// Builds the dog as one tree of objects and stores pointers to its parts in the Player component,
// so removing or replacing a child means updating the matching field. The sticks are not set here.
engine::GameObject* BuildPlayer(engine::GameObject* parent) {
  engine::GameObject* g = engine::GameObject::Create("Player", parent);
  g->tag = "Player";
  g->layer = CombatLayers::kFighter;
  CombatLayers::Apply();
  auto* p = g->AddComponent<Player>();
  p->thisType = CharacterType::Player;
  const PlayerDef& def = p->def;
  g->AddComponent<engine::CircleCollider2D>()->radius = def.bodyRadius;
  p->playerSource = g->AddComponent<engine::AudioSource>();
  // StepFootsteps decides when this source plays, so it must stay silent on creation.
  p->playerSource->playOnAwake = false;

  const DogParts dog = AddDog(g);
  p->playerSkin = dog.skin;
  p->bodyRender = dog.skin;
  p->look = dog.look;
  p->headSprite = dog.head;
  p->bodySprite = dog.body;

  // Two nested holders split the work of PointWeapon: WeaponT takes the aim angle, and GunTrunT
  // inside it takes the vertical mirroring. The gun and muzzle sit under both.
  engine::GameObject* weapon = Child("WeaponT", g, kHandAt);
  p->weaponTrans = &weapon->transform();
  engine::GameObject* turn = Child("GunTrunT", weapon);
  p->gunTrunT = &turn->transform();
  const ArmParts arms = AddArms(turn, *p, {1.3f, 0.14f, 0});
  p->shotAnim = arms.anim;
  p->shotAnim->loadBulletClipTime = def.reloadClipTime;
  p->shotAnim->gunShotClipTime = def.gunShotClipTime;
  p->shotAnim->knifeShotClipTime = def.knifeClipTime;
  p->gunSprite = arms.gun;
  p->shotT = arms.muzzle;
  p->shotSource = arms.muzzleSource;
  // The aiming line's units are the gun's shotDis; its parent scales them to the bullets' reach.
  engine::GameObject* reach = Child("AimReach", weapon, {1.3f, 0, 0});
  reach->transform().SetLocalScale({BulletDef{}.shotDisRatio, 1, 1});
  p->snipeHintLine = AddSprite(Child("SnipeHintLine", reach), "Sprites/瞄准线", {100, 0.05f}, kGunOrder - 1);
  // Matches SnipeReady, which starts false; SetSnipeReady shows the line.
  p->snipeHintLine->gameObject().SetActive(false);

  // Uses the same radius as the circle collider above, so wall checks and contacts agree on the
  // body's size.
  p->wallChecker = AddWallCheck(g, def.bodyRadius);
  p->redHP = engine::Resources::LoadSprite("UI/血条/红色");
  p->goldHP = engine::Resources::LoadSprite("UI/血条/金色");
  // Starts with the same picture as redHP, the one MutekiModeSwtich puts back when invincibility
  // ends.
  p->HP_Slider = AddBar(g, "HPBar", {0, kOverHead, 0}, 1.0f, "UI/血条/红色");
  engine::GameObject* hint = Child("Hint", g, {0, kOverHead + 0.35f, 0});
  p->hintText = hint->AddComponent<engine::TextRenderer>();
  p->hintText->fontSize = def.hintFontSize;
  p->hintText->color = def.hintColor;
  // Hidden until ShowHint supplies a text.
  hint->SetActive(false);

  // As a child of the dog the camera moves with it, and StepCamera works on this local position: z
  // is the zoom depth, x and y the view offset.
  engine::GameObject* cam = Child("Camera", g, {0, 0, def.defaultCameraZ});
  p->playerCamera = cam->AddComponent<engine::Camera>();
  // Same formula as in StepCamera, 10 * 0.6 = 6, so the view does not jump on the first frame.
  p->playerCamera->orthographicSize = -def.defaultCameraZ * def.cameraSizePerDepth;
  return g;
}

}  // namespace

// Has to run before kPlayer is first instantiated, since this ties that path to its builder.
void RegisterPlayer() { engine::Resources::RegisterTemplate(kPlayer, BuildPlayer); }

}  // namespace CombatPrefabs
