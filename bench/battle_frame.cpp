// One battle frame of game logic on an extraction map (Frontier, loaded from
// its Tiled file): the player holding the trigger of an SMG, enemies around it
// chasing, aiming, firing and reloading, and bullets topped up to a count in
// flight. Everything of a frame runs: contacts, every fighter and bullet,
// animations, flashes, the draw list. Enemies are made too tough to die and
// the player is invincible, so every frame is a steady fight. Counts the heap
// allocations such a frame makes once the pools are warm.
//   BM_BattleFrame/30/300     the budget case: 30 enemies, 300 bullets
//   BM_BattleFrame/300/3000   the stress case
//   BM_RogueFrame/8/30/300    a rogue wave (RougeMap1) with 8 teammates following
//   BM_RogueFrame/30/300/3000 and its stress case: 30 teammates
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "audio/AudioBackend.h"
#include "combat/Bullet.h"
#include "combat/CombatEvents.h"
#include "combat/Dark_Level.h"
#include "combat/Enemy.h"
#include "combat/ObjectPool.h"
#include "combat/Player.h"
#include "combat/Teammate.h"
#include "combat/level_map/LevelMapLoader.h"
#include "core/GameManager.h"
#include "game/MainScene.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "items/GunItemData.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"
#include "support/CountingAllocator.h"
#include "support/FightSetup.h"
#include "support/SilentAudio.h"
#include "ui/Joystick.h"

namespace {

using namespace engine;

class Battle {
 public:
  // With teammates, a rogue wave: its first map makes the dog and two of them, the rest are summoned.
  Battle(int enemies, int bullets, int teammates = 0)
      : bulletsInFlight_(bullets), spread_(kSpread * std::sqrt(static_cast<float>(bullets) / kBudgetBullets)) {
    AudioBackend::SetCurrent(&audio_);
    Log::SetEcho(false);
    Random::InitState(7);
    PlayerPrefs::OpenInMemory();
    if (!MainScene::Build().empty()) std::abort();
    world_.RunFrames(1);
    PanelManager::instance->nowOpenPanel = PanelType::ControllerPanel;
    auto op = SceneManager::LoadSceneAsync(teammates > 0 ? "RougeMap1" : "Frontier");
    while (!op->isDone()) world_.RunFrames(1);
    world_.RunFrames(1);
    level_ = dynamic_cast<Dark_Level*>(Level::Current());
    if (!level_) std::abort();
    PlaceEnemies(enemies);
    level_->InitLevel();
    while (static_cast<int>(level_->teammatesList.size()) < teammates) level_->InsTeammate();
    world_.RunFrames(1);  // the start of a fight ends any invincibility, a frame later
    Arm();
  }
  ~Battle() { AudioBackend::SetCurrent(nullptr); }

  void Frame() {
    TopUpBullets();
    world_.Frame(Time::kFixedFrame);
  }
  // A paused game (a hint, the death offer) times frames in which nothing moves.
  static bool Paused() { return Time::timeScale() != 1; }
  int Enemies() const { return static_cast<int>(level_->enemyInsT->childCount()); }
  int Teammates() const { return static_cast<int>(level_->teammatesList.size()); }
  int BulletsInFlight() const { return bench::InFlight(shots_); }

 private:
  // Enemy points on rings around the start, so that every enemy of the budget
  // case is in the fight; larger counts spread wider at the same density.
  void PlaceEnemies(int enemies) {
    const float scale = std::sqrt(static_cast<float>(enemies) / kBudgetEnemies);
    bench::PlaceEnemyRings(*level_, enemies, 6, scale);
  }

  void Arm() {
    Player& p = *level_->m_player;
    p.muteki = true;
    GameManager::instance->loadout.nowUseMainWeapon = ItemDicManager::instance->GetGunByIndex(602);
    p.ChangeGun(NowUseWeaponType::主武器);
    p.mainWeaponBulletNum = 1 << 30;
    GameObject* sticks = GameObject::Create("Sticks");
    auto* move = sticks->AddComponent<ui::Joystick>();
    auto* aim = GameObject::Create("Aim", sticks)->AddComponent<ui::Joystick>();
    move->SetExternalInput({0.3f, 0.2f});
    aim->SetExternalInput({1, 0.4f});
    p.moveJoy = move;
    p.trigger.shotStick = aim;
    p.trigger.EventTriggerDown();
    for (size_t i = 0; i < level_->enemyInsT->childCount(); ++i) {
      Enemy* e = level_->enemyInsT->GetChild(i)->gameObject().GetComponent<Enemy>();
      e->HPmax = 1 << 30;
      e->SetHP(e->HPmax);
    }
    for (const Ref<Character>& c : level_->teammatesList)
      if (auto* tm = c ? c->gameObject().GetComponent<Teammate>() : nullptr) tm->SetHP(1 << 30);
    // Long-range rounds so that shots stay in the air until they hit something.
    round_ = *ItemDicManager::instance->GetGunByIndex(101);
    round_.shotDis = 400;
    muzzle_ = &GameObject::Create("BenchMuzzle")->transform();
    shots_.resize(static_cast<size_t>(bulletsInFlight_));
  }

  // Shots from all over the fight, in every direction, until the count is in
  // flight: half of them the enemies', half ours.
  void TopUpBullets() {
    const Vector3 centre = level_->m_player->transform().position();
    bool ours = false;
    for (Ref<Bullet>& slot : shots_) {
      if (slot && slot->gameObject().activeSelf()) continue;
      muzzle_->SetPosition(centre + Vector3{Random::Range(-spread_, spread_), Random::Range(-spread_, spread_), 0});
      auto* b = static_cast<Bullet*>(ObjectPool::instance->SpawnFromPool(PoolObjType::子弹, *muzzle_, false));
      const float angle = Random::Range(0.0f, 360.0f);
      const Vector2 dir = Rotate({1, 0}, angle);
      ours = !ours;
      b->InitBullet(round_, ours ? CharacterType::Player : CharacterType::Enemy, {0, 0, angle}, {dir.x, dir.y, 0},
                    nullptr, false);
      slot = b;
    }
  }
  // The budget case's shots fly within this distance of the player, on both
  // axes; larger counts spread wider at the same density.
  static constexpr float kSpread = 15;
  static constexpr float kBudgetEnemies = 30;
  static constexpr float kBudgetBullets = 300;

  bench::SilentAudio audio_;
  World world_;
  Dark_Level* level_ = nullptr;
  int bulletsInFlight_;
  float spread_;
  GunItemData round_;
  Transform* muzzle_ = nullptr;
  std::vector<Ref<Bullet>> shots_;
};

void RunBattle(benchmark::State& state, Battle& battle) {
  // Warm: two minutes of fighting, so that the pools and the contacts' buffers
  // have reached the sizes this fight needs.
  for (int i = 0; i < 7200; ++i) battle.Frame();
  if (Battle::Paused()) {
    state.SkipWithError("the game paused itself during the warm-up");
    return;
  }
  constexpr int kCounted = 1200;
  bench::AllocationCounter::Reset();
  size_t events = 0;  // hits and kills shown, so the figure covers the fight's feedback too
  for (int i = 0; i < kCounted; ++i) {
    battle.Frame();
    events += CombatEvents::Current()->LastFrame().size();
  }
  const double allocsPerFrame = static_cast<double>(bench::AllocationCounter::Count()) / kCounted;
  for (auto _ : state) battle.Frame();
  if (Battle::Paused()) state.SkipWithError("the game paused itself while timed");
  state.counters["enemies"] = battle.Enemies();
  state.counters["teammates"] = battle.Teammates();
  state.counters["bullets_in_flight"] = battle.BulletsInFlight();
  state.counters["allocs_per_frame"] = allocsPerFrame;
  state.counters["combat_events_per_frame"] = static_cast<double>(events) / kCounted;
}
void BM_BattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  RunBattle(state, battle);
}
BENCHMARK(BM_BattleFrame)->Args({30, 300})->Args({300, 3000})->Unit(benchmark::kMicrosecond);

void BM_RogueFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), static_cast<int>(state.range(0)));
  RunBattle(state, battle);
}
BENCHMARK(BM_RogueFrame)->Args({8, 30, 300})->Args({30, 300, 3000})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
