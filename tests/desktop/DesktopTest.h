#pragma once
// SDL started for one test (the dummy video and audio drivers under CTest),
// with a clean Input and log.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/SdlContext.h"
#include "engine/Log.h"
#include "input/Input.h"

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
