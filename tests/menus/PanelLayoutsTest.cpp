// Every panel binds every widget it names in its layout file.
#include <gtest/gtest.h>

#include "core/PanelManager.h"
#include "engine/Log.h"
#include "core/MainHintPanel.h"
#include "menus/MainMenuPanel.h"
#include "menus/SettingPanel.h"
#include "resources/Resources.h"
#include "support/MainSceneTest.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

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

// The main menu's dog with the circles of what it carries: each circle beside
// the picture (whose lower part carries the skin's name), none on another or
// on the skin arrows.
TEST_F(PanelLayoutsTest, TheEquippedGearStandsBesideTheDogAndClearOfTheSkinArrows) {
  Boot();
  const MainMenuPanel& menu = *PanelManager::instance->Panel<MainMenuPanel>();
  auto rect = [](const engine::Component* c) { return engine::ui::RectTransform::Of(c->gameObject())->worldRect(); };
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const std::pair<const char*, const engine::Component*> gear[] = {{"head", menu.dogHeadArmor},
                                                                   {"body", menu.dogBodyArmor300},
                                                                   {"large body", menu.dogBodyArmor400},
                                                                   {"main weapon", menu.dogMainWeapon}};
  const std::pair<const char*, const engine::Component*> others[] = {
      {"the dog", menu.playerSkin}, {"<", menu.leftChangeSkinBtn}, {">", menu.RightChangeSkinBtn}};
  // The two body circles are one slot's two sizes: never shown together.
  auto bodies = [&](const engine::Component* a, const engine::Component* b) {
    return (a == menu.dogBodyArmor300 || a == menu.dogBodyArmor400) && (b == menu.dogBodyArmor300 || b == menu.dogBodyArmor400);
  };
  for (const auto& [name, circle] : gear) {
    for (const auto& [what, other] : others) EXPECT_FALSE(overlap(rect(circle), rect(other))) << name << " on " << what;
    for (const auto& [otherName, otherCircle] : gear) {
      if (circle == otherCircle || bodies(circle, otherCircle)) continue;
      EXPECT_FALSE(overlap(rect(circle), rect(otherCircle))) << name << " on " << otherName;
    }
  }
}

}  // namespace
