#include "game/SoakInvariants.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/ControllerPanel.h"
#include "battle_ui/CtrlHintPanel.h"
#include "combat/Enemy.h"
#include "combat/FillBar.h"
#include "combat/Level.h"
#include "combat/Player.h"
#include "combat/RewardBox.h"
#include "combat/RewardProp.h"
#include "combat/SchoolDestrory.h"
#include "combat/Teammate.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "items/EnumNames.h"

namespace {

template <class T>
std::vector<T*> Below(const engine::Transform* parent) {
  std::vector<T*> out;
  if (parent) parent->gameObject().GetComponentsInChildren<T>(out, true);
  return out;
}

bool Contains(const std::vector<std::shared_ptr<ItemDataBase>>& list, const ItemDataBase* record) {
  return std::any_of(list.begin(), list.end(), [record](const auto& r) { return r.get() == record; });
}

std::string Item(const ItemDataBase& record) { return "item " + std::to_string(record.itemIndex); }

std::string HPFault(const std::string& who, int hp, int max) {
  return who + " HP " + std::to_string(hp) + " outside 0 ... " + std::to_string(max);
}

bool BattlePanel(PanelType type) { return type == PanelType::ControllerPanel || type == PanelType::CultivateCtrlPanel; }

const CtrlHintPanel* OfferShown() {
  const PanelManager* pm = PanelManager::instance;
  const ControllerPanel* hud = pm ? pm->Panel<ControllerPanel>() : nullptr;
  const CtrlHintPanel* offer = hud ? hud->ctrlHintPanel : nullptr;
  return offer && offer->gameObject().activeInHierarchy() ? offer : nullptr;
}

}  // namespace

SoakInvariants::Records SoakInvariants::Owned() {
  Records out;
  const GameManager* gm = GameManager::instance;
  if (!gm) return out;
  const Loadout& l = gm->loadout;
  for (NowEquipType slot :
       {NowEquipType::主武器, NowEquipType::副武器, NowEquipType::手枪, NowEquipType::头盔, NowEquipType::防弹衣})
    if (auto item = l.Equipped(slot); item && !item->IsEmpty()) out.push_back(item);
  out.insert(out.end(), l.backpackItems.begin(), l.backpackItems.end());
  out.insert(out.end(), l.wareHourseItems.begin(), l.wareHourseItems.end());
  return out;
}

SoakInvariants::Records SoakInvariants::InWorld() {
  Records out;
  const Level* level = Level::Current();
  if (!level) return out;
  for (const RewardBox* box : Below<RewardBox>(level->boxInsT))
    out.insert(out.end(), box->saveItems.begin(), box->saveItems.end());
  for (const RewardProp* prop : Below<RewardProp>(level->propInsT))
    if (prop->saveProp) out.push_back(prop->saveProp);
  for (const Enemy* e : Below<Enemy>(level->enemyInsT))
    out.insert(out.end(), e->backpackForDie.begin(), e->backpackForDie.end());
  return out;
}

std::string SoakInvariants::Check() {
  const Records owned = Owned(), world = InWorld();
  std::string fault = CheckItems(owned, world);
  if (fault.empty()) fault = CheckCounts();
  if (fault.empty()) fault = CheckRounds();
  if (fault.empty()) fault = CheckFighters();
  if (fault.empty()) fault = CheckPanel();
  if (fault.empty()) fault = CheckDeadPlayer();
  owned_ = owned;
  world_ = world;
  checkedOnce_ = true;
  allowed_ = {};
  return fault;
}

std::string SoakInvariants::CheckItems(const Records& owned, const Records& world) {
  std::set<const ItemDataBase*> seen;
  for (const auto& r : owned)
    if (!seen.insert(r.get()).second) return "items conserved: " + Item(*r) + " is owned twice";
  for (const auto& r : world)
    if (seen.contains(r.get())) return "items conserved: " + Item(*r) + " is owned and still lies in the match";
  const GameManager* gm = GameManager::instance;
  if (gm && gm->loadout.backpackItems.size() > static_cast<size_t>(gm->loadout.backpackFullNum))
    return "items conserved: the backpack holds " + std::to_string(gm->loadout.backpackItems.size()) + " of " +
           std::to_string(gm->loadout.backpackFullNum);
  if (!checkedOnce_) return {};
  int in = 0, out = 0;
  const ItemDataBase* firstIn = nullptr;
  const ItemDataBase* firstOut = nullptr;
  for (const auto& r : owned)
    if (!Contains(owned_, r.get()) && !Contains(world_, r.get()) && !in++)
      firstIn = r.get();  // not taken from the match: made
  for (const auto& r : owned_) {
    if (Contains(owned, r.get()) || Contains(world, r.get())) continue;  // kept, or dropped into the match
    // Worn-out gear leaves its slot by itself.
    const bool wornOut = r->durability <= 0 && (IsGunType(r->itemType) || r->itemType == ItemType::防弹头盔 ||
                                                r->itemType == ItemType::防弹衣);
    if (!wornOut && !out++) firstOut = r.get();
  }
  if (in > allowed_.itemsIn)
    return "items conserved: " + std::to_string(in) + " records appeared from nowhere (allowed " +
           std::to_string(allowed_.itemsIn) + "), the first " + Item(*firstIn);
  if (out > allowed_.itemsOut)
    return "items conserved: " + std::to_string(out) + " records vanished (allowed " +
           std::to_string(allowed_.itemsOut) + "), the first " + Item(*firstOut) + " of durability " +
           std::to_string(firstOut->durability);
  return {};
}

std::string SoakInvariants::CheckRounds() {
  const GameManager* gm = GameManager::instance;
  if (!gm) return {};
  long now = 0;
  for (const Loadout::Calibre& c : Loadout::Calibres()) now += gm->loadout.*c.stock;
  const Level* level = Level::Current();
  // A player carried to the next classroom or wave is in no level for a while; its magazines still count.
  const Player* inLevel = level ? level->m_player.Get() : nullptr;
  const Player* p = inLevel ? inLevel : player_.Get();
  if (p) now += p->mainWeaponBulletNum + p->supWeaponBulletNum + p->handGunBulletNum;
  const std::optional<long> before = rounds_;
  const long fired = before ? gm->loadout.roundsFired - roundsFired_ : 0;
  rounds_ = now;
  roundsFired_ = gm->loadout.roundsFired;
  player_ = p;
  if (!before) return {};
  // Each shot spends one round from a magazine. Reloads, unloading, a broken gun's rounds and leaving
  // a level only move rounds between the magazines and the stock, so nothing else makes them fewer.
  const long left = *before - fired;
  const std::string counts = " (" + std::to_string(*before) + " before, " + std::to_string(fired) + " fired, " +
                             std::to_string(now) + " now)";
  if (now < left) return "items conserved: " + std::to_string(left - now) + " rounds vanished" + counts;
  // They grow only by a known cause.
  if (now > left && !allowed_.roundsIn) return "items conserved: the rounds grew" + counts;
  return {};
}

std::string SoakInvariants::CheckCounts() {
  const GameManager* gm = GameManager::instance;
  if (!gm) return {};
  if (gm->coinNum < 0) return "no count below zero: coinNum " + std::to_string(gm->coinNum);
  if (gm->sliverCoinNum < 0) return "no count below zero: sliverCoinNum " + std::to_string(gm->sliverCoinNum);
  for (const Loadout::Calibre& c : Loadout::Calibres())
    if (gm->loadout.*c.stock < 0)
      return "no count below zero: " + std::string(c.key->name) + " " + std::to_string(gm->loadout.*c.stock);
  const Level* level = Level::Current();
  if (const Player* p = level ? level->m_player.Get() : nullptr) {
    for (int rounds : {p->mainWeaponBulletNum, p->supWeaponBulletNum, p->handGunBulletNum})
      if (rounds < 0) return "no count below zero: a magazine holds " + std::to_string(rounds);
  }
  return {};
}

std::string SoakInvariants::CheckFighters() {
  const Level* level = Level::Current();
  // The squad's healing card has no cap either; the squad carries its rise above the maximum through the run.
  const PanelManager* pm = PanelManager::instance;
  if (pm && pm->nowOpenPanel == PanelType::MainMenuPanel && !level) squadOverhealed_ = false;
  squadOverhealed_ = squadOverhealed_ || allowed_.overheal;
  // A rogue run carries its player, overhealed or not, from wave to wave through a gap with no level.
  if (!level) return {};
  // A wave being loaded has no player until the carried one is handed over: only another player starts afresh.
  const Player* p = level->m_player.Get();
  if (p && p != overHealPlayer_) overHealHP_.reset();
  if (p) overHealPlayer_ = p;
  // The card that heals is applied as the next wave's loading screen opens: what it gave is noted here,
  // before that screen hides the fighters, or the carried player arrives over its maximum unexplained.
  if (p && allowed_.overheal) overHealHP_ = std::max(overHealHP_.value_or(0), p->HP());
  // Behind the loading screen the fighters are out of play: the next level is not yet running, and the
  // maximum read for the player (its rogue bonus counts only in a running rogue level) may not be its own.
  if (pm && pm->nowOpenPanel == PanelType::LoadingPanel) return {};
  if (p) {
    const int max = p->EffectiveHPMax();
    // The rogue run's healing card has no cap; above the maximum the HP only falls until a card lifts it again.
    const bool over = p->HP() > max;
    const bool allowedOver = over && overHealHP_ && p->HP() <= *overHealHP_;
    if (p->HP() < 0 || (over && !allowedOver)) return "HP within 0 and max: " + HPFault("the player", p->HP(), max);
    overHealHP_ = over ? std::optional<int>(p->HP()) : std::nullopt;
  }
  for (const Enemy* e : Below<Enemy>(level->enemyInsT))
    if (e->nowState != CharacterState::死亡 && (e->HP() < 0 || e->HP() > e->HPmax))
      return "HP within 0 and max: " + HPFault("enemy " + e->gameObject().name, e->HP(), e->HPmax);
  for (const auto& ref : level->teammatesList) {
    const auto* t = dynamic_cast<const Teammate*>(ref.Get());
    if (t && t->nowState != CharacterState::死亡 &&
        (t->HP() < 0 || (t->HP() > t->EffectiveHPMax() && !squadOverhealed_)))
      return "HP within 0 and max: " + HPFault("a teammate", t->HP(), t->EffectiveHPMax());
  }
  std::vector<SchoolDestrory*> objects;
  if (const engine::Scene* scene = level->gameObject().scene())
    for (size_t r = 0; r < scene->rootCount(); ++r) scene->GetRoot(r)->GetComponentsInChildren(objects, false);
  for (const SchoolDestrory* o : objects)
    if (!o->isDie && (o->HP() < 0 || o->HP() > o->maxHp))
      return "HP within 0 and max: " + HPFault("school object " + o->gameObject().name, o->HP(), o->maxHp);
  return {};
}

std::string SoakInvariants::CheckPanel() {
  const PanelManager* pm = PanelManager::instance;
  if (!pm) return {};
  const Level* level = Level::Current();
  const Player* player = level ? level->m_player.Get() : nullptr;
  const PanelType open = pm->nowOpenPanel;
  if (BattlePanel(open) && !player)
    return "open panel fits the state: " + std::string(PanelTypeName(open)) + " is open with no match running";
  const CtrlHintPanel* offer = OfferShown();
  // The kill race's offer comes after the dog is already back on its feet; only the revive offer needs a dead dog.
  const bool deathOffer = offer && offer->thisType == CtrlHintType::Death;
  if (deathOffer && (!player || player->nowState != CharacterState::死亡))
    return "open panel fits the state: the revive offer shows while the player lives";
  if (player && player->nowState == CharacterState::死亡 && BattlePanel(open) && !deathOffer && !offer)
    return "open panel fits the state: the player is dead and the battle screen shows no offer";
  return {};
}

std::string SoakInvariants::CheckDeadPlayer() {
  const Level* level = Level::Current();
  const Player* p = level ? level->m_player.Get() : nullptr;
  if (!p || p->nowState != CharacterState::死亡) return dead_.reset(), std::string();
  const engine::Vector3 at = p->transform().position();
  if (p->HP() != 0) return "a dead player is not alive on screen: HP " + std::to_string(p->HP());
  if (p->HP_Slider && p->HP_Slider->fillAmount() > 0)
    return "a dead player is not alive on screen: its health bar shows " + std::to_string(p->HP_Slider->fillAmount());
  // The place where it fell is kept: a dead player that moves took the sticks' input.
  if (dead_ && (std::fabs(at.x - dead_->x) > 1e-3f || std::fabs(at.y - dead_->y) > 1e-3f))
    return "a dead player is not alive on screen: it moved while dead";
  dead_ = DeadPlayer{at.x, at.y};
  return {};
}
