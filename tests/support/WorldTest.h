#pragma once
// A fresh engine world per test, with the captured log cleared.
#include <gtest/gtest.h>

#include <memory>

#include "engine/World.h"

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  engine::World& world() { return *world_; }
  void Frames(int n) { world_->RunFrames(n); }

 private:
  std::unique_ptr<engine::World> world_;
};
