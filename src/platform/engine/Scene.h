#pragma once
// A loaded scene: it owns its root objects. The main scene lives for the whole
// run; level scenes are loaded on top of it and unloaded again.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  size_t rootCount() const { return roots_.size(); }
  GameObject* GetRoot(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  GameObject* FindRoot(std::string_view name) const;

 private:
  friend class GameObject;
  friend class World;
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
