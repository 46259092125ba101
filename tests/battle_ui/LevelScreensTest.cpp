/*
 * Loads a level through the real loading sequence and drives its panels by button clicks. The host
 * is made current in SetUp, before BootIntoLevel boots the scene.
 */
#include "battle_ui/LevelScreensTest.h"

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "ui/Button.h"

void LevelScreensTest::SetUp() {
  MainSceneTest::SetUp();
  engine::HostBridge::SetCurrent(&host);
}

void LevelScreensTest::TearDown() {
  MainSceneTest::TearDown();
  engine::HostBridge::SetCurrent(nullptr);
}

void LevelScreensTest::BootIntoLevel(MapName map, MapType mode) {
  Boot();
  GameManager::instance->InsLevel(map, mode);
  world().RunSeconds(2.6);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_NE(Level::Current(), nullptr) << "the level did not load";
  ASSERT_NE(Level::Current()->m_player, nullptr);
}

void LevelScreensTest::Tap(engine::ui::Button* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name << " is hidden";
  button->Click();
}

// The answer is queued first, so it is already waiting when the click asks for an advert.
void LevelScreensTest::TapAdvert(engine::ui::Button* button, bool grant) {
  host.QueueAdvertAnswer(grant);
  Tap(button);
}

int LevelScreensTest::InWarehouse(int itemIndex) const {
  int n = 0;
  for (const auto& item : GameManager::instance->loadout.wareHourseItems) n += item->itemIndex == itemIndex;
  return n;
}
