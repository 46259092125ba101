// Every panel layout under assets/ui/ loads, and every binding that panel code
// registered for it resolves (LayoutBindings).
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "support/WorldTest.h"
#include "ui/LayoutBindings.h"
#include "ui/UiObject.h"

namespace {

using UiLayoutsTest = WorldTest;

TEST_F(UiLayoutsTest, EveryLayoutLoadsAndEveryBindingResolves) {
  engine::GameObject* canvas = engine::ui::CreateCanvas();
  std::string report;
  for (const std::string& fault : engine::ui::LayoutBindings::CheckAll(*canvas)) report += fault + "\n";
  EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
