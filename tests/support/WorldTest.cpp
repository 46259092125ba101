#include "support/WorldTest.h"

#include "engine/Log.h"
#include "engine/Random.h"

void WorldTest::SetUp() {
  engine::Log::ClearCaptured();
  engine::Random::InitState(12345);
  world_ = std::make_unique<engine::World>();
}

void WorldTest::TearDown() { world_.reset(); }
