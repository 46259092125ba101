// A save must be whole or absent even when the process dies in the middle of it. A forked
// child writes through the real store and tells the parent, through a pipe, when it is
// where the kill should land; the parent kills it with SIGKILL and reads the file back.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "PlayerPrefsTest.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

using test_support::ChildProcess;
using test_support::StallUntilKilled;

// The child never returns into the test runner.
void OpenOrExit(const std::string& path) {
  if (!PlayerPrefs::OpenFile(path)) _exit(3);
}

std::string Blob(int n) { return std::string(20000, static_cast<char>('a' + n % 26)) + std::to_string(n); }

class PlayerPrefsKillTest : public prefs_test::PrefsFolderTest {
 protected:
  static constexpr int kKeys = 400;  // 8 MB of strings: far more than SQLite's page cache

  void SetUp() override {
    PrefsFolderTest::SetUp();
    ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
    PlayerPrefs::SetInt("coinNum", 10);
    PlayerPrefs::SetString("BPData", "committed before");
    PlayerPrefs::Close();  // an SQLite connection must not cross a fork
  }

  void ExpectEarlierValuesIntact() {
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("BPData"), "committed before");
  }

  int NewKeysPresent() {
    int present = 0;
    for (int i = 0; i < kKeys; ++i) present += PlayerPrefs::GetString("key" + std::to_string(i)) == Blob(i);
    return present;
  }
};

TEST_F(PlayerPrefsKillTest, KilledInsideATransactionLeavesNoneOfItsKeys) {
  const std::string path = StorePath();
  ChildProcess child([&](const std::function<void()>& signal) {
    OpenOrExit(path);
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetInt("coinNum", 11);
    PlayerPrefs::SetString("BPData", "half written");
    for (int i = 0; i < kKeys; ++i) {
      if (i == kKeys / 2) signal();
      PlayerPrefs::SetString("key" + std::to_string(i), Blob(i));
    }
    StallUntilKilled();  // still inside the save: leaving the scope would roll it back
  });
  ASSERT_TRUE(child.WaitForSignal());
  ASSERT_TRUE(child.KillNow());
  // Half the save had already spilled into the log: recovery, not luck, must discard it.
  EXPECT_GT(fs::file_size(path + "-wal"), 1000000u);

  ASSERT_TRUE(PlayerPrefs::OpenFile(path));
  EXPECT_EQ(NewKeysPresent(), 0);
  ExpectEarlierValuesIntact();
}

TEST_F(PlayerPrefsKillTest, KilledAfterCommitKeepsAllItsKeys) {
  const std::string path = StorePath();
  ChildProcess child([&](const std::function<void()>& signal) {
    OpenOrExit(path);
    {
      PlayerPrefs::Transaction save;
      PlayerPrefs::SetInt("coinNum", 11);
      for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetString("key" + std::to_string(i), Blob(i));
      save.Commit();
    }
    PlayerPrefs::SetInt("voiceSwtich", 0);  // outside a save: written at once
    signal();
  });
  ASSERT_TRUE(child.WaitForSignal());
  ASSERT_TRUE(child.KillNow());

  ASSERT_TRUE(PlayerPrefs::OpenFile(path));
  EXPECT_EQ(NewKeysPresent(), kKeys);
  EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 11);
  EXPECT_EQ(PlayerPrefs::GetInt("voiceSwtich", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetString("BPData"), "committed before");
}

// Saves follow each other without pause and the kill lands wherever it lands, the longer
// delays during a checkpoint: whatever the file holds afterwards must be one whole save.
TEST_F(PlayerPrefsKillTest, KilledBetweenOrDuringRepeatedSavesLeavesOneWholeSave) {
  const std::string path = StorePath();
  constexpr int kSaveKeys = 20;
  for (int delayMs : {0, 1, 3, 7, 15, 40, 80}) {
    SCOPED_TRACE("kill after " + std::to_string(delayMs) + " ms");
    ChildProcess child([&](const std::function<void()>& signal) {
      OpenOrExit(path);
      for (int save = 1;; ++save) {
        PlayerPrefs::Transaction transaction;
        for (int k = 0; k < kSaveKeys; ++k) PlayerPrefs::SetInt("gen" + std::to_string(k), save);
        PlayerPrefs::SetString("WHData", Blob(save));
        transaction.Commit();
        if (save == 1) signal();
      }
    });
    ASSERT_TRUE(child.WaitForSignal());
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    ASSERT_TRUE(child.KillNow());

    ASSERT_TRUE(PlayerPrefs::OpenFile(path));
    const int save = PlayerPrefs::GetInt("gen0");
    EXPECT_GE(save, 1);
    for (int k = 1; k < kSaveKeys; ++k) EXPECT_EQ(PlayerPrefs::GetInt("gen" + std::to_string(k)), save);
    EXPECT_EQ(PlayerPrefs::GetString("WHData"), Blob(save));
    ExpectEarlierValuesIntact();
    PlayerPrefs::Close();
  }
}

}  // namespace
