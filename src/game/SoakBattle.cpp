// The soak player in a match: it walks toward the nearest enemy, container,
// ground item, school object, portal or extraction point, aims at the nearest
// enemy and fires, reloads an empty gun, picks up what is in reach, answers the
// revive and call-mech offers, and goes home from a match that stalls.
#include <cmath>
#include <ostream>

#include "combat/CombatLayers.h"
#include "combat/CultivateDoor.h"
#include "combat/Enemy.h"
#include "combat/LeaveTarget.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/RewardBox.h"
#include "combat/RewardProp.h"
#include "combat/SchoolDestrory.h"
#include "combat/SchoolLevelExit.h"
#include "core/GameManager.h"
#include "items/GunItemData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "game/SoakBot.h"

namespace {

using engine::Vector3;

// Real seconds without a sign of progress after which a match counts as stalled.
constexpr double kStallSeconds = 45;
// Game seconds after which a match that is still going is left for the next mode.
constexpr double kMatchSeconds = 240;
constexpr double kTestStandSeconds = 30;
// Units: enemies nearer than this are shot at; nearer than kCloseIn they are walked up to first.
constexpr float kFireRange = 14, kCloseIn = 9, kKeepAway = 3.5f;
// Frames between two decisions: a person looks, then acts a tenth of a second later.
constexpr int kFramesPerLook = 6;
constexpr const char* kHud = "Canvas/ControllerPanel/";

float Distance(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

template <class T>
std::vector<T*> InScene(const Level& level) {
  std::vector<T*> out;
  if (const engine::Scene* scene = level.gameObject().scene())
    for (size_t r = 0; r < scene->rootCount(); ++r) scene->GetRoot(r)->GetComponentsInChildren<T>(out, false);
  return out;
}

// The nearest of things by a position; none when there are none.
template <class T, class Keep>
std::optional<Vector3> Nearest(const std::vector<T*>& things, const Vector3& from, Keep keep) {
  std::optional<Vector3> best;
  for (const T* t : things) {
    if (!keep(*t)) continue;
    const Vector3 at = t->transform().position();
    if (!best || Distance(from, at) < Distance(from, *best)) best = at;
  }
  return best;
}

std::optional<Vector3> NearestEnemy(const Level& level, const Vector3& from) {
  return Nearest(InScene<Enemy>(level), from, [](const Enemy& e) { return e.nowState != CharacterState::死亡; });
}

// The player's half width and a little more: the grid keeps its middle this far from scenery.
constexpr float kClearance = 0.55f;

// What stops a walking player: the solid colliders of the default layer (walls,
// counters, unbroken school objects), as world boxes.
template <class C>
void AddSolids(const Level& level, std::vector<engine::Bounds>& out) {
  for (const C* c : InScene<C>(level)) {
    if (c->isTrigger || !c->isActiveAndEnabled() || c->gameObject().layer != CombatLayers::kDefault) continue;
    const engine::Vector3 scale = c->transform().lossyScale();
    const engine::ColliderShape shape = c->ShapeFor({std::fabs(scale.x), std::fabs(scale.y)});
    const engine::Vector2 half =
        shape.kind == engine::ColliderShape::Kind::Box ? shape.halfSize : engine::Vector2(shape.radius, shape.radius);
    const engine::Vector2 at = c->transform().position().xy() + shape.center;
    out.push_back({at - half, at + half});
  }
}

// The rounds a weapon slot has to fire, loaded and in stock, as its counter shows them; the knife never runs out.
int RoundsFor(Player& p, NowUseWeaponType weapon) {
  const std::optional<NowEquipType> slot = Loadout::SlotOf(weapon);
  if (!slot) return 1;
  const int* magazine = p.MagazineOf(*slot);
  const GameManager* gm = GameManager::instance;
  const std::shared_ptr<GunItemData> gun = gm ? gm->loadout.GunIn(*slot) : nullptr;
  if (!magazine || !gun || gun->IsEmpty()) return 0;
  return *magazine + gm->loadout.BulletNum(gun->bulletType);
}

// The weapon buttons of the HUD, in the order a player reaches for them.
constexpr std::pair<NowUseWeaponType, const char*> kWeaponSlots[] = {
    {NowUseWeaponType::主武器, "MainWeaponSlot"},
    {NowUseWeaponType::副武器, "SupWeaponSlot"},
    {NowUseWeaponType::手枪, "HandgunSlot"},
    {NowUseWeaponType::近战武器, "KnifeSlot"}};

}  // namespace

void SoakBot::OnBattle() {
  Level* level = Level::Current();
  Player* p = level ? level->m_player.Get() : nullptr;
  if (!p) return Frames(kFramesPerLook);
  if (Visible(std::string(kHud) + "ctrlHintPanel")) return OnOffer();
  if (p->nowState == CharacterState::死亡) return Frames(kFramesPerLook);
  const Vector3 at = p->transform().position();
  // A match begun again from its result screen is a match of its own.
  if (!match_) StartMatchLog(level->thisMapType);
  NoteProgress(*level, at);
  const double now = engine::Time::unscaledTime();
  if (now - progressAt_ > kStallSeconds) return GoHome(true);
  if (engine::Time::time() - matchSince_ > kMatchSeconds) return GoHome(false);
  if (p->nowState == CharacterState::无 && ArmUp(*p)) return;
  // What is in reach is searched once; standing at an empty box, the player walks on.
  if (!p->canActionProps.empty() && engine::Time::time() > nextGet_) {
    nextGet_ = engine::Time::time() + 4;
    Let(move_);
    Let(shot_);
    Tap(std::string(kHud) + "getBtn");
    return;
  }
  if (Chance(0.01)) {
    Let(move_);
    Let(shot_);
    Tap(std::string(kHud) + "TopLeft/backpackBtn");
    return;
  }
  if (Chance(0.004) && Visible(std::string(kHud) + "TopRight/MutekiGroup/mutekiBtnObjs/mutekiModeBtn")) {
    Advert(Chance(0.5));
    Tap(std::string(kHud) + "TopRight/MutekiGroup/mutekiBtnObjs/mutekiModeBtn");
    return;
  }
  if (Chance(0.004) && Visible(std::string(kHud) + "TopRight/freeTeammatesBtn")) {
    Advert(Chance(0.5));
    Tap(std::string(kHud) + "TopRight/freeTeammatesBtn");
    return;
  }
  bool shoot = false;
  const std::optional<Vector3> goal = Goal(*level, at, shoot);
  const std::optional<Vector3> enemy = NearestEnemy(*level, at);
  if (shoot && goal) AimAndFire(shot_, at, *goal);
  else if (enemy && Distance(at, *enemy) < kFireRange) AimAndFire(shot_, at, *enemy);
  else Let(shot_);
  // The knife reaches only what is beside the dog.
  const float keepAway = p->nowUseWeaponType == NowUseWeaponType::近战武器 ? 0.8f : kKeepAway;
  if (!goal || !WalkTo(move_, at, *goal, shoot ? keepAway : 0.4f)) Let(move_);
  Frames(kFramesPerLook);
}

std::optional<Vector3> SoakBot::Goal(const Level& level, const Vector3& from, bool& shoot) {
  const std::optional<Vector3> enemy = NearestEnemy(level, from);
  const bool full = GameManager::instance && GameManager::instance->loadout.BackpackFull();
  switch (level.thisMapType) {
    case MapType::ChickenZone: shoot = enemy.has_value(); return enemy;
    case MapType::SchoolZone: {
      // A few minutes of breaking desks in a room, then on through its door; with
      // only the knife left the desks take too long, and the dog moves on.
      const Player* p = level.m_player.Get();
      const bool armed = p && p->nowUseWeaponType != NowUseWeaponType::近战武器;
      if (armed && (engine::Time::time() - matchSince_ < 90 || Chance(0.02))) {
        const auto object =
            Nearest(InScene<SchoolDestrory>(level), from, [](const SchoolDestrory& o) { return !o.isDie; });
        if (object) {
          shoot = true;
          return object;
        }
      }
      return Nearest(InScene<SchoolLevelExit>(level), from, [](const SchoolLevelExit&) { return true; });
    }
    default: break;
  }
  // An extraction map: fight what is close, search what is near, then leave.
  if (enemy && Distance(from, *enemy) < kCloseIn) {
    shoot = true;
    return enemy;
  }
  if (!full) {
    const auto box = Nearest(InScene<RewardBox>(level), from, [](const RewardBox& b) { return !b.saveItems.empty(); });
    if (box && Distance(from, *box) < 25) return box;
    const auto item =
        Nearest(InScene<RewardProp>(level), from, [](const RewardProp& r) { return r.saveProp != nullptr; });
    if (item && Distance(from, *item) < 25) return item;
  }
  if (level.thisMapType == MapType::RougeZone && enemy) {
    shoot = true;
    return enemy;
  }
  return Nearest(InScene<LeaveTarget>(level), from, [](const LeaveTarget&) { return true; });
}

bool SoakBot::ArmUp(Player& p) {
  const NowUseWeaponType held = p.nowUseWeaponType;
  const std::optional<NowEquipType> heldSlot = Loadout::SlotOf(held);
  const int* magazine = heldSlot ? p.MagazineOf(*heldSlot) : nullptr;
  if (RoundsFor(p, held) > 0) {
    // An empty magazine with rounds in stock: reload.
    return magazine && *magazine == 0 && TapIfShown(std::string(kHud) + "loadBulletBtn");
  }
  // Nothing left to fire: the first weapon that has, the knife at the last.
  for (const auto& [weapon, slot] : kWeaponSlots)
    if (weapon != held && RoundsFor(p, weapon) > 0) return Tap(std::string(kHud) + "Weapons/" + slot);
  return false;
}

const SoakPaths& SoakBot::PathsOf(const Level& level) {
  std::vector<engine::Bounds> solids;
  AddSolids<engine::BoxCollider2D>(level, solids);
  AddSolids<engine::CircleCollider2D>(level, solids);
  if (&level != pathsLevel_ || solids.size() != pathsSolids_) {
    paths_ = SoakPaths(solids, kClearance);
    pathsLevel_ = &level;
    pathsSolids_ = solids.size();
  }
  return paths_;
}

bool SoakBot::WalkTo(Stick& stick, const Vector3& from, const Vector3& to, float near) {
  const float d = Distance(from, to);
  if (d < near) return false;
  const Level* level = Level::Current();
  const std::optional<engine::Vector2> way = level ? PathsOf(*level).Toward(from.xy(), to.xy()) : to.xy();
  if (!way) return false;
  const double now = engine::Time::time();
  // Still pressed against something the grid does not hold (a fighter's body): a second sideways.
  if (stick.held && Distance(from, lastAt_) < 0.02f) {
    if (stuckSince_ <= 0) stuckSince_ = now;
    if (now - stuckSince_ > 1 && now > detourUntil_) {
      const float side = Chance(0.5) ? 1.f : -1.f;
      detour_ = Vector3(-(way->y - from.y) * side, (way->x - from.x) * side);
      detourUntil_ = now + 1;
      stuckSince_ = 0;
    }
  } else {
    stuckSince_ = 0;
  }
  lastAt_ = from;
  const Vector3 heading = now < detourUntil_ ? detour_ : Vector3(way->x - from.x, way->y - from.y);
  const float length = std::hypot(heading.x, heading.y);
  if (length < 1e-4f) return false;
  Push(stick, heading.x / length, heading.y / length);
  return true;
}

void SoakBot::AimAndFire(Stick& stick, const Vector3& from, const Vector3& at) {
  const float d = Distance(from, at);
  if (d < 1e-3f) return;
  Push(stick, (at.x - from.x) / d, (at.y - from.y) / d);
}

void SoakBot::NoteProgress(const Level& level, const Vector3& at) {
  const double now = engine::Time::unscaledTime();
  const std::string map(MapNameText(level.thisMapName));
  if (map != mapSeen_) {
    mapSeen_ = map;
    mapSince_ = engine::Time::time();
    bestDistance_ = 1e9f;
    progressAt_ = now;
  }
  long enemyHP = 0;
  for (const Enemy* e : InScene<Enemy>(level))
    if (e->nowState != CharacterState::死亡) enemyHP += e->HP();
  for (const SchoolDestrory* o : InScene<SchoolDestrory>(level))
    if (!o->isDie) enemyHP += o->HP();
  const GameManager* gm = GameManager::instance;
  const size_t owned = gm ? gm->loadout.backpackItems.size() + gm->loadout.wareHourseItems.size() : 0;
  bool shoot = false;
  const std::optional<Vector3> goal = Goal(level, at, shoot);
  const float distance = goal ? Distance(at, *goal) : bestDistance_;
  if (enemyHP < enemyHPSeen_ || owned != ownedSeen_ || distance < bestDistance_ - 1) progressAt_ = now;
  // Each new goal (the next enemy, box or exit) is a new distance to close.
  if (distance > bestDistance_ + 6) bestDistance_ = distance;
  bestDistance_ = std::min(bestDistance_, distance);
  enemyHPSeen_ = enemyHP;
  ownedSeen_ = owned;
}

void SoakBot::OnOffer() {
  const std::string box = std::string(kHud) + "ctrlHintPanel/Box/";
  const bool grant = Chance(0.5);
  Advert(grant);
  // A revive dresses the dog in new body armour: the one it wore leaves the game.
  Tap(box + "confrimBtn", {.itemsIn = 1, .itemsOut = 1});
  if (Visible(std::string(kHud) + "ctrlHintPanel")) Tap(box + "closeBtn");
}

void SoakBot::GoHome(bool stalled) {
  if (stalled) {
    ++stalls_;
    out_ << nlohmann::json{{"soak", "stall"},
                           {"mode", match_ ? std::string(MapTypeName(*match_)) : ""},
                           {"map", mapSeen_},
                           {"gameSeconds", engine::Time::time()}}
                .dump()
         << '\n';
  }
  EndMatch(stalled ? "stall" : "quit");
  for (Stick* s : {&move_, &shot_, &swordMove_, &sword_}) Let(*s);
  progressAt_ = engine::Time::unscaledTime();
  const std::string panel = panel_ == PanelType::CultivateCtrlPanel ? "Canvas/CultivateCtrlPanel/" : kHud;
  if (!Tap(panel + "TopLeft/homeBtn")) Key("escape");
}

void SoakBot::OnCultivate() {
  Level* level = Level::Current();
  Player* p = level ? level->m_player.Get() : nullptr;
  if (!p || p->nowState == CharacterState::死亡) return Frames(kFramesPerLook);
  const Vector3 at = p->transform().position();
  const std::string root = "Canvas/CultivateCtrlPanel/";
  const bool town = level->thisMapName == MapName::CultivateMainMap;
  // A match begun again from its result screen is a match of its own.
  if (!town && !match_) StartMatchLog(level->thisMapType);
  NoteProgress(*level, at);
  if (engine::Time::unscaledTime() - progressAt_ > kStallSeconds) return GoHome(true);
  if (town) {
    // Back in the town after a match: home. Otherwise through a portal.
    if (!match_) return GoHome(false);
    if (Visible(root + "getBtn")) {
      Let(swordMove_);
      Tap(root + "getBtn");
      return;
    }
    const std::vector<CultivateDoor*> doors = InScene<CultivateDoor>(*level);
    if (doors.empty()) return Frames(kFramesPerLook);
    const CultivateDoor* door = doors[static_cast<size_t>(nextMode_) % doors.size()];
    if (!WalkTo(swordMove_, at, door->transform().position(), 0.3f)) Let(swordMove_);
    Frames(kFramesPerLook);
    return;
  }
  // The sword-test stand has nothing to win: its dummies take the swords and stand; a player tries them and goes.
  if (level->thisMapName == MapName::CultivateSingleValue && engine::Time::time() - mapSince_ > kTestStandSeconds)
    return GoHome(false);
  if (engine::Time::time() - matchSince_ > kMatchSeconds) return GoHome(false);
  if (Chance(0.004) && Visible(root + "TopRight/MutekiGroup/mutekiBtnObjs/mutekiModeBtn")) {
    Advert(Chance(0.5));
    Tap(root + "TopRight/MutekiGroup/mutekiBtnObjs/mutekiModeBtn");
    return;
  }
  const std::optional<Vector3> monster = NearestEnemy(*level, at);
  if (monster) {
    AimAndFire(sword_, at, *monster);
    // Close enough for the swords, not so close that the claws reach.
    const float d = Distance(at, *monster);
    if (d > 3) WalkTo(swordMove_, at, *monster, 2.5f);
    else if (d < 1.5f) WalkTo(swordMove_, at, Vector3(2 * at.x - monster->x, 2 * at.y - monster->y), 0.1f);
    else Let(swordMove_);
  } else {
    Let(sword_);
    Let(swordMove_);
  }
  Frames(kFramesPerLook);
}
