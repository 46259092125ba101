#pragma once
// The main scene with a level loaded through the loading screen, as a player
// would start it, over a headless host whose adverts the test answers.
#include <gtest/gtest.h>

#include "combat/Level.h"
#include "combat/Player.h"
#include "core/PanelManager.h"
#include "host/HeadlessHostBridge.h"
#include "support/MainSceneTest.h"

namespace engine::ui {
class Button;
}

class LevelScreensTest : public MainSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Boots, starts the level and waits until it has loaded.
  void BootIntoLevel(MapName map = MapName::Frontier, MapType mode = MapType::DarkZone);
  Level& level() { return *Level::Current(); }
  Player& player() { return *level().m_player; }
  PanelManager& panels() { return *PanelManager::instance; }
  template <class T>
  T& Panel(PanelType type) {
    return *dynamic_cast<T*>(panels().panelDic.at(type));
  }
  void Open(PanelType type) { panels().OpenPanel(type, false); }
  // A click on a button that must be showing.
  void Tap(engine::ui::Button* button);
  // The next advert is granted (or refused), then the button is tapped.
  void TapAdvert(engine::ui::Button* button, bool grant);
  // How many copies of a catalogue item the warehouse holds.
  int InWarehouse(int itemIndex) const;

  engine::HeadlessHostBridge host;
};
