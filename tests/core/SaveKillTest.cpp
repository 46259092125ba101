// A game killed while it saves keeps the old save or the new one, never the
// backpack of one moment beside the warehouse of another.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/GameManager.h"
#include "game/MainScene.h"
#include "engine/World.h"
#include "items/ItemDicManager.h"
#include "prefs/PlayerPrefs.h"
#include "support/ChildProcess.h"

using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

constexpr int kMarker = 2132;  // the one item that moves between backpack and warehouse

// Saves over and over, moving the marker each time and recording the move's
// number as the coin balance: even = in the backpack, odd = in the warehouse.
[[noreturn]] void SaveForever(const std::string& path, const std::function<void()>& signal) {
  if (!PlayerPrefs::OpenFile(path)) _exit(3);
  engine::World world;
  if (!MainScene::Build().empty()) _exit(5);
  world.RunFrames(1);
  GameManager& gm = *GameManager::instance;
  for (int i = 0; i < 200; ++i) gm.loadout.wareHourseItems.push_back(ItemDicManager::instance->GetSellByIndex(2101));
  auto marker = ItemDicManager::instance->GetSellByIndex(kMarker);
  for (int move = 0;; ++move) {
    std::erase(gm.loadout.backpackItems, marker);
    std::erase(gm.loadout.wareHourseItems, marker);
    (move % 2 == 0 ? gm.loadout.backpackItems : gm.loadout.wareHourseItems).push_back(marker);
    gm.coinNum = move;
    gm.SaveData();
    if (move == 20) signal();
  }
}

int CountMarker(const std::string& key, size_t skip) {
  const auto list = nlohmann::json::parse(PlayerPrefs::GetString(key));
  int n = 0;
  for (size_t i = skip; i < list.size(); ++i) n += list[i]["itemIndex"] == kMarker;
  return n;
}

TEST(SaveKillTest, KilledDuringSavesLeavesOneWholeSave) {
  const fs::path dir = fs::temp_directory_path() / ("pawstrike-savekill-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "prefs.sqlite").string();
  PlayerPrefs::OpenInMemory();  // no store connection may cross the fork
  for (int round = 0; round < 6; ++round) {
    {
      test_support::ChildProcess child([&](const std::function<void()>& signal) { SaveForever(path, signal); });
      ASSERT_TRUE(child.WaitForSignal());
      std::this_thread::sleep_for(std::chrono::milliseconds(3 * round + 1));
      ASSERT_TRUE(child.KillNow());
    }
    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    const int move = PlayerPrefs::GetInt("coinNum");
    const int inBackpack = CountMarker("BPData", 5);
    const int inWarehouse = CountMarker("WHData", 0);
    EXPECT_EQ(inBackpack + inWarehouse, 1) << "round " << round << ": the item was duplicated or lost";
    EXPECT_EQ(inBackpack, move % 2 == 0 ? 1 : 0) << "round " << round << ": lists from different saves";
    EXPECT_GE(move, 20);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::OpenInMemory();
  }
  fs::remove_all(dir);
}

}  // namespace
