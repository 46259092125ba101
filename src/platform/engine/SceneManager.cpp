/*
 * Static access to the current world's scenes and scene builders. Loading and unloading only queue
 * an AsyncOperation in the world's list and return it, so the caller and the world share one
 * object.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

void SceneManager::Register(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  World::Current().builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  auto& b = World::Current().builders_;
  return b.find(name) != b.end();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  World& w = World::Current();
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  auto it = w.builders_.find(name);
  // At least one frame even if loadFrames is 0; an unregistered name also gets an operation, with
  // one frame.
  op->framesLeft_ = it != w.builders_.end() ? std::max(1, it->second.loadFrames) : 1;
  w.operations_.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  World& w = World::Current();
  // Two leaving paths may both ask (a result panel, then the next load): the
  // scene goes once and both wait on the same operation.
  for (const auto& pending : w.operations_)
    if (pending->unload_ && !pending->done_ && pending->sceneName_ == name) return pending;
  // A finished unload is not reused, so a scene that was loaded again gets a new operation.
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  op->unload_ = true;
  op->framesLeft_ = 1;
  w.operations_.push_back(op);
  return op;
}

Scene* SceneManager::GetSceneByName(std::string_view name) { return World::Current().FindScene(name); }
Scene& SceneManager::MainScene() { return World::Current().mainScene(); }
size_t SceneManager::LoadedCount() { return World::Current().sceneCount(); }

}  // namespace engine
