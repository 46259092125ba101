// How a fighter's body looks: it faces its aim, else the way it moves; it
// steps through its walk frames with the distance walked and stands when still;
// a missing frame or a jump shows the standing picture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/CharacterLook.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/SpriteRenderer.h"
#include "resources/Resources.h"
#include "support/TempAssets.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class CharacterLookTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    assets_ = std::make_unique<test_support::TempAssets>("look");
    // Three of the four walk frames: the fourth falls back to the standing picture.
    for (const char* name : {"Dog/走狗", "Dog/走狗_走1", "Dog/走狗_走2", "Dog/走狗_走3", "Dog/站狗"})
      assets_->Write(std::string(name) + ".svg", test_support::SvgPicture(96, 96));
    fighter_ = engine::GameObject::Create("Fighter");
    engine::GameObject* body = engine::GameObject::Create("DogT", fighter_);
    body->transform().SetLocalScale({1.6f, 1.6f, 1});
    picture_ = engine::GameObject::Create("Skin", body)->AddComponent<engine::SpriteRenderer>();
    picture_->sprite = engine::Resources::LoadSprite("Dog/走狗");
    look_ = fighter_->AddComponent<CharacterLook>();
    look_->body = &body->transform();
    look_->picture = picture_;
  }
  void TearDown() override {
    assets_.reset();
    WorldTest::TearDown();
  }
  // One frame in which the fighter moves by step (and aims, if given).
  void Step(Vector2 step, std::optional<Vector2> aim = {}) {
    fighter_->transform().Translate({step.x, step.y, 0});
    if (aim) look_->Aim(*aim);
    Frames(1);
  }
  std::string Shown() const { return picture_->sprite ? picture_->sprite->path : "none"; }

  std::unique_ptr<test_support::TempAssets> assets_;
  engine::GameObject* fighter_ = nullptr;
  engine::SpriteRenderer* picture_ = nullptr;
  CharacterLook* look_ = nullptr;
};

TEST_F(CharacterLookTest, FacesItsAimElseTheWayItMoves) {
  struct Case {
    const char* what;
    Vector2 step;
    std::optional<Vector2> aim;
    bool right;
  };
  const std::vector<Case> cases = {
      {"walks left", {-0.1f, 0}, {}, false},
      {"walks right", {0.1f, 0}, {}, true},
      {"walks right aiming left", {0.1f, 0}, Vector2{-1, 0.3f}, false},
      {"stands aiming right", {0, 0}, Vector2{0.5f, -1}, true},
      {"walks left aiming right", {-0.1f, 0.05f}, Vector2{1, 0}, true},
      {"stops aiming, walks left", {-0.1f, 0}, {}, false},
      {"stands, no aim: keeps its way", {0, 0}, {}, false},
      {"walks straight up: keeps its way", {0, 0.1f}, {}, false},
      {"aims straight down: keeps its way", {0, 0}, Vector2{0, -1}, false},
  };
  for (const Case& c : cases) {
    Step(c.step, c.aim);
    EXPECT_EQ(look_->facingRight(), c.right) << c.what;
    EXPECT_EQ(look_->body->localScale().x, c.right ? 1.6f : -1.6f) << c.what;  // mirrored, size kept
  }
}

TEST_F(CharacterLookTest, WalkFramesAdvanceWithTheDistanceWalkedAndStopWhenStill) {
  // A walk frame each 0.3 units: at 0.08 a game frame, about four game frames each.
  std::vector<int> slow;
  for (int i = 0; i < 13; ++i) {
    Step({0.08f, 0});
    slow.push_back(look_->walkFrame());
  }
  EXPECT_EQ(slow, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}));
  for (int i = 0; i < 3; ++i) Step({0.08f, 0});  // 1.28 walked: round to the first frame again
  EXPECT_EQ(Shown(), "Dog/走狗_走1");
  Step({0, 0});
  EXPECT_EQ(look_->walkFrame(), 0);
  EXPECT_EQ(Shown(), "Dog/走狗");
  // Twice the speed, twice the pace, from the first frame again.
  std::vector<int> fast;
  for (int i = 0; i < 8; ++i) {
    Step({0, -0.16f});
    fast.push_back(look_->walkFrame());
  }
  EXPECT_EQ(fast, (std::vector<int>{1, 2, 2, 3, 3, 4, 4, 1}));
}

TEST_F(CharacterLookTest, AMissingFrameOrAJumpShowsTheStandingPicture) {
  for (int i = 0; i < 4; ++i) Step({0.25f, 0});
  EXPECT_EQ(look_->walkFrame(), 4);  // frame 4 has no picture
  EXPECT_EQ(Shown(), "Dog/走狗");
  Step({0.25f, 0});
  EXPECT_EQ(Shown(), "Dog/走狗_走1");
  Step({-5, 0});  // a respawn across the map is not a step, nor a turn
  EXPECT_EQ(look_->walkFrame(), 0);
  EXPECT_EQ(Shown(), "Dog/走狗");
  EXPECT_TRUE(look_->facingRight());
}

TEST_F(CharacterLookTest, ANewStandingPictureBringsItsOwnFramesWithoutComplaint) {
  Step({0.25f, 0});
  EXPECT_EQ(Shown(), "Dog/走狗_走1");
  engine::Log::ClearCaptured();
  picture_->sprite = engine::Resources::LoadSprite("Dog/站狗");  // a skin without walk frames
  Step({0.25f, 0});
  EXPECT_EQ(look_->walkFrame(), 2);
  EXPECT_EQ(Shown(), "Dog/站狗");
  EXPECT_FALSE(engine::Log::Contains("站狗_走"));  // frames are optional: no "no picture" lines
}

}  // namespace
