#include "support/MainSceneTest.h"

#include "game/MainScene.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "prefs/PlayerPrefs.h"

void MainSceneTest::SetUp() {
  engine::Log::ClearCaptured();
  engine::Random::InitState(2024);
  engine::PlayerPrefs::OpenInMemory();
}

void MainSceneTest::TearDown() { world_.reset(); }

void MainSceneTest::Boot() {
  BootWith([] {});
}

void MainSceneTest::BootWith(const std::function<void()>& beforeFirstFrame) {
  world_ = std::make_unique<engine::World>();
  ASSERT_EQ(MainScene::Build(), "");
  beforeFirstFrame();
  world_->RunFrames(1);
}

void MainSceneTest::Restart() { RestartWith([] {}); }

void MainSceneTest::RestartWith(const std::function<void()>& beforeFirstFrame) {
  world_.reset();
  BootWith(beforeFirstFrame);
}
