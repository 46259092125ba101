#pragma once
// The running engine: scenes, the component registry in creation order, the
// frame loop, timed steps, delayed calls and the plugged-in frame systems
// (contacts, tweens). One world exists at a time; the game reaches it through
// World::Current() and the static facades (Time, SceneManager, ...).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

namespace engine {

class Component;
class GameObject;
class Scene;

// A system that runs at a fixed point of every frame (contacts, tweens, UI).
class FrameSystem {
 public:
  enum class Phase { BeforeUpdate, AfterUpdate };
  virtual ~FrameSystem() = default;
  virtual Phase phase() const = 0;
  // dt and unscaledDt are this frame's times.
  virtual void Tick(float dt, float unscaledDt) = 0;
  // True while the system changes things by itself every frame (a tween playing).
  virtual bool busy() const { return false; }
};

// What the frames to come would do without new input (World::Activity): a back
// end that would rather wait than run frames that change nothing (the desktop
// loop at a still screen) runs one again on input or once nextDueIn has passed.
struct WorldActivity {
  // Something works every frame: a live component with an Update or LateUpdate,
  // one yet to start, a scene loading, a step waiting for a frame or a
  // condition, a busy frame system.
  bool everyFrame = false;
  // Else the real seconds until the next timed step or delayed call is due;
  // infinity when none is (a step on game time waits for ever while paused).
  double nextDueIn = 0;
  bool still() const { return !everyFrame; }
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  // One whole frame: time, scene loads, Start, systems, Update, timed steps,
  // delayed calls, LateUpdate, then the end-of-frame destruction.
  void Frame(float unscaledDt = 1.0f / 60.0f);
  void RunFrames(int n, float unscaledDt = 1.0f / 60.0f);
  // Runs frames until seconds of unscaled time have passed.
  void RunSeconds(double seconds, float unscaledDt = 1.0f / 60.0f);

  Scene& mainScene() { return *scenes_.front(); }
  Scene* FindScene(std::string_view name) const;
  Scene& sceneAt(size_t i) { return *scenes_[i]; }
  size_t sceneCount() const { return scenes_.size(); }
  Scene& sceneForNewRoots();

  GameObject* CreateObject(std::string name, GameObject* parent);
  void Destroy(GameObject* g);
  void Destroy(Component* c);
  void DestroyImmediate(GameObject* g);

  // While a template is being built, Awake and OnEnable wait until the whole
  // object exists, so that components can find their siblings in Awake.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  void AddSystem(FrameSystem* s);
  void RemoveSystem(FrameSystem* s);
  // The world's own instance of a system, made on first use and destroyed after
  // the scenes (so components can still unregister from it while they go).
  template <class T>
  T& GetOrCreateSystem() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    ownedSystems_.push_back(std::move(owned));
    AddSystem(&ref);
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (FrameSystem* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

  size_t componentCount() const { return liveComponents_; }
  // Whether the next frame would change anything by itself, after this frame.
  WorldActivity Activity() const;

 private:
  friend class Component;
  friend class GameObject;
  friend class SceneManager;

  void RegisterComponent(Component& c);
  void UnregisterComponent(Component& c);
  void RefreshComponent(Component& c);
  void RefreshTree(GameObject& g);
  void MarkDestroying(GameObject& g);
  void MarkDyingNow(GameObject& g);
  void DisableTree(GameObject& g);
  void NotifyDestroyTree(GameObject& g);
  void DestroyComponentNow(Component& c);

  void StartPending();
  void RunUpdate(bool late);
  void RunSystems(FrameSystem::Phase phase);
  void ProcessSceneOperations();
  void ActivateScene(AsyncOperation& op);
  void UnloadScene(Scene& s);
  void FlushDestroyed();
  void CompactRegistry();

  CoroutineHandle StartCoroutine(Component& owner, Co co);
  void StopCoroutine(Component& owner, CoroutineHandle h);
  void StopAllCoroutines(Component& owner);
  void ResumeCoroutines();
  bool IsDue(const CoroutineRecord& r) const;
  void StopRecord(CoroutineRecord& r);

  struct PendingInvoke {
    Ref<Component> owner;
    std::string name;
    double due = 0;
    bool cancelled = false;
  };
  void Invoke(Component& owner, std::string_view name, float delay);
  void CancelInvoke(Component& owner, std::string_view name, bool all);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  void RunInvokes();

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::shared_ptr<AsyncOperation>> operations_;
  Scene* buildingScene_ = nullptr;

  std::vector<Component*> registry_;
  size_t liveComponents_ = 0;
  bool registryHasHoles_ = false;
  int buildDepth_ = 0;
  std::vector<Ref<Component>> pendingAwake_;

  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;

  std::vector<std::unique_ptr<CoroutineRecord>> coroutines_;
  unsigned nextCoroutineId_ = 1;
  std::vector<PendingInvoke> invokes_;

  std::vector<FrameSystem*> systems_;
  std::vector<std::unique_ptr<FrameSystem>> ownedSystems_;
};

// Unity-style shortcuts used throughout the game code.
inline void Destroy(GameObject* g) { World::Current().Destroy(g); }
inline void Destroy(Component* c) { World::Current().Destroy(c); }
inline void DestroyImmediate(GameObject* g) { World::Current().DestroyImmediate(g); }

}  // namespace engine
