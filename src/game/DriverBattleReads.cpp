/*
 * Takes snapshots of a running match as JSON. Each reader gets a const reference to what it reads
 * and builds a new value, so a script can ask at any moment of a match. Enemies, containers and
 * ground items are found by searching below the level's parent transforms, and the name tables
 * turn enum values into text. A missing object is mostly written as null or -1 instead of being
 * left out, so a script finds the same keys each time.
 */
#include "game/DriverBattleReads.h"

#include <set>
#include <string>
#include <vector>

#include "combat/Dark_Level.h"
#include "combat/Enemy.h"
#include "combat/FillBar.h"
#include "combat/HitFeedback.h"
#include "combat/ObjectPool.h"
#include "combat/Player.h"
#include "combat/RewardBox.h"
#include "combat/RewardProp.h"
#include "engine/GameObject.h"
#include "render/Camera.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "items/EnumNames.h"
#include "items/GunItemData.h"
#include "render/TextRenderer.h"

namespace DriverBattleReads {
namespace {

constexpr EnumName<CharacterState> kStateNames[] = {
    {CharacterState::死亡, "死亡"}, {CharacterState::无, "无"}, {CharacterState::换弹, "换弹"}};
// The bounds are the lowest and highest value of the enum, here -1 to 1, which makes three rows. A
// state added outside them needs a row and a wider bound; the tables below follow the same rule.
static_assert(NamesEveryMember<CharacterState, -1, 1>(kStateNames));

constexpr EnumName<NowUseWeaponType> kSlotNames[] = {{NowUseWeaponType::主武器, "主武器"},
                                                     {NowUseWeaponType::副武器, "副武器"},
                                                     {NowUseWeaponType::近战武器, "近战武器"},
                                                     {NowUseWeaponType::手枪, "手枪"}};
static_assert(NamesEveryMember<NowUseWeaponType, 0, 3>(kSlotNames));

constexpr EnumName<GunType> kGunTypeNames[] = {
    {GunType::无, "无"},         {GunType::刀, "刀"},         {GunType::手枪, "手枪"},
    {GunType::突击步枪, "突击步枪"}, {GunType::狙击枪, "狙击枪"},   {GunType::霰弹枪, "霰弹枪"},
    {GunType::卡宾枪, "卡宾枪"},   {GunType::冲锋枪, "冲锋枪"},   {GunType::轻机枪, "轻机枪"},
    {GunType::射手步枪, "射手步枪"}};
static_assert(NamesEveryMember<GunType, -1, 8>(kGunTypeNames));

constexpr EnumName<BoxType> kBoxTypeNames[] = {{BoxType::EnemyBox, "EnemyBox"},   {BoxType::KeyBox, "KeyBox"},
                                               {BoxType::HealBox, "HealBox"},     {BoxType::KeyBox2, "KeyBox2"},
                                               {BoxType::BulletBox, "BulletBox"}, {BoxType::SupportBox, "SupportBox"}};
static_assert(NamesEveryMember<BoxType, 0, 5>(kBoxTypeNames));

// Only the two map axes are given; the depth is left out. Readers that need more fields start from
// this object and add to it.
Json Position(const engine::Transform& t) {
  const engine::Vector3 p = t.position();
  return {{"x", p.x}, {"y", p.y}};
}

// An empty place is written as -1 and not skipped, so the third entry here is still the third item
// of the list.
Json Indices(const ItemList& list) {
  Json out = Json::array();
  for (const auto& item : list) out.push_back(item ? item->itemIndex : -1);
  return out;
}

// No gun gives JSON null, which a script can tell from a gun whose durability is 0.
Json Gun(const GunItemData* gun) {
  if (!gun) return nullptr;
  return {{"index", gun->itemIndex}, {"durability", gun->durability}, {"capacity", gun->saveBulletsNum}};
}

// Who an enemy is after: "Player", "Teammate", or none.
Json TargetOf(const Enemy& enemy) {
  const engine::GameObject* target = enemy.atkTarget.Get();
  if (!target) return nullptr;
  // The components decide, not the object's name. Player is asked for first, then a Character
  // marked as a teammate.
  if (target->GetComponent<Player>()) return "Player";
  if (const auto* c = target->GetComponent<Character>(); c && c->thisType == CharacterType::Teammate) return "Teammate";
  // A target of another kind is given by the name of its object.
  return target->name;
}

// A null parent gives an empty list, so callers need no check of their own.
template <class T>
std::vector<T*> Below(const engine::Transform* parent) {
  std::vector<T*> out;
  if (parent) parent->gameObject().GetComponentsInChildren<T>(out, true);
  return out;
}

void AddExtraction(const Dark_Level& dark, Json& out) {
  out["onTarget"] = dark.onTarget();
  out["onTargetTime"] = dark.onTargetTime;
  out["needOnTargetTime"] = dark.needOnTargetTime;
  // The display of the extraction point last stepped on.
  out["countdownShown"] = dark.targetSlider != nullptr && dark.targetSlider->activeInHierarchy();
  // Text and fill are tested one by one, since either may be missing. Null then means that there
  // is no such display, unlike an empty text or a fill of 0.
  out["countdownText"] = dark.targetSliderText ? Json(dark.targetSliderText->text) : Json(nullptr);
  out["countdownFill"] = dark.targetSliderValue ? Json(dark.targetSliderValue->fillAmount()) : Json(nullptr);
}

}  // namespace

Json PlayerState(const Player& player) {
  Json out = Position(player.transform());
  out["HP"] = player.HP();
  out["HPMax"] = player.def.HPMax;
  out["nowState"] = NameIn(kStateNames, player.nowState);
  out["nowUseWeaponType"] = NameIn(kSlotNames, player.nowUseWeaponType);
  out["nowUseGunType"] = NameIn(kGunTypeNames, player.nowUseGunType);
  out["gun"] = Gun(player.nowUseGun.get());
  out["mainWeaponBulletNum"] = player.mainWeaponBulletNum;
  out["supWeaponBulletNum"] = player.supWeaponBulletNum;
  out["handGunBulletNum"] = player.handGunBulletNum;
  out["atkSpeed"] = player.atkSpeed;
  out["atkTime"] = player.trigger.atkTime;
  out["autoShot"] = player.trigger.autoShot();
  out["snipeReady"] = player.snipeReady();
  // The camera's depth: below -10 while it zooms out for an aimed shot.
  out["cameraZ"] = player.playerCamera ? Json(player.playerCamera->transform().localPosition().z) : Json(nullptr);
  out["muteki"] = player.muteki;
  out["defense"] = player.defense;
  // Text left in a hidden hint does not count: the script reads an empty string unless the hint is
  // really on show.
  const bool hintShown = player.hintText && player.hintText->gameObject().activeInHierarchy();
  out["hint"] = hintShown ? player.hintText->text : std::string();
  // The number of entries in canActionProps, not a distance.
  out["reach"] = static_cast<int>(player.canActionProps.size());
  return out;
}

Json LevelState(const Level& level) {
  Json out{{"map", MapNameText(level.thisMapName)},
           {"type", MapTypeName(level.thisMapType)},
           {"version", LevelVersionName(level.thisVersion)}};
  int alive = 0;
  // Each comparison adds 1 or 0, so bodies still in the level are not counted: three enemies with
  // one in state 死亡 give 2.
  for (const Enemy* e : Below<Enemy>(level.enemyInsT)) alive += e->nowState != CharacterState::死亡;
  out["enemiesLeft"] = alive;
  out["freeEnemyPoints"] = static_cast<int>(level.emptyEnemyPoints.size());
  // For a level of another kind the extraction keys are absent, not null.
  if (const auto* dark = dynamic_cast<const Dark_Level*>(&level)) AddExtraction(*dark, out);
  // Stays an empty array when the level has no HitFeedback, so a script can take its length
  // without a check.
  Json numbers = Json::array();
  if (const auto* feedback = level.gameObject().GetComponent<HitFeedback>())
    for (const engine::TextRenderer* n : feedback->NumbersShown()) numbers.push_back(n->text);
  out["damageNumbers"] = numbers;
  return out;
}

// Dead enemies still below the parent are read as well, with nowState to tell them apart, while
// enemiesLeft in LevelState leaves them out.
Json Enemies(const Level& level) {
  Json out = Json::object();
  for (const Enemy* e : Below<Enemy>(level.enemyInsT)) {
    Json one = Position(e->transform());
    one["HP"] = e->HP();
    one["HPmax"] = e->HPmax;
    one["nowState"] = NameIn(kStateNames, e->nowState);
    one["target"] = TargetOf(*e);
    one["gun"] = Gun(e->useWeapon.get());
    one["defense"] = e->defense;
    one["backpackForDie"] = Indices(e->backpackForDie);
    // One living enemy holds a spawn point at a time.
    const std::string point = e->insPointT ? e->insPointT->gameObject().name : e->gameObject().name;
    out[point] = std::move(one);
  }
  return out;
}

// An array, not an object keyed by name: a script picks a container by its place in the list, its
// position or its boxType.
Json Containers(const Level& level) {
  Json out = Json::array();
  for (const RewardBox* box : Below<RewardBox>(level.boxInsT)) {
    Json one = Position(box->transform());
    one["boxType"] = NameIn(kBoxTypeNames, box->boxType);
    one["items"] = Indices(box->saveItems);
    one["isOpening"] = box->isOpening;
    out.push_back(std::move(one));
  }
  return out;
}

Json GroundItems(const Level& level) {
  Json out = Json::array();
  for (const RewardProp* prop : Below<RewardProp>(level.propInsT)) {
    Json one = Position(prop->transform());
    // A prop that holds no item reads as -1, the same mark Indices uses.
    one["index"] = prop->saveProp ? prop->saveProp->itemIndex : -1;
    out.push_back(std::move(one));
  }
  return out;
}

// The copies in use are worked out by difference: all pooled objects found in the scenes, less
// those waiting in the queue of their kind. With 10 copies of a kind in the scenes and 7 of them
// queued, free is 7 and inUse is 3.
Json Pool(const ObjectPool& pool) {
  std::vector<PoolObjBase*> all;
  engine::World& world = engine::World::Current();
  // Every root of every scene is searched, so a copy counts wherever it has been attached.
  for (size_t s = 0; s < world.sceneCount(); ++s)
    for (size_t r = 0; r < world.sceneAt(s).rootCount(); ++r)
      world.sceneAt(s).GetRoot(r)->GetComponentsInChildren<PoolObjBase>(all, true);
  Json out = Json::object();
  for (const auto& [tag, queue] : pool.poolDictionary) {
    // Collected anew for each kind, so that the count below can look a copy up by its address.
    std::set<const PoolObjBase*> ready;
    queue.ForEach([&](const engine::Ref<PoolObjBase>& obj) { ready.insert(obj.Get()); });
    int inUse = 0;
    // Objects of other kinds add 0, so one list of all copies serves every kind.
    for (const PoolObjBase* obj : all) inUse += obj->thisType == tag && !ready.contains(obj);
    out[std::string(PoolObjTypeName(tag))] = {{"free", queue.size()}, {"inUse", inUse}};
  }
  return out;
}

}  // namespace DriverBattleReads
