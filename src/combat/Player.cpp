/*
 * Runs the body of the dog: each frame turns the sticks into steps, aim and camera depth, while
 * damage, healing and equipment changes arrive as calls from outside. Health changes made here
 * pass through SetHP, which keeps the bar and the change counter in step. A fatal Hurt ends in
 * Die, for which InitPlayerState registers PlayerDie, so that set-up has to come before any
 * fighting. UpdatePlayerEquip sums the worn armour into defense, which the next Hurt reads. The
 * map type decides the health ceiling, the outfit and what follows death.
 */
#include "combat/Player.h"

#include <algorithm>
#include <cmath>

#include "combat/CharacterLook.h"
#include "combat/CharacterWallCheck.h"
#include "combat/CombatPrefabs.h"
#include "combat/CombatSound.h"
#include "combat/Dark_Level.h"
#include "combat/FillBar.h"
#include "combat/LeaveTarget.h"
#include "combat/RewardBase.h"
#include "combat/RewardProp.h"
#include "core/Balance.h"
#include "core/RougeRun.h"
#include "core/GameManager.h"
#include "combat/BattleScreen.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "items/ArmorItemData.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "physics/Collider.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"
#include "resources/Resources.h"
#include "ui/Joystick.h"

namespace {

// Each frame the camera moves this share of the way to its target depth.
constexpr float kZoomStep = 0.1f;
// The camera settles just past its target, so the "beyond" tests stop it.
constexpr float kZoomOvershoot = 1.01f;
constexpr float kStickDeadZone = 0.001f;

// Without a level the answer is DarkZone, so callers need no null check of their own.
MapType CurrentMapType() {
  const Level* level = Level::Current();
  return level ? level->thisMapType : MapType::DarkZone;
}

bool HasItem(const ItemDataBase* item) { return item && !item->IsEmpty(); }

}  // namespace

// ---- health ----

int Player::EffectiveHPMax() const {
  // Only the rogue mode adds its run bonus: 1000 with a bonus of 200 gives 1200.
  return CurrentMapType() == MapType::RougeZone ? def.HPMax + RougeRun::Get().playerHPMaxUp : def.HPMax;
}

float Player::GetDefuseHPRatio() const { return def.HPMax > 0 ? static_cast<float>(hp) / def.HPMax : 0; }

// Stores the value unclamped: Heal trims the top itself, and Hurt may leave it below zero until
// PlayerDie sets it to 0. The counter goes up even when the value stays the same.
void Player::SetHP(int value) {
  hp = value;
  ++hpChanges;
  const int max = EffectiveHPMax();
  if (HP_Slider) HP_Slider->SetFillAmount(max > 0 ? static_cast<float>(value) / max : 0);
}

void Player::Hurt(int damage, CharacterType from) {
  if (muteki || nowState == CharacterState::死亡) return;
  const int before = hp;
  SetHP(hp - GameManager::DamageCompute(damage, defense, from));
  // Reports the health really lost, not the overkill: at 30 health a hit worth 50 leaves -20,
  // which counts as 0, so 30 is reported.
  ReportHit(before - std::max(hp, 0));
  if (GameManager* gm = GameManager::instance) {
    // Armour wears by the raw damage, not by the reduced amount. It wears after the health loss is
    // computed, so a piece that breaks still protects against this hit, and it wears on a fatal
    // hit too.
    WearArmor(gm->loadout.nowUseHeadArmor, damage, "   头盔损坏!");
    WearArmor(gm->loadout.nowUseBodyArmor, damage, "   护甲损坏!");
  }
  if (hp > 0) return;
  ReportKill();
  Die();
}

// Takes the loadout's own pointer by reference, so a broken piece is replaced in the loadout
// itself. With durability 40 and hits of 25, the first leaves 15 and the second breaks it.
void Player::WearArmor(std::shared_ptr<ArmorItemData>& armor, int damage, const char* hint) {
  if (!armor || armor->IsEmpty()) return;
  armor->durability -= damage;
  if (armor->durability > 0) return;
  armor = std::make_shared<ArmorItemData>();
  ShowHint(hint);
  // Has to follow the replacement: it recomputes defense from the loadout and would otherwise
  // still count the broken piece.
  UpdatePlayerEquip();
}

void Player::Heal(int healNum) {
  // Adds first and trims after, so a heal that overshoots calls SetHP twice and raises hpChanges
  // by two.
  SetHP(hp + healNum * Balance::kHPPerHealPoint);
  if (hp > EffectiveHPMax()) SetHP(EffectiveHPMax());
}

void Player::Revive() {
  SetHP(EffectiveHPMax());
  // Leaving the death state is what lets Hurt take effect again.
  nowState = CharacterState::无;
}

void Player::PlayerDie() {
  SetHP(0);
  trigger.SetAutoShot(false);
  nowState = CharacterState::死亡;
  if (playerSource) playerSource->Stop();
  // Cleared along with the stopped sound, so that StepFootsteps starts it again if the dog walks
  // after a revival.
  walkingSEPlaying = false;
  Level* level = Level::Current();
  switch (CurrentMapType()) {
    case MapType::DarkZone:
    case MapType::RougeZone:
      if (BattleScreen* screen = BattleScreen::For(CurrentMapType())) screen->OpenDeathHint(false);
      break;
    case MapType::ChickenZone:
      // This mode goes on without a game-over panel. The reset comes before originalPointer is
      // read below, so the dog is moved to the point as it stands after that call.
      if (level) level->TryToResetOriginalPoint();
      Revive();
      if (BattleScreen* screen = BattleScreen::For(MapType::ChickenZone)) screen->MutekiOn(Balance::kRespawnMutekiTime, false);
      if (level) level->ResetEnemyHate();
      if (level && level->originalPointer) transform().SetPosition(level->originalPointer->position());
      break;
    case MapType::CultivateZone:
      if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::CulGameOverPanel, false);
      break;
    case MapType::SchoolZone:
      if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::GameOverPanel, false);
      break;
  }
}

void Player::MutekiModeSwtich(bool on) {
  muteki = on;
  if (HP_Slider) HP_Slider->SetSprite(on ? goldHP : redHP);
}

// ---- set-up and pictures ----

void Player::InitPlayerState() {
  const MapType mode = CurrentMapType();
  // Cleared first, so that repeated set-ups do not stack handlers and run PlayerDie several times
  // for one death.
  DieEventClear();
  AddDieEvent([this] { PlayerDie(); });
  if (mode == MapType::ChickenZone)
    AddDieEvent([] {
      if (Level* level = Level::Current()) level->PlayerDieEvent();
    });
  canActionProps.clear();
  // The list was emptied without trigger exits, so the counter has to be raised by hand for those
  // who watch it.
  ++reachEmptied;
  SetSnipeReady(false);
  PlayerUpdate();
}

void Player::PlayerUpdate() {
  switch (nowUseWeaponType) {
    case NowUseWeaponType::近战武器: ChangeKnife(); break;
    default: ChangeGun(nowUseWeaponType); break;
  }
  UpdateSkin();
}

void Player::UpdateSkin() {
  // The mech keeps its own picture: a skin change during that mode shows only once ExitVideoMode
  // calls this again.
  if (inVideoMode || !playerSkin) return;
  if (CurrentMapType() == MapType::CultivateZone) {
    playerSkin->sprite = engine::Resources::LoadSprite("CultivateSkin/修仙角色");
    return;
  }
  const PlayerSkin skin = GameManager::instance ? GameManager::instance->nowSkin() : PlayerSkin::修狗;
  playerSkin->sprite = engine::Resources::LoadSprite("DogSkin/" + std::string(PlayerSkinName(skin)));
}

void Player::UpdatePlayerEquip() {
  const bool cultivate = CurrentMapType() == MapType::CultivateZone;
  // Cultivation mode hides gun, helmet and vest. Elsewhere the gun shows, and the two armour
  // pictures show only outside the mech.
  for (engine::SpriteRenderer* s : {gunSprite, headSprite, bodySprite})
    if (s) s->gameObject().SetActive(!cultivate && (s == gunSprite || !inVideoMode));
  if (cultivate) return;
  if (gunSprite) {
    if (HasItem(nowUseGun.get()) && ItemDicManager::instance)
      gunSprite->sprite = engine::Resources::LoadSprite(ItemDicManager::instance->TryToFindItemImg(nowUseGun->itemIndex, true));
    else if (nowUseWeaponType == NowUseWeaponType::近战武器)
      gunSprite->sprite = engine::Resources::LoadSprite("物品Icon/刀/M3军刀");
    else
      gunSprite->sprite = nullptr;
  }
  // Starts from zero because ShowArmor adds to it: a level 2 helmet and a level 3 vest give 5,
  // however often this runs.
  defense = 0;
  if (GameManager* gm = GameManager::instance) {
    ShowArmor(headSprite, gm->loadout.nowUseHeadArmor);
    ShowArmor(bodySprite, gm->loadout.nowUseBodyArmor);
  }
}

void Player::ShowArmor(engine::SpriteRenderer* sprite, const std::shared_ptr<ArmorItemData>& armor) {
  const bool worn = HasItem(armor.get());
  // Counted before the sprite check, so armour protects even where there is no renderer to show
  // it.
  if (worn) defense += armor->defendLevel;
  if (!sprite) return;
  sprite->sprite = worn && ItemDicManager::instance
                       ? engine::Resources::LoadSprite(ItemDicManager::instance->TryToFindItemImg(armor->itemIndex, false))
                       : nullptr;
}

// Flag and aiming line change together here; StepCamera reads the flag to choose its depth, so
// setting SnipeReady directly would leave the line behind.
void Player::SetSnipeReady(bool on) {
  SnipeReady = on;
  if (snipeHintLine) snipeHintLine->gameObject().SetActive(on);
}

void Player::ShowHint(const std::string& hint) {
  // Each hint restarts the full wait, so a new one replaces the old text and is not cut short by
  // the earlier countdown. Update counts it down.
  hintTime = def.hintWaitTime;
  if (!hintText) return;
  hintText->text = hint;
  hintText->gameObject().SetActive(true);
}

void Player::CloseHint() {
  if (hintText) hintText->gameObject().SetActive(false);
}

void Player::DiscardProp(std::shared_ptr<ItemDataBase> discardProp) {
  Level* level = Level::Current();
  // The item goes under the level's propInsT if there is one, and otherwise gets no parent.
  engine::GameObject* parent = level && level->propInsT ? &level->propInsT->gameObject() : nullptr;
  engine::GameObject* made = engine::Resources::Instantiate(CombatPrefabs::kRewardProp, parent);
  RewardProp* prop = made ? made->GetComponent<RewardProp>() : nullptr;
  if (!prop) {
    engine::Log::Error(std::string("the template ") + CombatPrefabs::kRewardProp + " builds no ground item");
    return;
  }
  prop->transform().SetPosition(transform().position());
  prop->InitRewardGun(std::move(discardProp));
}

// ---- power mech ----

void Player::EnterVideoMode() {
  if (headSprite) headSprite->gameObject().SetActive(false);
  if (bodySprite) bodySprite->gameObject().SetActive(false);
  if (playerSkin) playerSkin->sprite = engine::Resources::LoadSprite("DogSkin/动力机甲");
  inVideoMode = true;
  videoModeDefuseTime = def.videoModeFullTime;
  // MechSecondsLeft gives -1 from here until StepVideoMode has run for the first time.
  shownMechSeconds_ = -1;
  SetHP(def.HPMax);
}

void Player::ExitVideoMode() {
  if (headSprite) headSprite->gameObject().SetActive(true);
  if (bodySprite) bodySprite->gameObject().SetActive(true);
  // Must come before UpdateSkin, which returns early while the flag is set and would leave the
  // mech picture on.
  inVideoMode = false;
  UpdateSkin();
}

// ---- every frame ----

void Player::Update() {
  // While the battle panel is not open the whole step is skipped, so the hint and mech countdowns
  // pause along with movement.
  if (!PanelManager::BattlePanelOpen()) return;
  const float dt = engine::Time::deltaTime();
  const float h = moveJoy ? moveJoy->Horizontal() : 0;
  const float v = moveJoy ? moveJoy->Vertical() : 0;
  trigger.Tick(dt);
  StepFootsteps(h, v);
  StepMove(h, v, dt);
  // shotJoy is set only while the fire stick is held, so its presence chooses between aiming and
  // resting the gun.
  if (shotJoy) StepAim();
  else StepHold();
  if (hintTime > 0) {
    hintTime -= dt;
    if (hintTime <= 0) CloseHint();
  }
  StepCamera();
  if (inVideoMode) StepVideoMode(dt);
}

void Player::StepFootsteps(float h, float v) {
  if (std::fabs(h) <= kStickDeadZone && std::fabs(v) <= kStickDeadZone) {
    if (walkingSEPlaying && playerSource) playerSource->Stop();
    walkingSEPlaying = false;
  } else if (!walkingSEPlaying) {
    // The flag makes this run once per walk; without it the sound would start over each frame.
    CombatSound::Play(SE_Type::脚步音效, playerSource, true);
    walkingSEPlaying = true;
  }
}

void Player::StepMove(float h, float v, float dt) {
  engine::Vector3 step{h * def.moveSpeed * dt, v * def.moveSpeed * dt, 0};
  // The wall check gets this frame's step, not a speed: full stick at 5 units/s over 0.02 s is 0.1
  // unit. What it returns replaces the step.
  if (wallChecker) step = wallChecker->OverWriteMoveDir(step);
  if (!(step == engine::Vector3{})) transform().Translate(step);
}

void Player::StepAim() {
  const float h = shotJoy->Horizontal(), v = shotJoy->Vertical();
  // Compares squared lengths, so the limit is a stick length of 0.00001. Below it there is no
  // direction to face, and the dog keeps its side.
  if (look && h * h + v * v > 1e-10f) look->Aim({h, v});
  PointWeapon(h, v);
}

// Not aiming, the gun is held the way the dog faces, not left pointing behind it.
void Player::StepHold() {
  if (!look) return;
  // The sign of the cosine tells the gun's side: 120 degrees gives -0.5, so left. If the dog faces
  // right, the gun is levelled to the right; on matching sides it keeps its tilt.
  const bool gunRight = std::cos(shotJoyAngle * engine::kDeg2Rad) >= 0;
  if (gunRight != look->facingRight()) PointWeapon(look->facingRight() ? 1.0f : -1.0f, 0);
}

void Player::PointWeapon(float h, float v) {
  const float len = std::sqrt(h * h + v * v);
  // acos covers only 0 to 180 degrees, so the sign comes from v: (0, -1) gives 90 and then -90.
  // The clamp keeps rounding from pushing the ratio past 1, where acos has no result.
  float angle = len > 1e-5f ? std::acos(std::clamp(h / len, -1.0f, 1.0f)) * engine::kRad2Deg : 0;
  if (v < 0) angle = -angle;
  shotJoyAngle = angle;
  if (gunTrunT) {
    engine::Vector3 s = gunTrunT->localScale();
    // Mirrors only when the sign is wrong for the side: pointing left with y at 1 makes it -1, and
    // the next frame leaves it alone. Without the sign tests the gun would flip every frame.
    if ((h >= 0 && s.y <= 0) || (h < 0 && s.y > 0)) {
      s.y = -s.y;
      gunTrunT->SetLocalScale(s);
    }
  }
  // During a reload the holder keeps its angle, but shotJoyAngle still follows the stick.
  if (nowState != CharacterState::换弹 && weaponTrans) weaponTrans->SetLocalEulerZ(shotJoyAngle);
}

// From -10 towards a sniper depth of -22, the goal is -22.22 and the first frame gives -11.222.
// Aiming at exactly -22 would only creep closer, and the test for having passed it would stay
// true.
void Player::ZoomTowards(float& z, float targetZ) const { z = engine::Lerp(z, kZoomOvershoot * targetZ, kZoomStep); }

void Player::StepCamera() {
  if (!playerCamera) return;
  engine::Transform& cam = playerCamera->transform();
  engine::Vector3 p = cam.localPosition();
  if (SnipeReady) {
    if (nowUseGunType == GunType::狙击枪 && p.z > def.snipeCameraZ) ZoomTowards(p.z, def.snipeCameraZ);
    if (nowUseGunType == GunType::卡宾枪 && p.z > def.carbineCameraZ) ZoomTowards(p.z, def.carbineCameraZ);
    if (nowUseGunType == GunType::射手步枪 && p.z > def.shoterCameraZ) ZoomTowards(p.z, def.shoterCameraZ);
    if (CurrentMapType() == MapType::CultivateZone && p.z > def.shoterCameraZ) ZoomTowards(p.z, def.snipeCameraZ);
  } else if (p.z < def.defaultCameraZ) {
    ZoomTowards(p.z, def.defaultCameraZ);
  }
  // The depth decides how much of the map shows.
  playerCamera->orthographicSize = -p.z * def.cameraSizePerDepth;
  const engine::Vector2 canvas = engine::ui::Canvas::kReferenceSize;
  // Converts a canvas offset to world units at the current zoom, so it is worked out again each
  // frame. On a canvas 1200 high showing 12 units, a view point 100 right of centre moves the
  // camera 1 unit left, and the dog appears to the right.
  const engine::Vector2 off = (canvas * 0.5f - viewPoint) * (2 * playerCamera->orthographicSize / canvas.y);
  p.x = off.x;
  p.y = off.y;
  if (!(p == cam.localPosition())) cam.SetLocalPosition(p);
}

void Player::StepVideoMode(float dt) {
  videoModeDefuseTime -= dt;
  // Rounded up, so 179.5 seconds left shows 180 and the last fraction still shows 1.
  const int seconds = static_cast<int>(std::ceil(videoModeDefuseTime));
  shownMechSeconds_ = seconds;
  if (videoModeDefuseTime <= 0) ExitVideoMode();
}

// ---- things in reach ----

bool Player::IsReaching(const RewardBase* reward) const {
  return std::find(canActionProps.begin(), canActionProps.end(), reward) != canActionProps.end();
}

void Player::OnTriggerEnter2D(engine::Collider& other) {
  engine::GameObject& g = other.gameObject();
  if (RewardBase* reward = g.GetComponent<RewardBase>()) {
    // Keeps each reward in the list once, which lets the exit handler remove it by erasing a
    // single entry.
    if (IsReaching(reward)) {
      engine::Log::Warning("重复添加");
      return;
    }
    canActionProps.push_back(reward);
  }
  if (!g.CompareTag("LeavePoint")) return;
  Level* level = Level::Current();
  if (!level) return;
  // Each point of an extraction map (DarkZone or a rogue wave) shows its own countdown.
  if (auto* dark = dynamic_cast<Dark_Level*>(level); dark && g.GetComponent<LeaveTarget>())
    dark->SetLeaveTarget(*g.GetComponent<LeaveTarget>());
  level->TryToSetOnTarget(true);
}

void Player::OnTriggerExit2D(engine::Collider& other) {
  engine::GameObject& g = other.gameObject();
  if (RewardBase* reward = g.GetComponent<RewardBase>()) {
    auto it = std::find(canActionProps.begin(), canActionProps.end(), reward);
    if (it == canActionProps.end()) return;
    canActionProps.erase(it);
    // Raised only when the last entry goes; dropping from three to two leaves it alone.
    if (canActionProps.empty()) ++reachEmptied;
  }
  if (g.CompareTag("LeavePoint") && !PanelManager::LoadingPanelOpen())
    if (Level* level = Level::Current()) level->TryToSetOnTarget(false);
}
