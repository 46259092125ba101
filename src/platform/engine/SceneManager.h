#pragma once
// Additive scene loading. A scene is made by a builder registered under its
// name; loading prepares it over a few frames (progress below 0.9), then holds
// at 0.9 until activation is allowed, then builds it and reports done.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  // The scene name this operation loads or unloads.
  const std::string& sceneName() const { return sceneName_; }
  // A failed load (no builder, or the builder reported a fault) still ends done.
  bool failed() const { return failed_; }

 private:
  friend class World;
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool unload_ = false;
  int framesLeft_ = 0;
};

struct SceneBuilder {
  // Frames spent "loading" before the scene is ready to activate.
  int loadFrames = 3;
  // Fills the new scene; returns false (after logging the fault) when it cannot.
  std::function<bool(Scene&)> build;
};

class SceneManager {
 public:
  static void Register(std::string name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  static Scene* GetSceneByName(std::string_view name);
  static Scene& MainScene();
  static size_t LoadedCount();
};

}  // namespace engine
