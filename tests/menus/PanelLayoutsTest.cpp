// Every panel binds every widget it names in its layout file.
#include <gtest/gtest.h>

#include "core/PanelManager.h"
#include "engine/Log.h"
#include "core/MainHintPanel.h"
#include "menus/MainMenuPanel.h"
#include "menus/SettingPanel.h"
#include "resources/Resources.h"
#include "support/MainSceneTest.h"

namespace {

std::string BindingFaults() {
  std::string faults;
  for (const std::string& line : engine::Log::Lines())
    if (line.rfind("Binder ", 0) == 0 || line.rfind("LayoutLoader:", 0) == 0) faults += line + "\n";
  return faults;
}

class PanelLayoutsTest : public MainSceneTest {};

TEST_F(PanelLayoutsTest, EveryPanelAndOverlayBindsAllItsWidgets) {
  Boot();
  // Overlays bind when first shown; show each once.
  PanelManager::instance->Panel<MainMenuPanel>()->settingPanel->OpenSettingPanel();
  PanelManager::instance->mainHintPanel->OpenMainHintPanel(std::string("提示"));
  engine::GameObject* entry = engine::Resources::Instantiate("ui/MainHintItem", PanelManager::instance->canvas);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(BindingFaults(), "");
}

TEST_F(PanelLayoutsTest, ABindingThatDoesNotResolveIsReported) {
  Boot();
  engine::GameObject* root = PanelManager::instance->Panel<MainMenuPanel>()->gameObject().FindChild("CoinBar");
  ASSERT_NE(root, nullptr);
  root->name = "Renamed";
  engine::Log::ClearCaptured();
  PanelManager::instance->Panel<MainMenuPanel>()->Awake();
  EXPECT_NE(BindingFaults().find("CoinBar/coinText"), std::string::npos);
}

}  // namespace
