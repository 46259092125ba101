// One frame of game logic in a flying-sword match (CultivateMuti, loaded from
// its Tiled file): the dog holding 手枪飞剑 on the real flying-sword screen,
// monsters around it chasing and clawing, and skill swords topped up to a count
// in flight. Everything of a frame runs: the screen's skill steps, contacts,
// every monster and sword, the draw list. Monsters are too tough to die and the
// dog is invincible, so every frame is a steady fight. Counts the heap
// allocations such a frame makes once the pools are warm.
//   BM_SwordFrame/60/200   the budget case: 60 monsters, 200 swords
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "battle_ui/CultivateCtrlPanel.h"
#include "combat/Bullet.h"
#include "combat/Cultivate_Level.h"
#include "combat/ObjectPool.h"
#include "combat/Player.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/MainScene.h"
#include "items/GunItemData.h"
#include "prefs/PlayerPrefs.h"
#include "support/CountingAllocator.h"
#include "support/FightSetup.h"
#include "support/SilentAudio.h"
#include "ui/Joystick.h"

namespace {

using namespace engine;

class SwordFight {
 public:
  SwordFight(int monsters, int swords) : swordsInFlight_(swords) {
    AudioBackend::SetCurrent(&audio_);
    Log::SetEcho(false);
    Random::InitState(7);
    PlayerPrefs::OpenInMemory();
    if (!MainScene::Build().empty()) std::abort();
    world_.RunFrames(1);
    auto op = SceneManager::LoadSceneAsync("CultivateMuti");
    while (!op->isDone()) world_.RunFrames(1);
    world_.RunFrames(1);
    level_ = dynamic_cast<Cultivate_Level*>(Level::Current());
    if (!level_) std::abort();
    PlaceMonsters(monsters);
    level_->monster.EnemyHP = 1 << 30;
    level_->InitLevel();
    PanelManager::instance->OpenPanel(PanelType::CultivateCtrlPanel, false);
    world_.RunFrames(1);
    Arm();
  }
  ~SwordFight() { AudioBackend::SetCurrent(nullptr); }

  void Frame() {
    TopUpSwords();
    world_.Frame(Time::kFixedFrame);
  }
  static bool Paused() { return Time::timeScale() != 1; }
  int Monsters() const { return static_cast<int>(level_->enemysList.size()); }
  int SwordsInFlight() const { return bench::InFlight(shots_); }

 private:
  // Monster points on rings around the start, all of them in the fight.
  void PlaceMonsters(int monsters) {
    bench::PlaceEnemyRings(*level_, monsters, 8, 1);
    level_->roundNum = 1;
  }

  void Arm() {
    Player& p = *level_->m_player;
    p.MutekiModeSwtich(true);
    auto* screen = PanelManager::instance->Panel<CultivateCtrlPanel>();
    screen->moveJoy->SetExternalInput({0.3f, 0.2f});
    screen->HG_ShotJoy->SetExternalInput({1, 0.4f});
    sword_ = screen->SwordRecord(CultivateSkill::机枪飞剑);
    muzzle_ = &GameObject::Create("BenchMuzzle")->transform();
    shots_.resize(static_cast<size_t>(swordsInFlight_));
  }

  // Swords from around the dog in every direction until the count is in flight.
  void TopUpSwords() {
    const Vector3 centre = level_->m_player->transform().position();
    for (Ref<Bullet>& slot : shots_) {
      if (slot && slot->gameObject().activeSelf()) continue;
      muzzle_->SetPosition(centre + Vector3{Random::Range(-kSpread, kSpread), Random::Range(-kSpread, kSpread), 0});
      auto* b = static_cast<Bullet*>(ObjectPool::instance->SpawnFromPool(PoolObjType::技能飞剑, *muzzle_, false));
      const float angle = Random::Range(0.0f, 360.0f);
      const Vector2 dir = Rotate({1, 0}, angle);
      b->InitBullet(*sword_, CharacterType::Player, {0, 0, angle}, {dir.x, dir.y, 0}, nullptr, false);
      slot = b;
    }
  }
  static constexpr float kSpread = 10;  // units each way from the dog that the swords start within

  bench::SilentAudio audio_;
  World world_;
  Cultivate_Level* level_ = nullptr;
  int swordsInFlight_;
  std::shared_ptr<GunItemData> sword_;
  Transform* muzzle_ = nullptr;
  std::vector<Ref<Bullet>> shots_;
};

void BM_SwordFrame(benchmark::State& state) {
  SwordFight fight(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // Warm: a minute of fighting, so that the pools and buffers have their sizes.
  for (int i = 0; i < 3600; ++i) fight.Frame();
  if (SwordFight::Paused()) {
    state.SkipWithError("the game paused itself during the warm-up");
    return;
  }
  constexpr int kCounted = 1200;
  bench::AllocationCounter::Reset();
  for (int i = 0; i < kCounted; ++i) fight.Frame();
  const double allocsPerFrame = static_cast<double>(bench::AllocationCounter::Count()) / kCounted;
  for (auto _ : state) fight.Frame();
  if (SwordFight::Paused()) state.SkipWithError("the game paused itself while timed");
  state.counters["monsters"] = fight.Monsters();
  state.counters["swords_in_flight"] = fight.SwordsInFlight();
  state.counters["allocs_per_frame"] = allocsPerFrame;
}
BENCHMARK(BM_SwordFrame)->Args({60, 200})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
