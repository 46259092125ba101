// One engine frame with 10,000 active components (100 objects of 100 each, the
// objects nested in tens) and the heap allocations such a steady frame makes.
#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;

// Moves its object a little every frame, as a typical behaviour would.
class Drifter : public Component {
 public:
  void Update() override {
    phase += Time::deltaTime();
    if (phase > 1) phase = 0;
    ticks++;
  }
  float phase = 0;
  long ticks = 0;
};

void BuildScene() {
  for (int group = 0; group < 10; ++group) {
    GameObject* root = GameObject::Create("group");
    for (int i = 0; i < 10; ++i) {
      GameObject* g = GameObject::Create("node", root);
      for (int c = 0; c < 100; ++c) g->AddComponent<Drifter>();
    }
  }
}

void BM_FrameWith10000Components(benchmark::State& state) {
  World world;
  BuildScene();
  world.RunFrames(120);  // warm: every Start has run, every buffer has grown
  // Counted outside the timing loop so that the harness's own allocations do not count.
  constexpr int kCounted = 1000;
  bench::AllocationCounter::Reset();
  world.RunFrames(kCounted);
  const double allocsPerFrame = static_cast<double>(bench::AllocationCounter::Count()) / kCounted;
  for (auto _ : state) world.Frame(Time::kFixedFrame);
  state.counters["components"] = static_cast<double>(world.componentCount());
  state.counters["allocs_per_frame"] = allocsPerFrame;
}
BENCHMARK(BM_FrameWith10000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
