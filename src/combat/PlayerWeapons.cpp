// The armed half of the player: slots, firing, reloading, wear.
#include <array>
#include <cmath>

#include "combat/Bullet.h"
#include "combat/CombatPrefabs.h"
#include "combat/BattleScreen.h"
#include "combat/CombatSound.h"
#include "combat/ObjectPool.h"
#include "combat/Player.h"
#include "combat/ShotAnim.h"
#include "combat/SpreadDraw.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "render/SpriteRenderer.h"

namespace {

// Muzzle positions by slot, in the gun's frame.
constexpr engine::Vector3 kLongGunMuzzle{1.3f, 0.14f, 0};
constexpr engine::Vector3 kKnifeMuzzle{1.3f, 0.24f, 0};
constexpr engine::Vector3 kHandGunMuzzle{1.3f, 0.4f, 0};
constexpr float kKnifeScale = 1.2f;
// Goes into atkSpeed, the field a gun fills with 1 / shotSpeed, so 0.5 matches a gun whose
// shotSpeed is 2.
constexpr float kKnifeAtkSpeed = 0.5f;
// The secondary slot's shotgun fans over the first seven spread entries.
constexpr int kSupSpreadEntries = 7;

// A slot without a gun may give a null pointer or a record that reports itself empty; both count
// as no gun.
bool IsEmptyGun(const GunItemData* gun) { return !gun || gun->IsEmpty(); }

void SetScale(engine::SpriteRenderer* sprite, float s) {
  if (sprite) sprite->transform().SetLocalScale({s, s, s});
}

}  // namespace

// Null comes back without a GameManager or when SlotOf maps the weapon type to no equipment slot,
// so callers test for null as well as for an empty record.
std::shared_ptr<GunItemData> Player::SlotGun(NowUseWeaponType slot) const {
  const GameManager* gm = GameManager::instance;
  const std::optional<NowEquipType> equip = Loadout::SlotOf(slot);
  return gm && equip ? gm->loadout.GunIn(*equip) : nullptr;
}

// Points at the live counter, so ShotBullet and LoadBullet change the magazine in place; null for
// a weapon type without an equipment slot.
int* Player::Magazine(NowUseWeaponType weapon) {
  const std::optional<NowEquipType> slot = Loadout::SlotOf(weapon);
  return slot ? MagazineOf(*slot) : nullptr;
}

// ---- slots ----

void Player::ChangeGun(NowUseWeaponType weaponType) {
  // Any state other than 无 blocks the switch and leaves slot, gun and muzzle as they were.
  if (nowState != CharacterState::无) return;
  if (weaponType == NowUseWeaponType::近战武器) {
    nowUseWeaponType = NowUseWeaponType::近战武器;
    ChangeKnife();
    if (shotT) shotT->SetLocalPosition(kKnifeMuzzle);
  } else {
    const std::shared_ptr<GunItemData> gun = SlotGun(weaponType);
    nowUseWeaponType = weaponType;
    if (!gun) {
      engine::Log::Error("类型错误");
      return;
    }
    const bool handGunSlot = weaponType == NowUseWeaponType::手枪;
    // In a long slot any calibre but handgun rounds passes. In the handgun slot a record without
    // handgun rounds passes only if its itemType is 无.
    const bool handGunRounds = gun->bulletType == BulletType::手枪子弹;
    // A handgun belongs in the handgun slot and nowhere else.
    if ((!handGunSlot && handGunRounds) || (handGunSlot && !handGunRounds && gun->itemType != ItemType::无)) {
      engine::Log::Error("类型错误");
      return;
    }
    if (shotT) shotT->SetLocalPosition(handGunSlot ? kHandGunMuzzle : kLongGunMuzzle);
    LoadWeapon(gun);
  }
  // Must follow ChangeKnife or LoadWeapon, because they set the nowUseGunType tested here.
  if (nowUseGunType != GunType::狙击枪) SetSnipeReady(false);
  UpdatePlayerEquip();
}

// The knife has no item record, so nowUseGun becomes null; ShotBullet branches on the melee slot
// before it would use that pointer.
void Player::ChangeKnife() {
  nowUseGun = nullptr;
  nowUseWeaponType = NowUseWeaponType::近战武器;
  nowUseGunType = GunType::刀;
  atkSpeed = kKnifeAtkSpeed;
  SetScale(gunSprite, kKnifeScale);
}

void Player::LoadWeapon(const std::shared_ptr<GunItemData>& gun) {
  nowUseGun = gun;
  // An empty record is still stored as nowUseGun, but gun type, sprite scale and atkSpeed keep
  // their earlier values.
  if (IsEmptyGun(gun.get())) return;
  const GunType kind = GunTypeOf(gun->itemType);
  if (kind == GunType::无) {
    engine::Log::Error("类型错误");
  } else {
    nowUseGunType = kind;
    SetScale(gunSprite, kind == GunType::手枪 ? 0.5f : 1.0f);
    // The hint line reads nowUseGun and nowUseGunType, so both have to be assigned before this
    // call.
    if (kind == GunType::狙击枪 || kind == GunType::卡宾枪) UpdateSnipeHintLine();
  }
  // A shotSpeed of 5 gives 0.2. Zero or less keeps the previous value, which avoids a division by
  // zero.
  if (gun->shotSpeed > 0) atkSpeed = 1.0f / static_cast<float>(gun->shotSpeed);
}

void Player::UpdateSnipeHintLine() {
  if (nowUseGunType != GunType::卡宾枪 && nowUseGunType != GunType::狙击枪) {
    engine::Log::Error("类型错误");
    return;
  }
  if (!snipeHintLine || !nowUseGun) return;
  // The line starts at the muzzle and is as long as the gun reaches (its
  // parent carries the bullets' range multiplier).
  const float width = static_cast<float>(nowUseGun->shotDis);
  snipeHintLine->size = {width, snipeHintLine->size.y};
  // Shifting the centre by half the width keeps the near end at the parent's origin: a width of 8
  // puts the centre at 4 and the line spans 0 to 8.
  snipeHintLine->transform().SetLocalPosition({width / 2, 0, 0});
}

// ---- firing ----

void Player::ShotBullet() {
  if (trigger.atkTime > 0) return;
  if (nowUseWeaponType == NowUseWeaponType::近战武器) {
    // The knife shot still needs a record to pass on, so a blank one is used; being static, it is
    // built once and outlives the call.
    static const GunItemData kNoRecord;
    SpawnShot(PoolObjType::子弹, kNoRecord, weaponTrans ? weaponTrans->localEulerZ() : 0, true);
    if (shotAnim) shotAnim->KnifeShotStart();
    return;
  }
  const std::shared_ptr<GunItemData> gun = SlotGun(nowUseWeaponType);
  int* magazine = Magazine(nowUseWeaponType);
  // FireOneBullet and the spread branch dereference nowUseGun without a test of their own, so it
  // is checked here along with the slot's record.
  if (!gun || !magazine || gun->IsEmpty() || !nowUseGun) return;
  // An empty magazine only shows the hint; reloading is left to LoadBullet.
  if (*magazine == 0) {
    ShowHint("   弹匣子弹不足!");
    return;
  }
  CombatSound::Play(SE_Type::射击音效, shotSource, false);
  if (ObjectPool::instance && shotT) ObjectPool::instance->SpawnFromPool(PoolObjType::开火特效, *shotT, true);
  const bool longSlot = nowUseWeaponType != NowUseWeaponType::手枪;
  if (longSlot && nowUseGunType == GunType::霰弹枪) {
    const int entries = static_cast<int>(CombatPrefabs::SG_RangeList().size());
    // With 12 entries in the spread list, the main slot would pass 11 and the secondary slot 7.
    FireSpread(nowUseWeaponType == NowUseWeaponType::主武器 ? entries - 1 : kSupSpreadEntries, PoolObjType::子弹, *nowUseGun);
  } else {
    FireOneBullet();
  }
  if (shotAnim) shotAnim->GunShotStart();
  // One round is spent per trigger pull, so all pellets of a shotgun blast together cost one.
  --*magazine;
  // The instance needs no null test: SlotGun returned a gun above, which it does only when a
  // GameManager exists.
  ++GameManager::instance->loadout.roundsFired;
  // Comes after the round is deducted, because a gun that breaks here hands its loaded rounds back
  // to the stock, and the one just fired must not be among them.
  TryToReduceNowWeaponDurability();
}

void Player::FireOneBullet() { SpawnShot(PoolObjType::子弹, *nowUseGun, weaponTrans ? weaponTrans->localEulerZ() : 0, false); }

void Player::FireSpread(int drawFrom, PoolObjType kind, const GunItemData& record) {
  std::array<int, kSpreadPellets> picks{};
  DrawSpread(drawFrom, picks);
  const float weaponZ = weaponTrans ? weaponTrans->localEulerZ() : 0;
  const std::vector<float>& spread = CombatPrefabs::SG_RangeList();
  // Each drawn index adds its offset to the weapon's angle: weapon at 30 and offset -5 give 25. An
  // index outside the list is skipped, so fewer pellets may fly.
  for (int i : picks)
    if (i >= 0 && i < static_cast<int>(spread.size())) SpawnShot(kind, record, weaponZ + spread[i], false);
}

void Player::SpawnShot(PoolObjType kind, const GunItemData& record, float angleDeg, bool isKnife) {
  if (!ObjectPool::instance || !shotT) return;
  // The cast yields null both when the pool gives nothing and when the object is not a Bullet, so
  // one test covers both.
  auto* bullet = dynamic_cast<Bullet*>(ObjectPool::instance->SpawnFromPool(kind, *shotT, false));
  if (!bullet) return;
  const float weaponZ = weaponTrans ? weaponTrans->localEulerZ() : 0;
  const engine::Vector2 dir = engine::Rotate({1, 0}, angleDeg);
  // The rotation is the weapon's own angle and only the direction uses angleDeg: a pellet sent at
  // 25 from a weapon at 30 is still passed rotation 30. Only a knife swing passes the muzzle
  // transform.
  bullet->InitBullet(record, CharacterType::Player, {0, 0, weaponZ}, {dir.x, dir.y, 0}, isKnife ? shotT : nullptr, isKnife);
}

// Swords share the bullets' spawn path but spend no magazine round and cause no wear. Their record
// comes from the CultivateZone screen, and without one nothing is spawned. 霰弹飞剑 fans out; the
// other kinds fly singly along the weapon.
void Player::ShotSword(CultivateSkill skillMode) {
  PoolObjType kind = PoolObjType::技能飞剑;
  switch (skillMode) {
    case CultivateSkill::手枪飞剑: kind = PoolObjType::普攻飞剑; break;
    case CultivateSkill::霰弹飞剑:
    case CultivateSkill::狙击飞剑:
    case CultivateSkill::机枪飞剑: break;
    default: engine::Log::Error("无类别"); return;
  }
  const BattleScreen* screen = BattleScreen::For(MapType::CultivateZone);
  const std::shared_ptr<GunItemData> record = screen ? screen->SwordRecord(skillMode) : nullptr;
  CombatSound::Play(SE_Type::飞剑音效, shotSource, false);
  if (!record) return;
  if (skillMode == CultivateSkill::霰弹飞剑)
    FireSpread(static_cast<int>(CombatPrefabs::SG_RangeList().size()) - 1, kind, *record);
  else
    SpawnShot(kind, *record, weaponTrans ? weaponTrans->localEulerZ() : 0, false);
}

// ---- wear ----

void Player::TryToReduceNowWeaponDurability() {
  if (nowUseWeaponType == NowUseWeaponType::近战武器) return;
  const std::shared_ptr<GunItemData> gun = SlotGun(nowUseWeaponType);
  if (!gun || gun->IsEmpty() || !ItemDicManager::instance) return;
  const auto& chances = ItemDicManager::instance->gunDurabilityRatioDic;
  const auto found = chances.find(gun->itemType);
  // A gun type missing from the table gets chance 0; a chance of 0.3 wears the gun on about three
  // shots in ten.
  const float chance = found == chances.end() ? 0 : found->second;
  if (chance >= engine::Random::Range(0.0f, 1.0f)) gun->durability -= ItemDicManager::shotReduceDurability;
  // Tested after each shot, whether or not the roll wore the gun: a durability of 1 survives, 0
  // breaks.
  if (gun->durability < 1) WeaponBreak();
}

void Player::WeaponBreak() {
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  const std::optional<NowEquipType> slot = Loadout::SlotOf(nowUseWeaponType);
  if (!slot) {
    engine::Log::Error("类型错误");
    return;
  }
  // The rounds still loaded go back to the stock while the slot still knows their
  // calibre; an empty slot has none, and they would be lost when the dog leaves.
  if (int* magazine = MagazineOf(*slot)) gm->loadout.ReturnLoadedRounds(*slot, *magazine);
  gm->loadout.EmptySlot(*slot);
  ShowHint("   武器已损坏!");
  // Selecting the same slot again makes nowUseGun follow the record now in the slot, provided
  // nowState permits a switch.
  ChangeGun(nowUseWeaponType);
}

// ---- ammunition ----

void Player::LoadBullet(NowUseWeaponType type, const std::shared_ptr<GunItemData>& loadGun, bool isAuto) {
  if (IsEmptyGun(loadGun.get())) return;
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  CombatSound::Play(SE_Type::换弹音效, shotSource, false);
  // Handgun rounds fill the handgun's magazine, any other calibre the long slot's.
  int* magazine = nullptr;
  if (loadGun->bulletType == BulletType::手枪子弹) magazine = &handGunBulletNum;
  else if (Loadout::IsCalibre(loadGun->bulletType) && type != NowUseWeaponType::手枪) magazine = Magazine(type);
  // Null means an unknown calibre, a long-gun calibre aimed at the handgun slot, or a weapon type
  // that has no magazine.
  if (!magazine) {
    engine::Log::Error("类型错误");
    return;
  }
  const int before = gm->loadout.BulletNum(loadGun->bulletType);
  // Nothing is loaded and nothing is in stock; an automatic reload stays silent, a manual one
  // tells the player.
  if (*magazine + before <= 0) {
    if (!isAuto) ShowHint("   弹药不足！");
    return;
  }
  // The unfired rounds go back first, then a full magazine comes out if there is one.
  int stock = before + *magazine;
  // With 5 loaded, 40 in stock and a capacity of 30, the total is 45: 30 are loaded and 15 remain.
  // With 10 in stock, all 15 are loaded and none remain.
  if (stock >= loadGun->saveBulletsNum) {
    *magazine = loadGun->saveBulletsNum;
    stock -= loadGun->saveBulletsNum;
  } else {
    *magazine = stock;
    stock = 0;
  }
  // The loadout takes a difference, not a total: 15 left from 40 gives -25. It is positive when
  // the magazine held more than this gun's capacity.
  gm->loadout.ChangeBulletNum(stock - before, loadGun->bulletType);
}

void Player::ReturnHandGunBullet() { ReturnSlotBullet(handGunBulletNum, NowEquipType::手枪); }
void Player::ReturnMainWeaponBullet() { ReturnSlotBullet(mainWeaponBulletNum, NowEquipType::主武器); }
void Player::ReturnSupWeaponBullet() { ReturnSlotBullet(supWeaponBulletNum, NowEquipType::副武器); }

// An empty long slot has no calibre: its magazine is emptied when its gun leaves it.
void Player::ReturnSlotBullet(int& magazine, NowEquipType slot) {
  // A zero magazine stops here, so an empty slot is not asked for a calibre it lacks.
  if (magazine == 0 || !GameManager::instance) return;
  GameManager::instance->loadout.ReturnLoadedRounds(slot, magazine);
}

// The one mapping from equipment slot to magazine counter; equipment slots that hold no gun give
// null.
int* Player::MagazineOf(NowEquipType slot) {
  switch (slot) {
    case NowEquipType::主武器: return &mainWeaponBulletNum;
    case NowEquipType::副武器: return &supWeaponBulletNum;
    case NowEquipType::手枪: return &handGunBulletNum;
    default: return nullptr;
  }
}

void Player::ReturnAllBullet() {
  ReturnHandGunBullet();
  ReturnMainWeaponBullet();
  ReturnSupWeaponBullet();
}
