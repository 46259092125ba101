// Additive scene loading and unloading.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Drives scene loading and unloading by stepping frames, since the operations move on only as
// frames run. The fixture registers Level, whose builder makes LevelRoot with a Player below it.
// Tests start an operation, run frames, then look at its state and search for the objects by
// global path. The main scene counts as loaded throughout, so a count of 1 means that nothing else
// is.
class ScenesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SceneManager::Register("Level", {4, [](Scene&) {
                                        GameObject* root = GameObject::Create("LevelRoot");
                                        GameObject::Create("Player", root);
                                        return true;
                                      }});
  }
};

TEST_F(ScenesTest, ProgressStaysBelowNineTenthsThenHoldsUntilActivationAllowed) {
  auto op = SceneManager::LoadSceneAsync("Level");
  op->allowSceneActivation = false;
  // Starts below zero so that a first progress of 0 still counts as growth.
  float last = -1;
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    if (op->progress() >= 0.9f) break;
    EXPECT_GT(op->progress(), last);
    last = op->progress();
  }
  // However long it waits, the operation stays at 0.9 and the scene cannot be found until
  // activation is allowed.
  Frames(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone());
  ASSERT_NE(SceneManager::GetSceneByName("Level"), nullptr);
  EXPECT_NE(GameObject::FindGlobal("LevelRoot/Player"), nullptr);
}

TEST_F(ScenesTest, UnloadDestroysTheScenesObjectsButNotOnesMovedToMain) {
  SceneManager::LoadSceneAsync("Level");
  Frames(6);
  GameObject* keeper = GameObject::Create("GameManager");
  GameObject* player = GameObject::FindGlobal("LevelRoot/Player");
  // A Ref turns false when its object is destroyed, so it can be tested after the unload, when a
  // raw pointer would dangle.
  Ref<GameObject> levelRoot(GameObject::FindGlobal("LevelRoot"));
  ASSERT_NE(player, nullptr);
  // Taking a parent in the main scene moves the player there too, which is what saves it from the
  // unload.
  player->SetParent(keeper);
  auto op = SceneManager::UnloadSceneAsync("Level");
  Frames(2);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
  EXPECT_FALSE(levelRoot);
  EXPECT_EQ(GameObject::FindGlobal("GameManager/Player"), player);
  EXPECT_EQ(player->scene(), &SceneManager::MainScene());
}

TEST_F(ScenesTest, ASecondUnloadOfTheSameSceneWaitsOnTheFirst) {
  SceneManager::LoadSceneAsync("Level");
  Frames(6);
  auto first = SceneManager::UnloadSceneAsync("Level");
  auto second = SceneManager::UnloadSceneAsync("Level");
  EXPECT_EQ(first, second);
  Frames(2);
  EXPECT_TRUE(second->isDone());
  EXPECT_FALSE(second->failed());
  EXPECT_FALSE(Log::Contains("no loaded scene"));
  // The first unload has finished, so there is no operation left to share and this request gets a
  // new one that fails.
  auto late = SceneManager::UnloadSceneAsync("Level");
  Frames(2);
  EXPECT_TRUE(late->failed()) << "once it is gone, asking again is an error";
}

TEST_F(ScenesTest, UnknownSceneEndsFailedWithALogLine) {
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  Frames(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_TRUE(Log::Contains("Nowhere"));
  EXPECT_EQ(SceneManager::LoadedCount(), 1u);
}

TEST_F(ScenesTest, BuilderFailureLeavesNoHalfBuiltScene) {
  SceneManager::Register("Broken", {1, [](Scene&) {
                                       // Made before the builder reports failure, so the loader
                                       // has to destroy it along with the scene.
                                       GameObject::Create("Half");
                                       return false;
                                     }});
  auto op = SceneManager::LoadSceneAsync("Broken");
  Frames(3);
  EXPECT_TRUE(op->failed());
  EXPECT_EQ(GameObject::FindGlobal("Half"), nullptr);
  EXPECT_EQ(SceneManager::LoadedCount(), 1u);
}

}  // namespace
