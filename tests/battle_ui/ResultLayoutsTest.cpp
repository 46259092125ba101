// The map, the goal hint and the result panels bind every widget they name.
#include <gtest/gtest.h>

#include "battle_ui/GameOverPanel.h"
#include "battle_ui/LevelHintPanel.h"
#include "battle_ui/LevelScreensTest.h"
#include "support/BindingFaults.h"

namespace {

class ResultLayoutsTest : public LevelScreensTest {};

// Opens the panels one after another in a loaded level, then reads the binding report once, so a
// fault from any of these openings shows up in it.
TEST_F(ResultLayoutsTest, EachPanelBindsAllItsWidgetsWhenFirstShown) {
  BootIntoLevel();
  for (PanelType type : {PanelType::SmallMapPanel, PanelType::GameClearPanel, PanelType::GameOverPanel,
                         PanelType::CulGameOverPanel}) {
    ASSERT_TRUE(panels().IsRegistered(type)) << PanelTypeName(type);
    Open(type);
    EXPECT_EQ(panels().nowOpenPanel, type);
  }
  EXPECT_NE(panels().Panel<LevelHintPanel>(), nullptr);
  // The lookup by class and the lookup by panel type must lead to the same object.
  EXPECT_EQ(panels().Panel<GameOverPanel>(), &Panel<GameOverPanel>(PanelType::GameOverPanel));
  EXPECT_EQ(BindingFaults(), "");
}

}  // namespace
