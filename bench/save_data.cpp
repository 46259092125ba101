// GameManager.SaveData with 200 items in the warehouse and a full backpack,
// written to a real SQLite file: the cost of one save point.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "core/GameManager.h"
#include "game/MainScene.h"
#include "engine/World.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"
#include "support/CountingAllocator.h"

namespace {

namespace fs = std::filesystem;

void BM_SaveDataWith200WarehouseItems(benchmark::State& state) {
  // The process id keeps two runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("pawstrike-bench-save-" + std::to_string(getpid()));
  fs::create_directories(dir);
  engine::PlayerPrefs::OpenFile((dir / "prefs.sqlite").string());
  {
    // The world lives in this inner block so that it is destroyed while the store is still open;
    // closing and deleting come after.
    engine::World world;
    if (!MainScene::Build().empty()) {
      state.SkipWithError("the main scene did not start");
      return;
    }
    world.RunFrames(1);
    GameManager& gm = *GameManager::instance;
    const ItemDicManager& dic = *ItemDicManager::instance;
    for (int i = 0; i < 200; ++i) {
      // Half the items are sell items, a quarter guns and a quarter armour. The index follows i
      // itself, so i = 0, 4, 8, 12, 16 picks guns 101, 105, 109, 113, 103.
      if (i % 4 == 0) gm.loadout.wareHourseItems.push_back(dic.GetGunByIndex(101 + i % 14));
      else if (i % 4 == 1) gm.loadout.wareHourseItems.push_back(dic.GetArmorByIndex(1201 + i % 9));
      else gm.loadout.wareHourseItems.push_back(dic.GetSellByIndex(2101 + i % 32));
    }
    // Twelve items, indices 1401 to 1406 twice over.
    for (int i = 0; i < 12; ++i) gm.loadout.backpackItems.push_back(dic.GetHealByIndex(1401 + i % 6));
    for (auto _ : state) gm.SaveData();
  }
  // The database is closed before its folder is deleted.
  engine::PlayerPrefs::Close();
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveDataWith200WarehouseItems)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
