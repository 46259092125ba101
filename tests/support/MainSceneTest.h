#pragma once
// The game's main scene on a fresh world, over an in-memory preference store.
// Restart() ends the world and starts a new one on the same store, as a player
// closing and reopening the game would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/World.h"

class MainSceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Builds the main scene and runs its first frame.
  void Boot();
  // Builds the main scene, lets the test add to it, then runs the first frame.
  void BootWith(const std::function<void()>& beforeFirstFrame);
  void Restart();
  void RestartWith(const std::function<void()>& beforeFirstFrame);
  void Frames(int n) { world_->RunFrames(n); }
  engine::World& world() { return *world_; }

 private:
  std::unique_ptr<engine::World> world_;
};
