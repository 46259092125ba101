/*
 * Prepares what an item test stands on: fixture files on disk, the environment variable that names
 * the assets root, and a catalogue component in the test world. The folder and the variable are
 * tied to object lifetime, so leaving scope removes the one and restores the other.
 */
#include "ItemsTestSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace items_test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pawstrike-items-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and path_ can be
  // taken only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error_code, remove_all reports a file system failure instead of throwing; an exception
  // leaving a destructor would end the test program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
  const auto file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScopedAssetsRoot::ScopedAssetsRoot(const std::filesystem::path& folder) {
  if (const char* old = getenv("PAWSTRIKE_ASSETS")) {
    // had_ keeps a variable that was set but empty apart from one that was unset, so the
    // destructor can restore either state.
    had_ = true;
    previous_ = old;
  }
  setenv("PAWSTRIKE_ASSETS", folder.c_str(), 1);
}

ScopedAssetsRoot::~ScopedAssetsRoot() {
  if (had_) setenv("PAWSTRIKE_ASSETS", previous_.c_str(), 1);
  else unsetenv("PAWSTRIKE_ASSETS");
}

ItemDicManager& CatalogueTest::Shipped() {
  auto* catalogue = engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
  EXPECT_EQ(catalogue->LoadError(), "");
  return *catalogue;
}

ItemDicManager& CatalogueTest::WithDataBase(std::shared_ptr<const ItemDataDicCreater> dataBase,
                                            std::shared_ptr<const ItemDataFilterCreater> normal,
                                            std::shared_ptr<const ItemDataFilterCreater> hard) {
  // Inside a build, Awake waits, as for an object whose fields the scene assigns.
  world().BeginBuild();
  auto* catalogue = engine::GameObject::Create("ItemDicManager")->AddComponent<ItemDicManager>();
  catalogue->dataBase = std::move(dataBase);
  catalogue->darkLevelNormalFilter = std::move(normal);
  catalogue->darkLevelHardFilter = std::move(hard);
  world().EndBuild();
  return *catalogue;
}

}  // namespace items_test
