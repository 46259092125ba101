// Start-up stops with one clear message when the inventory screen's entry
// layout is missing, rather than opening a screen whose lists stay empty.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/MainScene.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "prefs/PlayerPrefs.h"
#include "resources/Resources.h"
#include "support/TempAssets.h"

namespace {

TEST(BackPackLayoutFaultTest, AMissingEntryLayoutStopsStartUpAndTheLogNamesTheFile) {
  const std::filesystem::path real = engine::Resources::Root();
  test_support::TempAssets assets("backpack-entry-layout");
  std::filesystem::copy(real, assets.assets(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(assets.assets() / "ui" / "PropItem.json");
  engine::PlayerPrefs::OpenInMemory();
  engine::Log::ClearCaptured();
  {
    engine::World world;
    EXPECT_EQ(MainScene::Build(), "the backpack layout cannot be built (see the log)");
  }
  EXPECT_TRUE(engine::Log::Contains("ui/PropItem")) << testing::PrintToString(engine::Log::Lines());
}

}  // namespace
