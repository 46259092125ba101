#pragma once
// Shared by the item tests: a private folder for fixture files, the assets root
// pointed at such a folder, and a world holding a catalogue object.
#include <filesystem>
#include <memory>
#include <string>

#include "items/ItemDicManager.h"
#include "support/WorldTest.h"

namespace items_test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes text to name below the folder, making the folders between.
  void Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);

// PAWSTRIKE_ASSETS names folder while this lives.
class ScopedAssetsRoot {
 public:
  explicit ScopedAssetsRoot(const std::filesystem::path& folder);
  ~ScopedAssetsRoot();
  ScopedAssetsRoot(const ScopedAssetsRoot&) = delete;
  ScopedAssetsRoot& operator=(const ScopedAssetsRoot&) = delete;

 private:
  bool had_ = false;
  std::string previous_;
};

// A world with a catalogue object; Shipped() reads the game's own catalogue file.
class CatalogueTest : public WorldTest {
 protected:
  ItemDicManager& Shipped();
  // A catalogue object whose file content is given (filters come from their files
  // unless given too).
  ItemDicManager& WithDataBase(std::shared_ptr<const ItemDataDicCreater> dataBase,
                               std::shared_ptr<const ItemDataFilterCreater> normal = nullptr,
                               std::shared_ptr<const ItemDataFilterCreater> hard = nullptr);
};

}  // namespace items_test
