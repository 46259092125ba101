/*
 * Checks the basic contract of the preferences: defaults, types, deletion and nested transactions.
 * The same cases run against a store in memory and one on a file, chosen by a bool parameter. A
 * case writes its values, then hands its expectations to a helper that runs them at once and, on a
 * file, again after closing and reopening. Transactions undo their writes when they leave scope
 * without Commit, so the inner braces in the tests decide when a rollback happens.
 */
#include "PlayerPrefsTest.h"

#include <climits>
#include <functional>
#include <string>

namespace {

using engine::PlayerPrefs;

// Runs each case on the memory store and on a file store; on the file, every check is
// repeated after a reopen, so what the game reads back is what reached the disk.
class PlayerPrefsStoreTest : public prefs_test::PrefsFolderTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PrefsFolderTest::SetUp();
    if (OnFile()) {
      ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
    } else {
      PlayerPrefs::OpenInMemory();
    }
  }

  bool OnFile() const { return GetParam(); }

  // Runs check once in memory and twice on a file. The memory store is not closed, since closing
  // it would lose its values. The trace is set only after the first pass, so a failure carrying
  // "after reopen" points at what was written to disk, not at the live values.
  void ExpectNowAndAfterReopen(const std::function<void()>& check) {
    check();
    if (!OnFile()) return;
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
    SCOPED_TRACE("after reopen");
    check();
  }
};

// Over 20000 characters, several times SQLite's usual 4096-byte page, so the value cannot fit in a
// single one.
std::string BigJson(char fill) { return "[{\"itemIndex\":101,\"name\":\"" + std::string(20000, fill) + "\"}]"; }

TEST_P(PlayerPrefsStoreTest, AbsentKeysReadAsTheirDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("historyMaxSocre", 100), 100);
  EXPECT_EQ(PlayerPrefs::GetString("BPData"), "");
  EXPECT_EQ(PlayerPrefs::GetString("CallMechBtn", "2023 - 04 - 01 10:00:00"), "2023 - 04 - 01 10:00:00");
  EXPECT_FALSE(PlayerPrefs::HasKey("coinNum"));
  // An empty path is how a store that lives in memory only shows itself.
  EXPECT_EQ(PlayerPrefs::Path(), OnFile() ? StorePath() : "");
}

TEST_P(PlayerPrefsStoreTest, ValuesRoundTripWithTheirType) {
  PlayerPrefs::SetInt("coinNum", 5);
  PlayerPrefs::SetInt("coinNum", -7);  // the last write wins
  PlayerPrefs::SetInt("low", INT_MIN);
  PlayerPrefs::SetInt("high", INT_MAX);
  PlayerPrefs::SetString("BPData", BigJson('x'));
  PlayerPrefs::SetString("玩家", "修狗 ！");
  // An empty string is a stored value: HasKey must find it, and GetString must return it instead
  // of the fallback.
  PlayerPrefs::SetString("empty", "");
  ExpectNowAndAfterReopen([] {
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum", 3), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("low"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("high"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetString("BPData"), BigJson('x'));
    EXPECT_EQ(PlayerPrefs::GetString("玩家"), "修狗 ！");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "fallback"), "");
  });
}

// Reading with the wrong type converts nothing: "5" read as an int gives the default -1, not 5.
// Writing a key with another type replaces the old value outright, while HasKey looks at presence
// alone.
TEST_P(PlayerPrefsStoreTest, AKeyHoldsOneTypeAndTheOtherReadsAsDefault) {
  PlayerPrefs::SetString("asText", "5");
  PlayerPrefs::SetInt("asInt", 5);
  PlayerPrefs::SetString("retyped", "old");
  PlayerPrefs::SetInt("retyped", 9);
  ExpectNowAndAfterReopen([] {
    EXPECT_EQ(PlayerPrefs::GetInt("asText", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("asInt", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("retyped"), 9);
    EXPECT_EQ(PlayerPrefs::GetString("retyped", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("asText"));
    EXPECT_TRUE(PlayerPrefs::HasKey("asInt"));
  });
}

TEST_P(PlayerPrefsStoreTest, DeleteKeyRemovesOnlyThatKey) {
  PlayerPrefs::SetInt("coinNum", 5);
  PlayerPrefs::SetString("BPData", "[]");
  PlayerPrefs::DeleteKey("coinNum");
  // Deleting a key that was never set must do no harm to the others.
  PlayerPrefs::DeleteKey("neverSet");
  ExpectNowAndAfterReopen([] {
    EXPECT_FALSE(PlayerPrefs::HasKey("coinNum"));
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetString("BPData"), "[]");
  });
}

TEST_P(PlayerPrefsStoreTest, DeleteAllEmptiesTheStore) {
  PlayerPrefs::SetInt("coinNum", 5);
  PlayerPrefs::SetString("BPData", "[]");
  PlayerPrefs::DeleteAll();
  // Written after the wipe, so it must survive; a DeleteAll that reached the disk out of order
  // would take it along.
  PlayerPrefs::SetInt("afterwards", 1);
  ExpectNowAndAfterReopen([] {
    EXPECT_FALSE(PlayerPrefs::HasKey("coinNum"));
    EXPECT_FALSE(PlayerPrefs::HasKey("BPData"));
    EXPECT_EQ(PlayerPrefs::GetInt("afterwards"), 1);
  });
}

TEST_P(PlayerPrefsStoreTest, CommittedTransactionKeepsAllItsWrites) {
  PlayerPrefs::SetInt("coinNum", 1);
  {
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetInt("coinNum", 2);
    PlayerPrefs::SetString("WHData", BigJson('w'));
    // A delete followed by a set of the same key must be applied in that order, which leaves 3 and
    // not an absent key.
    PlayerPrefs::DeleteKey("coinNum");
    PlayerPrefs::SetInt("coinNum", 3);
    save.Commit();
  }
  ExpectNowAndAfterReopen([] {
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("WHData"), BigJson('w'));
  });
}

// Rollback must return to the state before the save, not merely undo the last step. Here coinNum
// goes 1, 2, 3, deleted, then to a string, and has to come back as the int 1; a key first added
// inside the save has to vanish.
TEST_P(PlayerPrefsStoreTest, DroppedTransactionRestoresEveryEarlierValue) {
  PlayerPrefs::SetInt("coinNum", 1);
  PlayerPrefs::SetString("BPData", "old");
  PlayerPrefs::SetInt("removed", 7);
  {
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetInt("coinNum", 2);
    PlayerPrefs::SetInt("coinNum", 3);
    PlayerPrefs::SetString("BPData", BigJson('n'));
    PlayerPrefs::SetInt("added", 1);
    PlayerPrefs::DeleteKey("removed");
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 3);  // visible inside the save
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("coinNum", "retyped");
  }
  ExpectNowAndAfterReopen([] {
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("BPData"), "old");
    EXPECT_EQ(PlayerPrefs::GetInt("removed"), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("added"));
  });
}

TEST_P(PlayerPrefsStoreTest, InnerTransactionCommitsOnlyWithTheOuterOne) {
  PlayerPrefs::SetInt("coinNum", 1);
  {
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetInt("coinNum", 2);
    {
      PlayerPrefs::Transaction skins;
      PlayerPrefs::SetString("playerSkinData", "{}");
      // This commit only hands the inner writes to the outer save. The outer one ends without
      // Commit, so both keys go back.
      skins.Commit();
    }
  }
  ExpectNowAndAfterReopen([] {
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("playerSkinData"));
  });
}

TEST_P(PlayerPrefsStoreTest, DroppedInnerTransactionUndoesOnlyItsOwnWrites) {
  PlayerPrefs::SetInt("coinNum", 1);
  PlayerPrefs::SetString("playerSkinData", "old");
  {
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetInt("coinNum", 2);
    {
      PlayerPrefs::Transaction skins;
      PlayerPrefs::SetString("playerSkinData", "new");
      // Dropping the inner save must bring coinNum back to 2, the outer save's pending value, not
      // to the 1 from before both.
      PlayerPrefs::SetInt("coinNum", 99);
    }
    PlayerPrefs::SetInt("sliverCoinNum", 4);
    save.Commit();
  }
  ExpectNowAndAfterReopen([] {
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("playerSkinData"), "old");
    EXPECT_EQ(PlayerPrefs::GetInt("sliverCoinNum"), 4);
  });
}

TEST_P(PlayerPrefsStoreTest, ClosingDuringATransactionRollsItBackAndLeavesItInert) {
  PlayerPrefs::SetInt("coinNum", 1);
  {
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetInt("coinNum", 2);
    // Closing ends the save underneath the live Transaction object, whose later Commit and
    // destructor then run against a store that is no longer its own.
    PlayerPrefs::Close();
    if (OnFile()) {
      ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
    }
    PlayerPrefs::SetInt("later", 5);  // on the new store, outside any save
    save.Commit();                    // belongs to the closed store: no effect here
  }
  EXPECT_TRUE(engine::Log::Contains("rolled back"));
  ExpectNowAndAfterReopen([this] {
    // The file still holds the 1 written before the save. The memory store lost everything on
    // Close, so the key reads as the default 0.
    EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), OnFile() ? 1 : 0);
    EXPECT_EQ(PlayerPrefs::GetInt("later"), 5);
  });
}

// The parameter answers OnFile(): false runs a case in memory, true on a file, and the name
// generator puts that into the test name.
INSTANTIATE_TEST_SUITE_P(Backing, PlayerPrefsStoreTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "File" : "Memory"; });

}  // namespace
