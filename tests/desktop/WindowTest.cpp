// The window remembers the player's fullscreen choice in the preference store;
// the command line overrides it for one run without changing it.
#include <gtest/gtest.h>

#include <string>

#include "desktop/Window.h"
#include "DesktopTest.h"
#include "prefs/PlayerPrefs.h"

using namespace engine;
using engine::desktop::Window;

namespace {

// Each test starts by opening the preference store in memory; windows then live one after another,
// so a choice reaches the next one through that store.
class WindowTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    PlayerPrefs::OpenInMemory();
  }
  // nullopt leaves the choice to the store. ASSERT_TRUE needs a void function, so a failed Open is
  // recorded here and the call still returns a value.
  bool OpenedFullscreen(std::optional<bool> option) {
    Window w;
    std::string error;
    EXPECT_TRUE(w.Open(option, error)) << error;
    return w.fullscreen();
  }
};

TEST_F(WindowTest, TogglingIsRememberedForTheNextStart) {
  {
    // Scoped so that this window is destroyed before the store is read and the next one opens.
    Window w;
    std::string error;
    ASSERT_TRUE(w.Open(std::nullopt, error)) << error;
    EXPECT_FALSE(w.fullscreen());
    w.ToggleFullscreen();
    EXPECT_TRUE(w.fullscreen());
  }
  EXPECT_EQ(PlayerPrefs::GetInt(Window::kFullscreenKey), 1);
  EXPECT_TRUE(OpenedFullscreen(std::nullopt));
}

TEST_F(WindowTest, TheCommandLineOverridesTheChoiceWithoutChangingIt) {
  PlayerPrefs::SetInt(Window::kFullscreenKey, 1);
  EXPECT_FALSE(OpenedFullscreen(false));
  EXPECT_EQ(PlayerPrefs::GetInt(Window::kFullscreenKey), 1);
  // The opposite pair: stored 0 with option true must open fullscreen, as stored 1 with false
  // opened windowed.
  PlayerPrefs::SetInt(Window::kFullscreenKey, 0);
  EXPECT_TRUE(OpenedFullscreen(true));
  EXPECT_EQ(PlayerPrefs::GetInt(Window::kFullscreenKey), 0);
}

}  // namespace
