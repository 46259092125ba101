// What a save point costs: every key of the game's save written in one transaction to
// the SQLite file, with the four structured values as ~20 KB JSON texts each.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "prefs/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

constexpr const char* kIntKeys[] = {"coinNum",     "sliverCoinNum",   "HGBulletNum",      "ARBulletNum",
                                    "SMGBulletNum", "SGBulletNum",     "RFBulletNum",      "historyMaxSocre",
                                    "voiceSwtich",  "soundSwtich",     "rewardProg",       "DarkZoneTeach",
                                    "RougeZoneTeach", "ChickenZoneTeach"};
constexpr const char* kJsonKeys[] = {"BPData", "WHData", "playerSkinData", "gunSkinData"};

// An item list in the shape the game writes, about 20 KB.
std::string ItemListJson(int seed) {
  std::string json = "[";
  for (int i = 0; json.size() < 20000; ++i) {
    if (i > 0) json += ",";
    json += "{\"itemType\":" + std::to_string(i % 12) + ",\"itemIndex\":" + std::to_string(100 + i) +
            ",\"durability\":" + std::to_string((seed + i) % 100) + ",\"name\":\"突击步枪\"}";
  }
  return json + "]";
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pawstrike-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
  }
  ~BenchFolder() {
    PlayerPrefs::Close();
    std::filesystem::remove_all(folder_);
  }
  std::string Store() const { return (folder_ / "prefs.db").string(); }

 private:
  std::filesystem::path folder_;
};

void WriteSave(int round, const std::string (&json)[2]) {
  PlayerPrefs::Transaction save;
  for (const char* key : kIntKeys) PlayerPrefs::SetInt(key, round);
  for (const char* key : kJsonKeys) PlayerPrefs::SetString(key, json[round % 2]);
  PlayerPrefs::SetString("CallMechBtn", "2023 - 04 - 01 10:00:00");
  PlayerPrefs::SetString("lang", "zh");
  save.Commit();
}

// `pauseUs` between saves gives the checkpointer's thread the time it has in a game, where
// saves are seconds apart; without it the saves form a burst that outruns that thread.
void SaveRepeatedly(benchmark::State& state, int pauseUs) {
  BenchFolder folder;
  if (!PlayerPrefs::OpenFile(folder.Store())) state.SkipWithError("cannot open the store");
  const std::string json[2] = {ItemListJson(1), ItemListJson(2)};  // alternate, so every save changes them
  int round = 0;
  double slowestMs = 0;  // the mean hides a save that has to checkpoint by itself
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    WriteSave(++round, json);
    slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (pauseUs > 0) {
      state.PauseTiming();
      std::this_thread::sleep_for(std::chrono::microseconds(pauseUs));
      state.ResumeTiming();
    }
  }
  state.counters["keys"] = std::size(kIntKeys) + std::size(kJsonKeys) + 2;
  state.counters["slowest_ms"] = slowestMs;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(4 * json[0].size()));
}

void BM_SaveDataTransaction(benchmark::State& state) { SaveRepeatedly(state, 10000); }
BENCHMARK(BM_SaveDataTransaction)->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_SaveDataBurst(benchmark::State& state) { SaveRepeatedly(state, 0); }
BENCHMARK(BM_SaveDataBurst)->Unit(benchmark::kMillisecond);

// A switch toggled in the settings is written at once, in its own transaction.
void BM_SetIntAlone(benchmark::State& state) {
  BenchFolder folder;
  if (!PlayerPrefs::OpenFile(folder.Store())) state.SkipWithError("cannot open the store");
  int value = 0;
  for (auto _ : state) PlayerPrefs::SetInt("soundSwtich", ++value & 1);
}
BENCHMARK(BM_SetIntAlone)->Unit(benchmark::kMicrosecond);

void BM_GetIntOfAnExistingKey(benchmark::State& state) {
  BenchFolder folder;
  if (!PlayerPrefs::OpenFile(folder.Store())) state.SkipWithError("cannot open the store");
  PlayerPrefs::SetInt("coinNum", 5);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("coinNum"));
}
BENCHMARK(BM_GetIntOfAnExistingKey);

// Start-up: open a store that holds a full save and load it into memory.
void BM_OpenFileWithASave(benchmark::State& state) {
  BenchFolder folder;
  if (!PlayerPrefs::OpenFile(folder.Store())) state.SkipWithError("cannot open the store");
  const std::string json[2] = {ItemListJson(1), ItemListJson(2)};
  WriteSave(1, json);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::OpenFile(folder.Store()));
}
BENCHMARK(BM_OpenFileWithASave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
