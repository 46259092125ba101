/*
 * Checks what opening a preferences file does when the file or its place is bad, and that good
 * saves really reach the disk. Damaged files are built on disk first, then opened: the store must
 * move them aside as a backup and start afresh under the same path. Places where no file can be
 * made must leave the preferences working in memory. The parameterized cases carry a function that
 * prepares the folder and returns what the test compares against or opens. Stores are closed
 * before their raw bytes are read or replaced.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "PlayerPrefsTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PlayerPrefs;

class PlayerPrefsFileTest : public prefs_test::PrefsFolderTest {
 protected:
  // Lists moved-aside stores by name. The "-wal" and "-shm" companions are skipped, so a backup
  // that took its log along still counts once. Directory order is unspecified, so callers must not
  // rely on the order of the result.
  std::vector<fs::path> Backups() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos) {
        found.push_back(entry.path());
      }
    }
    return found;
  }
};

struct DamagedFile {
  const char* name;
  std::function<std::string(const std::string& path)> make;  // returns the bytes left in the file
};

// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const DamagedFile& file, std::ostream* out) { *out << file.name; }

std::string NotADatabase(const std::string& path) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "coinNum=" + std::to_string(i) + "\n";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the caller opens it.
  std::ofstream(path, std::ios::binary) << bytes;
  return bytes;
}

// A real store whose table pages were overwritten, as a failing card would leave it.
std::string DamagedPages(const std::string& path) {
  EXPECT_TRUE(PlayerPrefs::OpenFile(path));
  for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(1000, 'v'));
  // Closing the last connection makes SQLite copy its log into the main file. Read earlier, the
  // main file could still lack the table pages.
  PlayerPrefs::Close();
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_GT(bytes.size(), 3u * 4096);
  // Bytes 4096 to 12287 are pages 2 and 3. Page 1 with the SQLite header stays intact, so the file
  // still looks like a database and the damage shows only further in.
  for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return bytes;
}

// Reads of the values never touch the list of free pages, so only a check at open finds
// this damage before a later save runs into it.
std::string DamagedFreeList(const std::string& path) {
  EXPECT_TRUE(PlayerPrefs::OpenFile(path));
  for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(1000, 'v'));
  // Deleting 150 of the 200 keys empties whole pages, which SQLite puts on its free list; keys 150
  // to 199 keep their values.
  for (int i = 0; i < 150; ++i) PlayerPrefs::DeleteKey("key" + std::to_string(i));
  PlayerPrefs::Close();
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The step through unsigned char stops bytes from 0x80 up from being sign-extended and spoiling
  // the number put together below.
  const auto byteAt = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])); };
  // The SQLite header stores the first free-list trunk page as a big-endian number at bytes 32 to
  // 35. Pages count from 1, so page 7 would start at offset 6 * 4096 = 24576.
  const uint32_t firstTrunk = byteAt(32) << 24 | byteAt(33) << 16 | byteAt(34) << 8 | byteAt(35);
  // Zero would mean an empty free list. The subtraction below would then wrap around, and at()
  // would throw rather than write out of bounds.
  EXPECT_GT(firstTrunk, 1u);
  const size_t trunk = (firstTrunk - 1) * size_t{4096};
  for (size_t i = 0; i < 8; ++i) bytes.at(trunk + i) = static_cast<char>(0x7F);  // next trunk, leaf count
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return bytes;
}

class PlayerPrefsDamagedFileTest : public PlayerPrefsFileTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(PlayerPrefsDamagedFileTest, IsMovedAsideWholeAndANewStoreTakesItsPlace) {
  const std::string bytes = GetParam().make(StorePath());
  // Two of the makers open a store themselves, so the log is emptied to let the counts below cover
  // only the open under test.
  Log::ClearCaptured();

  EXPECT_TRUE(PlayerPrefs::OpenFile(StorePath()));

  EXPECT_EQ(PlayerPrefs::Path(), StorePath());
  const std::vector<fs::path> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadBytes(backups[0]), bytes);
  EXPECT_EQ(Log::Count(StorePath() + "' is not a readable store"), 1u);
  EXPECT_TRUE(Log::Contains(backups[0].string()));
  // DamagedPages did write key1, so its absence shows that nothing from the damaged file leaked
  // into the new store.
  EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
  PlayerPrefs::SetInt("coinNum", 12);
  PlayerPrefs::Close();
  EXPECT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 12);
  // Still one backup: the replacement is a valid store, and reopening it must not move it aside as
  // well.
  EXPECT_EQ(Backups().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerPrefsDamagedFileTest,
                         ::testing::Values(DamagedFile{"NotADatabase", NotADatabase},
                                           DamagedFile{"DamagedPages", DamagedPages},
                                           DamagedFile{"DamagedFreeList", DamagedFreeList}),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

TEST_F(PlayerPrefsFileTest, ALaterBackupNeverOverwritesAnEarlierOne) {
  WriteBytes(StorePath(), "first damaged file");
  EXPECT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  PlayerPrefs::Close();
  WriteBytes(StorePath(), "second damaged file");  // within the same second, most likely
  EXPECT_TRUE(PlayerPrefs::OpenFile(StorePath()));

  // Contents are compared, not names, and in any order, because the directory listing promises
  // none.
  std::vector<std::string> contents;
  for (const fs::path& backup : Backups()) contents.push_back(ReadBytes(backup));
  EXPECT_THAT(contents, ::testing::UnorderedElementsAre("first damaged file", "second damaged file"));
}

TEST_F(PlayerPrefsFileTest, TheLogBesideADamagedFileTravelsWithItsBackup) {
  WriteBytes(StorePath(), "damaged main file");
  WriteBytes(StorePath() + "-wal", "its write-ahead log");
  EXPECT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  const std::vector<fs::path> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadBytes(backups[0].string() + "-wal"), "its write-ahead log");
}

TEST_F(PlayerPrefsFileTest, MissingFoldersAreCreated) {
  const std::string path = PathOf("user/data/prefs.db");
  EXPECT_TRUE(PlayerPrefs::OpenFile(path));
  PlayerPrefs::SetInt("coinNum", 3);
  PlayerPrefs::Close();
  EXPECT_TRUE(PlayerPrefs::OpenFile(path));
  EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 3);
}

// The log is copied back into the file in the background; if that silently did nothing,
// the log would grow for the whole session.
TEST_F(PlayerPrefsFileTest, SavedValuesReachTheMainFileWhileTheStoreIsOpen) {
  ASSERT_TRUE(PlayerPrefs::OpenFile(StorePath()));
  // 300 saves of 20000 bytes push about 6 MB through the log, enough to give the background copy
  // work to do.
  for (int save = 0; save < 300; ++save) {
    PlayerPrefs::Transaction transaction;
    PlayerPrefs::SetString("WHData", std::string(20000, static_cast<char>('a' + save % 26)));
    transaction.Commit();
  }
  // The copy gives this test no signal when it is done, so the file size is polled, for 20 seconds
  // at most. The store must stay open meanwhile: closing it would copy the log by itself and hide
  // a background copy that does nothing.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (fs::file_size(StorePath()) < 20000 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GE(fs::file_size(StorePath()), 20000u);
}

struct UnusablePlace {
  const char* name;
  std::function<std::string(const fs::path& folder)> make;  // returns the store path to try
};

void PrintTo(const UnusablePlace& place, std::ostream* out) { *out << place.name; }

class PlayerPrefsUnusableTest : public PlayerPrefsFileTest, public ::testing::WithParamInterface<UnusablePlace> {};

// Root can write anywhere a permission bit forbids it, so these places are unusable for everyone.
TEST_P(PlayerPrefsUnusableTest, FallsBackToMemoryWithALogLineAndTouchesNothing) {
  const std::string path = GetParam().make(folder_);
  // Counted after make, which may itself add an entry. An equal count afterwards means the failed
  // open left no backup or half-made file in the folder.
  const auto entriesBefore = std::distance(fs::directory_iterator(folder_), fs::directory_iterator());

  EXPECT_FALSE(PlayerPrefs::OpenFile(path));

  EXPECT_EQ(PlayerPrefs::Path(), "");
  EXPECT_EQ(Log::Count("Preferences file '" + path + "' cannot be used"), 1u);
  EXPECT_TRUE(Log::Contains("memory only"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), entriesBefore);
  PlayerPrefs::SetInt("coinNum", 8);
  {
    // Never committed, so leaving the scope must undo BPData: the memory fallback honours
    // transactions too.
    PlayerPrefs::Transaction save;
    PlayerPrefs::SetString("BPData", "[]");
  }
  EXPECT_EQ(PlayerPrefs::GetInt("coinNum"), 8);
  EXPECT_FALSE(PlayerPrefs::HasKey("BPData"));
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlayerPrefsUnusableTest,
    ::testing::Values(UnusablePlace{"FolderIsAFile",
                                    [](const fs::path& folder) {
                                      // A regular file stands where the path needs a folder, so
                                      // creating the missing folders cannot succeed.
                                      std::ofstream(folder / "notAFolder") << "x";
                                      return (folder / "notAFolder" / "prefs.db").string();
                                    }},
                      UnusablePlace{"PathIsAFolder",
                                    [](const fs::path& folder) {
                                      // The store's own path is taken by a folder, which must stay
                                      // in place rather than be moved aside like a damaged file.
                                      fs::create_directory(folder / "prefs.db");
                                      return (folder / "prefs.db").string();
                                    }},
                      UnusablePlace{"ReadOnlySystemFolder",
                                    [](const fs::path&) { return std::string("/proc/self/pawstrike-prefs.db"); }}),
    [](const ::testing::TestParamInfo<UnusablePlace>& info) { return info.param.name; });

}  // namespace
