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

  // All writes made while one is alive land together on Commit(). Destroyed without
  // Commit, its writes are undone in memory and on disk. A Transaction opened inside
  // another joins it: its Commit is made durable by the outer Commit, and dropping it
  // undoes only the writes made since it began.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    bool Current() const;
    uint64_t storeId_;
    int depth_;
    bool done_ = false;
  };
};

}  // namespace engine
