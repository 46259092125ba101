#pragma once
// SDL started for one test on its dummy video driver (also when run by hand,
// not by CTest), with a clean Input and log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "desktop/SdlContext.h"
#include "engine/Log.h"
#include "input/Input.h"

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Log::ClearCaptured();
    engine::Input::Reset();
    sdl_ = std::make_unique<engine::desktop::SdlContext>();
    std::string error;
    ASSERT_TRUE(sdl_->Start(error)) << error;
  }
  void TearDown() override {
    sdl_.reset();
    engine::Input::Reset();
  }

 private:
  std::unique_ptr<engine::desktop::SdlContext> sdl_;
};
