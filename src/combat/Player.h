#pragma once
// The dog the user steers. Its body: movement under the move stick with wall
// checks, facing and aiming, the camera zoom while aiming, health with armour
// wear, death and revival by mode, the things in reach of the "get" button,
// extraction-point contacts, the hint line over its head, invincibility and
// the power-mech mode. Its arms (PlayerWeapons.cpp): four weapon slots,
// firing, reloading from the stock, wear and broken weapons.
#include <memory>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "combat/PlayerDef.h"
#include "combat/PoolObjType.h"
#include "combat/ShotTrigger.h"
#include "engine/Object.h"
#include "items/ItemEnums.h"
#include "render/TextRenderer.h"  // the hint line: its users read and write its text
#include "resources/Sprite.h"
#include "ui/Canvas.h"

namespace engine {
class AudioSource;
class Camera;
class Collider;
class SpriteRenderer;
class Transform;
namespace ui {
class Joystick;
}
}  // namespace engine
class ArmorItemData;
class FillBar;
class GunItemData;
class ItemDataBase;
class RewardBase;

class Player : public Character {
 public:
  using Reach = std::vector<engine::Ref<RewardBase>>;

  static constexpr PlayerDef def{};  // the template's values, the same for every copy

  // ---- body ----
  bool muteki = false;
  // The battle screen's sticks; the screen of the running mode hands them over.
  engine::Ref<const engine::ui::Joystick> moveJoy;
  engine::Ref<const engine::ui::Joystick> shotJoy;  // the fire stick while it is held
  FillBar* HP_Slider = nullptr;
  std::shared_ptr<const engine::Sprite> redHP, goldHP;  // the bar's fill, normal and invincible
  engine::TextRenderer* hintText = nullptr;
  float hintTime = 0;
  engine::Transform* weaponTrans = nullptr;
  engine::SpriteRenderer* gunSprite = nullptr;
  engine::SpriteRenderer* headSprite = nullptr;
  engine::SpriteRenderer* bodySprite = nullptr;
  engine::Transform* gunTrunT = nullptr;
  int defense = 0;
  Reach canActionProps;
  int reachEmptied = 0;  // counts the times canActionProps became empty, for the "get" button
  int hp = 0;
  int hpChanges = 0;  // counts SetHP calls, for the screens that react to them
  float shotJoyAngle = 0;
  engine::SpriteRenderer* playerSkin = nullptr;
  bool walkingSEPlaying = false;
  engine::AudioSource* playerSource = nullptr;
  engine::SpriteRenderer* snipeHintLine = nullptr;
  engine::Camera* playerCamera = nullptr;
  // The canvas point where the camera shows the dog: the middle of the part of
  // the battle screen its HUD leaves free, which the screen hands over (the
  // canvas centre until then). Off the centre, the world shows further on the
  // side the HUD covers, so what stands under the HUD can still be reached.
  engine::Vector2 viewPoint = engine::ui::Canvas::kReferenceSize * 0.5f;
  bool inVideoMode = false;
  float videoModeDefuseTime = 0;
  // The whole seconds of the power mech left, as its countdown shows them.
  int MechSecondsLeft() const { return shownMechSeconds_; }

  // ---- weapons ----
  float atkSpeed = 0.5f;
  NowUseWeaponType nowUseWeaponType = NowUseWeaponType::主武器;
  GunType nowUseGunType = GunType::无;
  std::shared_ptr<GunItemData> nowUseGun;
  int mainWeaponBulletNum = 0;
  int supWeaponBulletNum = 0;
  int handGunBulletNum = 0;
  engine::Transform* shotT = nullptr;
  engine::AudioSource* shotSource = nullptr;  // the muzzle's sound source
  ShotTrigger trigger{*this};

  // ---- body operations ----
  int HP() const { return hp; }
  void SetHP(int value);
  float GetDefuseHPRatio() const;
  int EffectiveHPMax() const;
  bool snipeReady() const { return SnipeReady; }
  void SetSnipeReady(bool on);
  void InitPlayerState();
  void PlayerUpdate();
  void UpdateSkin();
  void UpdatePlayerEquip();
  void Heal(int healNum);
  void Hurt(int damage, CharacterType from) override;
  void PlayerDie();
  void Revive();
  void ShowHint(const std::string& hint);
  void CloseHint();
  void MutekiModeSwtich(bool on);
  void DiscardProp(std::shared_ptr<ItemDataBase> discardProp);
  void EnterVideoMode();
  void ExitVideoMode();

  // ---- weapon operations ----
  void ChangeGun(NowUseWeaponType weaponType);
  void ChangeKnife();
  void UpdateSnipeHintLine();
  void ShotBullet();
  void ShotSword(CultivateSkill skillMode);
  void LoadBullet(NowUseWeaponType type, const std::shared_ptr<GunItemData>& loadGun, bool isAuto);
  void ReturnAllBullet();
  void ReturnHandGunBullet();
  void ReturnMainWeaponBullet();
  void ReturnSupWeaponBullet();
  // The rounds loaded in a weapon slot's gun; null for an armour slot.
  int* MagazineOf(NowEquipType slot);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider& other) override;
  void OnTriggerExit2D(engine::Collider& other) override;

 private:
  void StepFootsteps(float h, float v);
  void StepMove(float h, float v, float dt);
  void StepAim();
  void StepHold();
  // Turns the gun along (h, v), drawn upright on that side.
  void PointWeapon(float h, float v);
  void StepCamera();
  void StepVideoMode(float dt);
  void ZoomTowards(float& z, float targetZ) const;
  void WearArmor(std::shared_ptr<ArmorItemData>& armor, int damage, const char* hint);
  void ShowArmor(engine::SpriteRenderer* sprite, const std::shared_ptr<ArmorItemData>& armor);
  bool IsReaching(const RewardBase* reward) const;

  void LoadWeapon(const std::shared_ptr<GunItemData>& gun);
  std::shared_ptr<GunItemData> SlotGun(NowUseWeaponType slot) const;
  int* Magazine(NowUseWeaponType slot);
  void FireOneBullet();
  void FireSpread(int drawFrom, PoolObjType kind, const GunItemData& record);
  void SpawnShot(PoolObjType kind, const GunItemData& record, float angleDeg, bool isKnife);
  void TryToReduceNowWeaponDurability();
  void WeaponBreak();
  void ReturnSlotBullet(int& magazine, NowEquipType slot);

  bool SnipeReady = false;
  int shownMechSeconds_ = -1;
};
