// What the item catalogue costs at start-up: the catalogue object reads the catalogue
// file and both loot filters, parses them and builds its tables (budget: 5 ms).
#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "items/ItemDicManager.h"

namespace {

void BM_CatalogueStartUp(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) {
    auto* catalogue = engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
    if (!catalogue->LoadError().empty()) {
      state.SkipWithError(catalogue->LoadError().c_str());
      break;
    }
    benchmark::DoNotOptimize(catalogue->itemTypeDic.size());
    state.PauseTiming();
    engine::DestroyImmediate(&catalogue->gameObject());
    state.ResumeTiming();
  }
  state.SetLabel("items: file + two filters");
}
BENCHMARK(BM_CatalogueStartUp)->Unit(benchmark::kMillisecond);

// The new-game kit reads the catalogue file again for the gun-skin records.
void BM_GetAllGunDataFromFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ItemDicManager::GetAllGunData().size());
}
BENCHMARK(BM_GetAllGunDataFromFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
