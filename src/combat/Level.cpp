/*
 * Runs a level from its spawn points to its clearing. Start finds the templates, makes the level
 * current and sorts the scene's points into lists; InitLevel draws on those lists, so it has to
 * come after. Each spawn moves a random point from the empty list to the used one, and an enemy's
 * death may move it back, depending on the map type. The lists of living enemies and teammates
 * serve the target searches, and their entries can go null when a fighter is destroyed.
 */
#include "combat/Level.h"

#include <algorithm>

#include "combat/BattleScreen.h"
#include "combat/GoalHint.h"
#include "combat/CharacterWallCheck.h"
#include "combat/CombatPrefabs.h"
#include "combat/Enemy.h"
#include "combat/HitFeedback.h"
#include "combat/Player.h"
#include "core/Balance.h"
#include "core/RougeRun.h"
#include "core/GameManager.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "resources/Resources.h"

namespace {

// Clears the list first, so a repeated call adds no duplicates and a null parent leaves it empty.
void Collect(engine::Transform* parent, std::vector<engine::Transform*>& out) {
  out.clear();
  if (!parent) return;
  for (size_t i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
}

void Erase(std::vector<engine::Transform*>& list, engine::Transform* t) {
  if (auto it = std::find(list.begin(), list.end(), t); it != list.end()) list.erase(it);
}

// A copy of the template under parent, or none (logged, and nothing left
// behind) when the template does not build a T.
template <class T>
T* Spawn(const std::string& prefab, const char* path, engine::Transform* parent, const char* what) {
  engine::GameObject* made = engine::Resources::Instantiate(prefab, parent ? &parent->gameObject() : nullptr);
  if (T* t = made ? made->GetComponent<T>() : nullptr) return t;
  engine::Log::Error(std::string("the template ") + path + " builds no " + what);
  // The copy already stands in the scene at this point, so it has to be destroyed when it lacks
  // the component.
  if (made) engine::Destroy(made);
  return nullptr;
}

// The template at path, or "" (logged) when none is registered.
std::string FindTemplate(const char* path) {
  if (engine::Resources::HasTemplate(path)) return path;
  engine::Log::Error(std::string("no template at ") + path);
  return {};
}

}  // namespace

std::optional<LoadedRounds> Level::LoadedRoundsNow() {
  const Level* level = Current();
  const Player* player = level ? level->m_player.Get() : nullptr;
  if (!player) return std::nullopt;
  return LoadedRounds{player->handGunBulletNum, player->mainWeaponBulletNum, player->supWeaponBulletNum};
}

void Level::BecomeCurrent() {
  current_ = this;
  // The level becomes current even without a GameManager; only the match record is skipped.
  if (!GameManager::instance) return;
  MatchSettings& match = GameManager::instance->nowMatch;
  match.running = true;
  match.thisMapName = thisMapName;
  match.thisMapType = thisMapType;
}

void Level::Awake() {
  CombatPrefabs::RegisterAll();
  gameObject().AddComponent<HitFeedback>();
  // DeleteEnmeyData starts the delayed respawn by this name, so both strings have to stay equal.
  RegisterInvokable("InsEnemy", [this] { InsEnemy(); });
}

void Level::Start() {
  enemyPrefab = FindTemplate(kEnemyPrefab);
  boxPrefab = FindTemplate(kBoxPrefab);
  // Comes before the hint opens, so the match record already names this map.
  BecomeCurrent();
  if (GoalHint* hint = GoalHint::Registry::Get()) hint->OpenHintPanel(thisMapType);
  Collect(enemyPointsParent, emptyEnemyPoints);
  if (thisMapType != MapType::CultivateZone) Collect(boxPointsParent, emptyBoxPoints);
  Collect(originalPointsParent, originalPointers);
}

void Level::OnDestroy() {
  // A level that goes with its scene must not stay behind as the running one.
  if (current_.Get() != this) return;
  // Cleared only while this level is still the current one: if the next level has already taken
  // over, its running flag must stay set.
  current_ = nullptr;
  if (GameManager::instance) GameManager::instance->nowMatch.running = false;
}

// A rogue run or a school creates its player on map level 0 only; on later levels PlayerInit works
// with whatever m_player already holds.
bool Level::CreatesPlayer() const {
  switch (thisMapType) {
    case MapType::RougeZone: return RougeRun::Get().mapLevel == 0;
    case MapType::SchoolZone: return !GameManager::instance || GameManager::instance->schoolMapLevel() == 0;
    default: return true;
  }
}

void Level::InitLevel() {
  if (CreatesPlayer()) {
    PlayerInit();
    if (thisMapType == MapType::RougeZone) {
      InsTeammate();
      InsTeammate();
    }
  }
  if (thisMapType == MapType::DarkZone || thisMapType == MapType::ChickenZone || thisMapType == MapType::RougeZone) {
    if (BattleScreen* screen = BattleScreen::For(thisMapType)) screen->MutekiOff();
    SpawnContainers();
    // enemyInsNum is read after SpawnContainers because Version2 replaces it there with the number
    // of free enemy points.
    for (int i = 0; i < enemyInsNum; ++i) InsEnemy();
  }
}

void Level::SpawnContainers() {
  if (thisVersion == LevelVersion::Version2) {
    enemyInsNum = static_cast<int>(emptyEnemyPoints.size());
    // The count is taken before the loop, since each InsBox that succeeds shortens emptyBoxPoints.
    const size_t points = emptyBoxPoints.size();
    for (size_t i = 0; i < points; ++i) {
      constexpr BoxType kKinds[] = {BoxType::KeyBox, BoxType::HealBox, BoxType::KeyBox2, BoxType::BulletBox,
                                    BoxType::SupportBox};
      InsBox(kKinds[engine::Random::Range(0, 5)]);
    }
    return;
  }
  // Two of each kind, ten in all, in this order. With only seven points, the first three kinds get
  // both, BulletBox gets one, and the last three calls log an error.
  for (BoxType type : {BoxType::KeyBox, BoxType::HealBox, BoxType::KeyBox2, BoxType::BulletBox, BoxType::SupportBox}) {
    InsBox(type);
    InsBox(type);
  }
}

// InitLevel calls this twice on a new rogue run, so the level of such a map has to override it;
// the base only logs.
void Level::InsTeammate() { engine::Log::Error("类型错误"); }

void Level::PlayerInit() {
  if (CreatesPlayer()) {
    m_player = Spawn<Player>(kPlayerPrefab, kPlayerPrefab, &transform(), "player");
    if (!m_player) return;
    m_player->SetHP(m_player->def.HPMax);
  }
  if (!m_player) return;
  if (m_player->wallChecker) m_player->wallChecker->ClearAllMissing();
  // Picks a random start point if the scene has a list; with an empty list a preset
  // originalPointer stays in force.
  TryToResetOriginalPoint();
  if (originalPointer) m_player->transform().SetPosition(originalPointer->position());
  m_player->InitPlayerState();
  m_player->CloseHint();
}

void Level::TryToResetOriginalPoint() {
  if (originalPointers.empty()) return;
  originalPointer = originalPointers[engine::Random::Range(0, static_cast<int>(originalPointers.size()))];
}

void Level::InsEnemy() {
  if (emptyEnemyPoints.empty()) {
    engine::Log::Error("生成点不够");
    return;
  }
  const int i = engine::Random::Range(0, static_cast<int>(emptyEnemyPoints.size()));
  engine::Transform* point = emptyEnemyPoints[i];
  Enemy* enemy = Spawn<Enemy>(enemyPrefab, kEnemyPrefab, enemyInsT, "enemy");
  // A failed spawn returns before the lists change, so the point stays free for a later try.
  if (!enemy) return;
  enemy->InitEnemy(*point, thisMapType);
  insEnemyPoints.push_back(point);
  if (thisMapType == MapType::CultivateZone || thisMapType == MapType::RougeZone) enemysList.push_back(enemy);
  // Erased by index, which is valid because nothing here has changed emptyEnemyPoints since i was
  // drawn.
  emptyEnemyPoints.erase(emptyEnemyPoints.begin() + i);
}

void Level::InsBox(BoxType type) {
  if (type == BoxType::EnemyBox) {
    engine::Log::Error("类型错误");
    return;
  }
  if (emptyBoxPoints.empty()) {
    // A map with fewer container points than it fills: the rest are not made.
    engine::Log::Error("生成点不够");
    return;
  }
  const int i = engine::Random::Range(0, static_cast<int>(emptyBoxPoints.size()));
  engine::Transform* point = emptyBoxPoints[i];
  RewardBox* box = Spawn<RewardBox>(boxPrefab, kBoxPrefab, boxInsT, "container");
  // As with enemies, the point is used up only once the container exists.
  if (!box) return;
  box->InitBox(type, point->position());
  insBoxPoints.push_back(point);
  emptyBoxPoints.erase(emptyBoxPoints.begin() + i);
}

void Level::DeleteEnmeyData(Enemy& dieEnemy) {
  // An enemy whose point is not listed as used is left alone. This also stops a second call for
  // the same enemy once its point has been freed, unless a new enemy has taken that point.
  if (std::find(insEnemyPoints.begin(), insEnemyPoints.end(), dieEnemy.insPointT) == insEnemyPoints.end()) {
    engine::Log::Error("点位不匹配");
    return;
  }
  switch (thisMapType) {
    case MapType::DarkZone:
      FreePoint(dieEnemy.insPointT);
      // Only Version1 refills the map; in Version2 the point is freed but nobody respawns.
      if (thisVersion == LevelVersion::Version1) Invoke("InsEnemy", Balance::kEnemyRespawnDelay);
      DropLoot(dieEnemy);
      break;
    case MapType::ChickenZone:
      FreePoint(dieEnemy.insPointT);
      // The point was freed just above, so the replacement finds at least one free point even on a
      // full map, and it may be the same one.
      if (thisVersion == LevelVersion::Version1) InsEnemy();
      DropLoot(dieEnemy);
      break;
    case MapType::RougeZone:
      // The point stays in the used list here, so later spawns of this level do not pick it.
      std::erase(enemysList, engine::Ref<Enemy>(&dieEnemy));
      DropLoot(dieEnemy);
      break;
    case MapType::CultivateZone:
      // Freed for the rounds to come: a match spawns on the same points again.
      FreePoint(dieEnemy.insPointT);
      std::erase(enemysList, engine::Ref<Enemy>(&dieEnemy));
      engine::Destroy(&dieEnemy.gameObject());
      break;
    case MapType::SchoolZone: engine::Destroy(&dieEnemy.gameObject()); break;
  }
}

void Level::FreePoint(engine::Transform* point) {
  emptyEnemyPoints.push_back(point);
  Erase(insEnemyPoints, point);
}

void Level::DropLoot(Enemy& dieEnemy) {
  if (RewardBox* box = Spawn<RewardBox>(boxPrefab, kBoxPrefab, boxInsT, "container")) {
    // The container is filled from the dead enemy and placed where it fell, so the enemy is
    // destroyed last, and also when no container could be made. Loot takes no container point.
    box->InitBox(dieEnemy);
    box->transform().SetPosition(dieEnemy.transform().position());
  }
  engine::Destroy(&dieEnemy.gameObject());
}

void Level::DeleteTeammateData(Character& tm) {
  std::erase(teammatesList, engine::Ref<Character>(&tm));
  engine::Destroy(&tm.gameObject());
}

void Level::ClearCharacterWallChecker() {
  for (const engine::Ref<Enemy>& e : enemysList)
    if (e && e->wallChecker) e->wallChecker->ClearAllMissing();
  for (const engine::Ref<Character>& tm : teammatesList)
    if (tm && tm->wallChecker) tm->wallChecker->ClearAllMissing();
}

// Finds the nearest of the player and the living teammates, then applies the range. With the
// player at 5 and a teammate at 5, the teammate wins the tie; a checkDis of 5 accepts it, 4 gives
// null. Without a player the answer is null, even if teammates live.
engine::Transform* Level::EnemyHateCheck(engine::Transform& enemyTrans, float checkDis) const {
  if (!m_player) return nullptr;
  const engine::Vector3 at = enemyTrans.position();
  engine::Transform* candidate = &m_player->transform();
  float d = engine::Vector3::Distance(at, candidate->position());
  for (const engine::Ref<Character>& tm : teammatesList) {
    if (!tm) continue;
    const float dt = engine::Vector3::Distance(tm->transform().position(), at);
    if (d >= dt) {
      candidate = &tm->transform();
      d = dt;
    }
  }
  return d <= checkDis ? candidate : nullptr;
}

engine::Transform* Level::TeammateHateCheck(engine::Transform& tmTrans, float disMin) const {
  engine::Transform* candidate = nullptr;
  float d = 0;
  const engine::Vector3 at = tmTrans.position();
  for (const engine::Ref<Enemy>& e : enemysList) {
    if (!e) continue;
    const float de = engine::Vector3::Distance(e->transform().position(), at);
    // The first living enemy is taken whatever its distance, as d means nothing until then; at
    // equal distances the later one in the list wins.
    if (!candidate || d >= de) {
      candidate = &e->transform();
      d = de;
    }
  }
  return candidate && d <= disMin ? candidate : nullptr;
}

// Sets the player's muteki flag before the end is handled. A rogue wave opens the reward panel and
// stops there; other map types hand over to the GameManager.
void Level::LevelClear() {
  if (m_player) m_player->muteki = true;
  if (thisMapType == MapType::RougeZone) {
    if (PanelManager::instance) PanelManager::instance->OpenPanel(PanelType::RougeRewardPanel, false);
    return;
  }
  if (GameManager::instance) GameManager::instance->LevelClear(thisMapType);
}

void Level::TryToSetOnTarget(bool /*on*/) {}

// Reaches only enemies in enemysList, so on maps that do not list their enemies it changes
// nothing.
void Level::ResetEnemyHate() {
  for (const engine::Ref<Enemy>& e : enemysList)
    if (e) e->atkTarget = nullptr;
}
