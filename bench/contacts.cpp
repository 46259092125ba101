// The contacts step of a busy battle: 300 moving trigger circles (100 fighters,
// 200 bullets) among 200 wall boxes laid edge to edge in wall runs. Times
// Physics2D::Tick alone (pose reads, broad and narrow phase, calls) and counts
// the heap allocations it makes once warm. The first argument says whether the
// walls are static colliders (1) or ordinary moving-capable ones (0); the
// second multiplies the movers, on an arena grown to keep their density, so
// the cost per mover shows whether the step scales with the crowd.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/Physics2D.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;

constexpr float kBaseArena = 60;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWallRuns = 10;
constexpr int kBoxesPerRun = 20;
constexpr int kFighters = 100;
constexpr int kBullets = 200;
constexpr int kWarmSteps = 1200;

// What a fighter's wall check does with the calls: keep the colliders touching it.
class TouchKeeper : public Component {
 public:
  TouchKeeper() { touched.reserve(16); }
  void OnTriggerStay2D(Collider& other) override {
    for (const auto& r : touched)
      if (r == &other) return;
    touched.emplace_back(&other);
  }
  void OnTriggerExit2D(Collider& other) override { std::erase(touched, Ref<Collider>(&other)); }
  std::vector<Ref<Collider>> touched;
};

struct Mover {
  Transform* transform;
  Vector2 velocity;
};

void BuildWalls(bool isStatic, std::mt19937& rng) {
  std::uniform_real_distribution<float> at(5, kBaseArena - 25);
  for (int run = 0; run < kWallRuns; ++run) {
    const Vector2 start{at(rng), at(rng)};
    const Vector2 step = run % 2 == 0 ? Vector2{1, 0} : Vector2{0, 1};
    for (int i = 0; i < kBoxesPerRun; ++i) {
      GameObject* wall = GameObject::Create("Wall");
      wall->tag = "Wall";
      wall->transform().SetPosition(start + step * static_cast<float>(i));
      auto* box = wall->AddComponent<BoxCollider2D>();
      box->isStatic = isStatic;
    }
  }
}

std::vector<Mover> BuildMovers(int scale, float arena, std::mt19937& rng) {
  std::uniform_real_distribution<float> at(0, arena), turn(0, 360);
  std::vector<Mover> movers;
  for (int i = 0; i < (kFighters + kBullets) * scale; ++i) {
    const bool fighter = i < kFighters * scale;
    GameObject* g = GameObject::Create(fighter ? "Fighter" : "Bullet");
    g->transform().SetPosition({at(rng), at(rng)});
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->radius = fighter ? 0.5f : 0.15f;
    circle->isTrigger = true;
    g->AddComponent<TouchKeeper>();
    movers.push_back({&g->transform(), Rotate({fighter ? 4.0f : 20.0f, 0}, turn(rng))});
  }
  return movers;
}

// Straight lines that bounce off the arena's edges.
void Move(std::vector<Mover>& movers, float arena) {
  for (Mover& m : movers) {
    Vector2 p = m.transform->localPosition().xy() + m.velocity * kDt;
    if (p.x < 0 || p.x > arena) m.velocity.x = -m.velocity.x;
    if (p.y < 0 || p.y > arena) m.velocity.y = -m.velocity.y;
    m.transform->SetLocalPosition(p);
  }
}

void BM_ContactsStep(benchmark::State& state) {
  World world;
  std::mt19937 rng(20240611);
  BuildWalls(state.range(0) != 0, rng);
  const int scale = static_cast<int>(state.range(1));
  const float arena = kBaseArena * std::sqrt(static_cast<float>(scale));
  std::vector<Mover> movers = BuildMovers(scale, arena, rng);
  Physics2D& physics = Physics2D::Instance();
  for (int i = 0; i < kWarmSteps; ++i) {
    Move(movers, arena);
    physics.Tick(kDt, kDt);
  }

  std::size_t allocations = 0, pairs = 0;
  for (auto _ : state) {
    Move(movers, arena);
    const std::size_t before = bench::AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    physics.Tick(kDt, kDt);
    const auto end = std::chrono::steady_clock::now();
    allocations += bench::AllocationCounter::Count() - before;
    pairs += physics.touchingCount();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  const auto steps = static_cast<double>(state.iterations());
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / steps;
  state.counters["touching_pairs"] = static_cast<double>(pairs) / steps;
  state.counters["counts_malloc"] = bench::AllocationCounter::CountsMalloc() ? 1 : 0;
  state.counters["us_per_100_movers"] =
      benchmark::Counter(static_cast<double>(movers.size()) / 100, benchmark::Counter::kIsIterationInvariantRate |
                                                                       benchmark::Counter::kInvert);
}

BENCHMARK(BM_ContactsStep)
    ->ArgNames({"static_walls", "movers_x"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 10})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
