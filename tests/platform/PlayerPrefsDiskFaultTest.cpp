// A save on a disk that is full or failing: it is refused and said so, the file keeps
// the save before it whole, and the values wait in memory for a save that can land.
// The fault is played below SQLite (PrefsDisk), where the write of the log meets it.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include <sqlite3.h>

#include "PlayerPrefsTest.h"
#include "prefs/PreferenceStore.h"
#include "prefs/PrefsCache.h"
#include "prefs/PrefsDisk.h"

namespace {

using engine::Log;
using engine::PlayerPrefs;
using engine::PrefsDisk;
using WriteFault = PlayerPrefs::WriteFault;

std::string Filled(char c, size_t n) { return std::string(n, c); }

// One save point: every key carries the save's letter, so a mixed file shows.
bool Commits(char letter, size_t size) {
  PlayerPrefs::Transaction save;
  PlayerPrefs::SetInt("coinNum", letter);
  PlayerPrefs::SetString("BPData", Filled(letter, size));
  PlayerPrefs::SetString("WHData", Filled(letter, size / 2));
  return save.Commit();
}

struct DiskFault {
  const char* name;
  std::function<void()> strike;
  WriteFault reported;
  size_t saveSize;  // of the refused save's BPData
};

void PrintTo(const DiskFault& fault, std::ostream* out) { *out << fault.name; }

class PlayerPrefsDiskTest : public prefs_test::PrefsFolderTest {
 protected:
  static constexpr size_t kSize = 3000;

  void TearDown() override {
    PrefsDisk::Restore();
    PrefsFolderTest::TearDown();
  }

  // What a second connection finds in the file, whatever the open store holds in memory.
  std::string FileSave() const {
    engine::PrefsCache found;
    const auto reader = engine::PreferenceStore::Open(StorePath(), found);
    if (!reader) return "unreadable";
    const auto* coins = found.Find("coinNum");
    const auto* bp = found.Find("BPData");
    const auto* wh = found.Find("WHData");
    if (!coins || !bp || !wh) return "incomplete";
    const char letter = static_cast<char>(std::get<int>(*coins));
    const size_t size = std::get<std::string>(*bp).size();
    if (std::get<std::string>(*bp) != Filled(letter, size) || std::get<std::string>(*wh) != Filled(letter, size / 2))
      return "mixed";
    return std::string(1, letter);
  }
};

class PlayerPrefsDiskFaultTest : public PlayerPrefsDiskTest, public ::testing::WithParamInterface<DiskFault> {};

TEST_P(PlayerPrefsDiskFaultTest, ARefusedSaveIsToldAndTheSaveBeforeItStaysWhole) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  ASSERT_TRUE(Commits('A', kSize));
  ASSERT_EQ(PlayerPrefs::Unsaved(), WriteFault::None);
  const int streaks = PlayerPrefs::FailingStreaks();

  GetParam().strike();
  EXPECT_FALSE(Commits('B', GetParam().saveSize));
  EXPECT_EQ(PlayerPrefs::Unsaved(), GetParam().reported);
  EXPECT_EQ(PlayerPrefs::FailingStreaks(), streaks + 1);
  EXPECT_TRUE(Log::Contains("the save did not reach the file"));
  EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 'B');  // memory keeps the truth
  EXPECT_EQ(FileSave(), "A");

  // Still failing: the same streak, told once.
  EXPECT_FALSE(Commits('C', GetParam().saveSize));
  EXPECT_EQ(PlayerPrefs::FailingStreaks(), streaks + 1);
  EXPECT_EQ(FileSave(), "A");

  PrefsDisk::Restore();
  EXPECT_TRUE(Commits('D', kSize));
  EXPECT_EQ(PlayerPrefs::Unsaved(), WriteFault::None);
  EXPECT_EQ(FileSave(), "D");
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetString("BPData"), Filled('D', kSize));

  GetParam().strike();
  EXPECT_FALSE(Commits('E', GetParam().saveSize));
  EXPECT_EQ(PlayerPrefs::FailingStreaks(), streaks + 2) << "a new streak after a save that landed";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PlayerPrefsDiskFaultTest,
    ::testing::Values(DiskFault{"DiskFullWithoutRoom", [] { PrefsDisk::Fill(0); }, WriteFault::DiskFull, 3000},
                      // Part of the save's log frames land before the room runs out.
                      DiskFault{"DiskFullHalfWay", [] { PrefsDisk::Fill(40000); }, WriteFault::DiskFull, 100000},
                      // Larger than SQLite's page cache: the save spills into the log while it is
                      // written, and the fault strikes a write of a key, not the commit.
                      DiskFault{"DiskFullWhileSpilling", [] { PrefsDisk::Fill(1000000); }, WriteFault::DiskFull,
                                8000000},
                      DiskFault{"FailingDisk", [] { PrefsDisk::Break(); }, WriteFault::Other, 3000}),
    [](const ::testing::TestParamInfo<DiskFault>& info) { return info.param.name; });

// Keys written outside a save, or by a save that never came again, would otherwise stay
// in memory only: the next save that lands carries them.
TEST_F(PlayerPrefsDiskTest, ValuesThatMissedTheFileLandWithTheNextSave) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  ASSERT_TRUE(Commits('A', kSize));
  PlayerPrefs::SetInt("voiceSwtich", 1);
  PlayerPrefs::SetString("CallMechBtn", "before");

  PrefsDisk::Fill(0);
  PlayerPrefs::SetInt("voiceSwtich", 0);
  PlayerPrefs::DeleteKey("CallMechBtn");
  {
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetString("BPData.unreadable.1", "kept aside");
    EXPECT_FALSE(save.Commit());
  }
  EXPECT_EQ(PlayerPrefs::Unsaved(), WriteFault::DiskFull);

  PrefsDisk::Restore();
  PlayerPrefs::SetInt("historyMaxSocre", 300);  // lands alone; the others still wait
  EXPECT_EQ(PlayerPrefs::Unsaved(), WriteFault::DiskFull);
  EXPECT_TRUE(Commits('B', kSize));
  EXPECT_EQ(PlayerPrefs::Unsaved(), WriteFault::None);

  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetInt("voiceSwtich", 1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("CallMechBtn"));
  EXPECT_EQ(PlayerPrefs::GetString("BPData.unreadable.1"), "kept aside");
  EXPECT_EQ(PlayerPrefs::GetInt("historyMaxSocre"), 300);
  EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 'B');
}

// SQLite keeps the transaction open after some refused writes (here: another process
// holds the file for longer than the store waits). The keys written after it would
// then land without the refused one: the whole save is rolled back instead.
TEST_F(PlayerPrefsDiskTest, AWriteRefusedMidSaveDoomsTheWholeSave) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  ASSERT_TRUE(Commits('A', kSize));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetInt("coinNum", 'B');  // waits out the busy timeout and fails
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    PlayerPrefs::SetString("BPData", Filled('B', kSize));
    PlayerPrefs::SetString("WHData", Filled('B', kSize / 2));
    EXPECT_FALSE(save.Commit());
  }
  sqlite3_close(other);
  EXPECT_EQ(PlayerPrefs::Unsaved(), WriteFault::Other);
  EXPECT_TRUE(Log::Contains("database is locked"));
  EXPECT_EQ(FileSave(), "A");
  EXPECT_TRUE(Commits('C', kSize));
  EXPECT_EQ(FileSave(), "C");
}

}  // namespace
