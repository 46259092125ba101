// The player learns that progress did not reach the disk: from the message box, in the
// game's words, once for each run of failing saves.
#include "core/SaveFailureNotice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/MainHintPanel.h"
#include "core/PanelManager.h"
#include "engine/GameObject.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PrefsDisk.h"
#include "support/MainSceneTest.h"
#include "ui/Text.h"

using engine::PlayerPrefs;
using engine::PrefsDisk;

namespace {

// Each test runs the booted game on its own preference file in a fresh temporary folder, so a
// simulated disk fault meets real saves and nothing carries over to the next test.
class SaveFailureNoticeTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string, and it holds the real folder name only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "pawstrike-notice-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // The file is opened before Boot(), so the game already works on this store when it starts.
    ASSERT_TRUE(PlayerPrefs::OpenFile((folder_ / "prefs.sqlite").string()));
    Boot();
  }
  void TearDown() override {
    // The fault is lifted before the rest of the teardown. The store then moves to memory before
    // the folder is deleted, so the file is no longer in use when it goes.
    PrefsDisk::Restore();
    MainSceneTest::TearDown();
    PlayerPrefs::OpenInMemory();
    std::filesystem::remove_all(folder_);
  }

  MainHintPanel& box() { return *PanelManager::instance->mainHintPanel; }
  bool Showing() { return box().gameObject().activeSelf(); }
  // A closed box reads as empty even if its label still holds an old message, so comparing with
  // this checks visibility and wording at once.
  std::string Shown() { return Showing() ? box().hintText->text : std::string(); }
  // Whether the save landed.
  bool SaveAndLook() {
    GameManager::instance->ChangeCoin(1);
    const bool saved = GameManager::instance->SaveData();
    Frames(1);
    return saved;
  }

  std::filesystem::path folder_;
};

struct Fault {
  const char* name;
  std::function<void()> strike;
  const char* told;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class SaveFailureNoticeFaultTest : public SaveFailureNoticeTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SaveFailureNoticeFaultTest, IsToldOncePerFailingStreak) {
  ASSERT_FALSE(Showing());
  GetParam().strike();
  EXPECT_FALSE(SaveAndLook()) << "a refused save reported as saved";
  EXPECT_EQ(Shown(), GetParam().told);
  // Without this close the first notice would still be up, and the check below could not tell it
  // from a second one.
  box().CloseMainHintPanel();

  SaveAndLook();
  Frames(5);
  EXPECT_FALSE(Showing()) << "told again within the same streak";

  // Only a save that lands ends the streak, so the same fault struck again afterwards must be told
  // anew.
  PrefsDisk::Restore();
  EXPECT_TRUE(SaveAndLook());
  EXPECT_FALSE(Showing());
  GetParam().strike();
  SaveAndLook();
  EXPECT_EQ(Shown(), GetParam().told) << "a new streak after a save that landed";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFailureNoticeFaultTest,
                         ::testing::Values(Fault{"DiskFull", [] { PrefsDisk::Fill(0); }, SaveFailureNotice::kDiskFull},
                                           Fault{"FailingDisk", [] { PrefsDisk::Break(); },
                                                 SaveFailureNotice::kWriteFailed}),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

// A message on show is the player's to close: the notice follows it instead of replacing it.
TEST_F(SaveFailureNoticeTest, WaitsForTheMessageOnShow) {
  box().OpenMainHintPanel(std::string("背包已满"));
  PrefsDisk::Fill(0);
  SaveAndLook();
  EXPECT_EQ(Shown(), "背包已满");
  box().CloseMainHintPanel();
  // One frame after the close is enough for the waiting notice to take the box.
  Frames(1);
  EXPECT_EQ(Shown(), SaveFailureNotice::kDiskFull);
}

// Nothing is left to tell once a later save has landed.
TEST_F(SaveFailureNoticeTest, SaysNothingWhenTheNextSaveLandedFirst) {
  box().OpenMainHintPanel(std::string("背包已满"));
  PrefsDisk::Fill(0);
  SaveAndLook();
  PrefsDisk::Restore();
  SaveAndLook();
  box().CloseMainHintPanel();
  Frames(2);
  EXPECT_FALSE(Showing());
}

}  // namespace
