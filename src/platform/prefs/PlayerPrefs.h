#pragma once
// The preference store the game keeps its progress in: integers and strings by key.
// Reads come from memory; writes go to one SQLite file at once, or all together at
// the end of a Transaction, so a save point is on disk whole or not at all.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
 public:
  // Opens or creates the file. A file that is not a readable store is renamed aside
  // and replaced by a new one; a location that cannot be written leaves the game on
  // a memory store. Returns false in that last case.
  static bool OpenFile(const std::string& path);
  // A fresh, empty store that lives in memory only.
  static void OpenInMemory();
  // Rolls back an unfinished Transaction and leaves an empty memory store.
  static void Close();

  // A key holds one type: asking for the other type yields the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  // Whether the key holds an integer (false when it holds a string or nothing).
  static bool HoldsInt(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // "" when the store lives in memory.
  static std::string Path();

  // Why the file does not hold every value in memory (a disk full or failing, another
  // process holding it too long); None when it does. A value that did not reach the
  // file is written again with the next save, and lands with it.
  enum class WriteFault { None, DiskFull, Other };
  static WriteFault Unsaved();
  // Failing streaks so far: one begins when a write fails while the file held every
  // value, and ends once later saves have brought the file up to date. What tells the
  // player does so once per streak.
  static int FailingStreaks();

  // All writes made while one is alive land together on Commit(). Destroyed without
  // Commit, its writes are undone in memory and on disk. A Transaction opened inside
  // another joins it: its Commit is made durable by the outer Commit, and dropping it
  // undoes only the writes made since it began. A Commit the file refuses leaves the
  // file as it was and the values in memory; it returns false, as does one that does
  // nothing (a second Commit, a store closed since).
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Commit();

   private:
    bool Current() const;
    uint64_t storeId_;
    int depth_;
    bool done_ = false;
  };
};

}  // namespace engine
