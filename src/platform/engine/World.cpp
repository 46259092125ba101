/*
 * Runs the engine frame by frame over objects owned by scenes and a flat registry of their
 * components. A new component is registered, RefreshComponent takes it through Awake, OnEnable and
 * OnDisable, StartPending gives it Start, and RunUpdate its updates. Destroy just marks and
 * queues; FlushDestroyed tears down at the end of the frame. Handlers may add or remove things in
 * mid-loop, so the frame loops walk by index, removals leave holes or flags, and CompactRegistry
 * clears these once the loops are over.
 */
#include "engine/World.h"

#include <algorithm>
#include <limits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "host/HostBridge.h"

namespace engine {
namespace {
World* g_current = nullptr;
// Waits are due a hair early so that float frame sums do not cost a whole frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World::World() {
  if (g_current) Log::Error("World: a second world replaces the first");
  g_current = this;
  Time::Reset();
  auto main = std::make_unique<Scene>("Main");
  // The main scene must stay first in scenes_, since mainScene() returns the front.
  main->loaded_ = true;
  scenes_.push_back(std::move(main));
  registry_.reserve(1024);
  coroutines_.reserve(64);
}

World::~World() {
  // Tear down newest scene first; components unregister as they go.
  while (!scenes_.empty()) {
    // The objects go while their scene is still in scenes_, so their last handlers can still find
    // it.
    UnloadScene(*scenes_.back());
    scenes_.pop_back();
  }
  coroutines_.clear();
  systems_.clear();
  while (!ownedSystems_.empty()) ownedSystems_.pop_back();
  // A newer world may have taken the pointer over; it is cleared only if it is still this one.
  if (g_current == this) g_current = nullptr;
}

World& World::Current() { return *g_current; }
bool World::Exists() { return g_current != nullptr; }

// ---- frame loop ----

void World::Frame(float unscaledDt) {
  // An advert covering the game holds its time, as a pause box would.
  Time::Advance(unscaledDt, HostBridge::Current().AdvertShowing());
  // Comes before StartPending, so a scene activated here gets its Start and first Update in this
  // same frame.
  ProcessSceneOperations();
  StartPending();
  RunSystems(FrameSystem::Phase::BeforeUpdate);
  RunUpdate(false);
  ResumeCoroutines();
  RunInvokes();
  RunSystems(FrameSystem::Phase::AfterUpdate);
  RunUpdate(true);
  FlushDestroyed();
}

void World::RunFrames(int n, float unscaledDt) {
  for (int i = 0; i < n; ++i) Frame(unscaledDt);
}

void World::RunSeconds(double seconds, float unscaledDt) {
  // Float steps can add up to just under the target; the epsilon saves an extra frame then.
  // unscaledDt must be above 0 for the clock to reach the end.
  const double end = Time::unscaledTime() + seconds - kTimeEpsilon;
  while (Time::unscaledTime() < end) Frame(unscaledDt);
}

namespace {
// An object already doomed (itself or through a parent) never starts.
bool InDoomedTree(const GameObject& g) {
  for (const GameObject* p = &g; p; p = p->parent())
    if (p->IsDestroying()) return true;
  return false;
}
}  // namespace

void World::StartPending() {
  // The count is taken once, so a component registered by a Start waits for the next frame.
  // Unregistering leaves a null slot, which keeps the indices valid.
  for (size_t i = 0, n = registry_.size(); i < n; ++i) {
    Component* c = registry_[i];
    if (c && c->live_ && !c->started_ && !c->destroying_ && !InDoomedTree(*c->gameObject_)) {
      c->started_ = true;
      c->Start();
    }
  }
}

void World::RunUpdate(bool late) {
  for (size_t i = 0, n = registry_.size(); i < n; ++i) {
    Component* c = registry_[i];
    // A component that went live after StartPending is skipped here until it has had its Start.
    if (!c || !c->live_ || !c->started_ || c->destroying_) continue;
    if (late) c->LateUpdate();
    else c->Update();
  }
}

void World::RunSystems(FrameSystem::Phase phase) {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i]->phase() == phase) systems_[i]->Tick(Time::deltaTime(), Time::unscaledDeltaTime());
}

void World::AddSystem(FrameSystem* s) {
  // Adding a system twice has no effect, so it does not tick twice a frame.
  if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}

void World::RemoveSystem(FrameSystem* s) { std::erase(systems_, s); }

// ---- objects and components ----

Scene& World::sceneForNewRoots() { return buildingScene_ ? *buildingScene_ : mainScene(); }

Scene* World::FindScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// A child takes its scene and active state from the parent, which owns it. A root is owned by the
// scene being built, or by the main scene outside a build.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
  Scene& scene = parent ? *parent->scene() : sceneForNewRoots();
  std::unique_ptr<GameObject> g(new GameObject(std::move(name), parent ? nullptr : &scene));
  GameObject* raw = g.get();
  if (parent) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(g));
  } else {
    scene.roots_.push_back(std::move(g));
  }
  return raw;
}

void World::RegisterComponent(Component& c) {
  // The index lets UnregisterComponent find the slot without a search; CompactRegistry must keep
  // it up to date.
  c.registryIndex_ = registry_.size();
  registry_.push_back(&c);
  ++liveComponents_;
  if (buildDepth_ > 0) pendingAwake_.emplace_back(&c);
  else RefreshComponent(c);
}

void World::UnregisterComponent(Component& c) {
  if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
    // Erasing here would shift the entries under a loop that is walking the registry, so a hole is
    // left.
    registry_[c.registryIndex_] = nullptr;
    registryHasHoles_ = true;
    --liveComponents_;
  }
  for (auto& r : coroutines_)
    if (r->owner == &c) StopRecord(*r);
}

void World::EndBuild() {
  // Builds nest, and the outermost one does the waking: at depth 2 the first call drops to 1 and
  // returns, the second reaches 0 and goes on.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  // Awake every component of the finished template in creation order. The list
  // is taken out first: an Awake that builds a template of its own wakes that
  // one on its own, and must not wake the rest of this list under itself.
  std::vector<Ref<Component>> waking;
  waking.swap(pendingAwake_);
  // An earlier Awake may have destroyed a later component; its reference then gives null and is
  // skipped.
  for (const Ref<Component>& ref : waking)
    if (Component* c = ref.Get()) RefreshComponent(*c);
  waking.clear();
  if (pendingAwake_.empty()) pendingAwake_.swap(waking);  // keep the capacity for the next build
}

// Brings a component in line with its enabled flag, its object's active state and its destruction
// mark. Calling it again with nothing changed does nothing.
void World::RefreshComponent(Component& c) {
  GameObject& g = *c.gameObject_;
  if (c.destroying_ && !c.live_) return;
  if (!c.awoken_) {
    // Awake is put off while a build runs or the object is inactive. It does not depend on
    // enabled_: a disabled component on an active object still wakes, without OnEnable.
    if (buildDepth_ > 0 || !g.activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may itself have changed the enabled flag or the object's state.
  const bool shouldLive = c.enabled_ && g.activeInHierarchy_ && !c.destroying_;
  if (shouldLive && !c.live_) {
    // Set before OnEnable so that a coroutine started there is accepted; StartCoroutine refuses an
    // owner that is not live.
    c.live_ = true;
    c.OnEnable();
  } else if (!shouldLive && c.live_) {
    // Cleared before OnDisable, so the handler cannot start a new coroutine after the old ones
    // were stopped.
    c.live_ = false;
    StopAllCoroutines(c);
    c.OnDisable();
  }
}

// Marks just the object itself, and the mark keeps it from being queued twice. Its started
// components and its children go on updating until the flush, while InDoomedTree keeps new ones
// from starting.
void World::Destroy(GameObject* g) {
  if (!g || g->destroying_) return;
  g->destroying_ = true;
  destroyQueue_.emplace_back(g);
}

void World::Destroy(Component* c) {
  if (!c || c->destroying_) return;
  c->destroying_ = true;
  destroyComponentQueue_.emplace_back(c);
}

void World::DisableTree(GameObject& g) {
  // The flag goes first, since RefreshComponent reads it to decide on OnDisable. Parents are
  // disabled before their children.
  g.activeInHierarchy_ = false;
  for (size_t i = 0; i < g.components_.size(); ++i) RefreshComponent(*g.components_[i]);
  for (size_t i = 0; i < g.children_.size(); ++i) DisableTree(*g.children_[i]);
}

void World::NotifyDestroyTree(GameObject& g) {
  for (size_t i = 0; i < g.components_.size(); ++i) {
    Component& c = *g.components_[i];
    c.destroying_ = true;
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
  }
  for (size_t i = 0; i < g.children_.size(); ++i) NotifyDestroyTree(*g.children_[i]);
}

void World::MarkDestroying(GameObject& g) {
  g.destroying_ = true;
  for (auto& c : g.components_) c->destroying_ = true;
  for (auto& child : g.children_) MarkDestroying(*child);
}

void World::MarkDyingNow(GameObject& g) {
  g.dyingNow_ = true;
  for (auto& child : g.children_) MarkDyingNow(*child);
}

void World::DestroyImmediate(GameObject* g) {
  // A handler that destroys (part of) a tree being destroyed must not free it
  // under the walk; the walk destroys it anyway.
  if (!g || g->dyingNow_) return;
  // The whole tree is marked before the first handler runs, so a nested DestroyImmediate on some
  // part of it returns at once.
  MarkDyingNow(*g);
  g->destroying_ = true;
  DisableTree(*g);
  NotifyDestroyTree(*g);
  // Run after the handlers, so it also marks components and children they added.
  MarkDestroying(*g);
  // Ownership is taken out of the hierarchy first; the memory goes at the reset, after the
  // handlers have finished.
  std::unique_ptr<GameObject> owned = g->Detach();
  owned.reset();
}

void World::DestroyComponentNow(Component& c) {
  // OnDisable or OnDestroy may free the component; the reference shows whether it is still there
  // before it is touched again.
  Ref<Component> ref(&c);
  c.destroying_ = true;
  RefreshComponent(c);
  if (ref && c.awoken_) c.OnDestroy();
  if (!ref) return;
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void World::FlushDestroyed() {
  // Handlers may queue more destruction; keep going until the queues are empty.
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    // Components go before objects. The size is read on each pass because handlers can lengthen
    // the queue.
    for (size_t i = 0; i < destroyComponentQueue_.size(); ++i)
      if (Component* c = destroyComponentQueue_[i].Get()) DestroyComponentNow(*c);
    destroyComponentQueue_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i)
      if (GameObject* g = destroyQueue_[i].Get()) DestroyImmediate(g);
    destroyQueue_.clear();
  }
  CompactRegistry();
}

void World::CompactRegistry() {
  if (registryHasHoles_) {
    // Slides the live entries down in creation order: A, hole, C becomes A, C, and C's index
    // changes from 2 to 1.
    size_t out = 0;
    for (Component* c : registry_) {
      if (!c) continue;
      c->registryIndex_ = out;
      registry_[out++] = c;
    }
    registry_.resize(out);
    registryHasHoles_ = false;
  }
  std::erase_if(coroutines_, [](const auto& r) { return r->finished; });
  std::erase_if(invokes_, [](const PendingInvoke& p) { return p.cancelled; });
}

// ---- scenes ----

void World::ProcessSceneOperations() {
  for (size_t i = 0; i < operations_.size(); ++i) {
    AsyncOperation& op = *operations_[i];
    if (op.done_) continue;
    if (op.framesLeft_ > 0) {
      --op.framesLeft_;
      if (!op.unload_) {
        auto it = builders_.find(op.sceneName_);
        // Dividing by total + 1 keeps progress under 0.9 while frames remain to be counted. For 3
        // frames, counting down from 3 gives 0.225, 0.45 and 0.675.
        const int total = it != builders_.end() ? std::max(1, it->second.loadFrames) : 1;
        op.progress_ = 0.9f * static_cast<float>(total - op.framesLeft_) / static_cast<float>(total + 1);
      }
      continue;
    }
    if (op.unload_) {
      Scene* s = FindScene(op.sceneName_);
      // The main scene cannot be unloaded; asking for it fails like an unknown name.
      if (s && s != &mainScene()) {
        UnloadScene(*s);
        std::erase_if(scenes_, [s](const auto& p) { return p.get() == s; });
      } else {
        Log::Warning("UnloadSceneAsync: no loaded scene named " + op.sceneName_);
        op.failed_ = true;
      }
      op.progress_ = 1;
      op.done_ = true;
      continue;
    }
    op.progress_ = 0.9f;
    if (op.allowSceneActivation) ActivateScene(op);
  }
  std::erase_if(operations_, [](const auto& op) { return op->done_; });
}

void World::ActivateScene(AsyncOperation& op) {
  auto it = builders_.find(op.sceneName_);
  op.progress_ = 1;
  op.done_ = true;
  if (it == builders_.end()) {
    Log::Error("LoadSceneAsync: no scene named " + op.sceneName_);
    op.failed_ = true;
    return;
  }
  scenes_.push_back(std::make_unique<Scene>(op.sceneName_));
  Scene* scene = scenes_.back().get();
  // Restored afterwards, so a build started inside another one returns new roots to the outer
  // scene.
  Scene* previous = buildingScene_;
  buildingScene_ = scene;
  BeginBuild();
  const bool ok = it->second.build(*scene);
  // Wakes the components before the result is looked at, unless an outer build is open.
  // buildingScene_ is still set, so roots made in an Awake land in this scene, and a failed build
  // is unloaded with its usual handlers.
  EndBuild();
  buildingScene_ = previous;
  if (!ok) {
    op.failed_ = true;
    UnloadScene(*scene);
    std::erase_if(scenes_, [scene](const auto& p) { return p.get() == scene; });
    return;
  }
  scene->loaded_ = true;
}

void World::UnloadScene(Scene& s) {
  while (!s.roots_.empty()) DestroyImmediate(s.roots_.back().get());
  s.loaded_ = false;
}

// ---- timed steps ----

CoroutineHandle World::StartCoroutine(Component& owner, Co co) {
  if (!owner.live_) {
    Log::Warning("StartCoroutine: the component is not active, the step does not start");
    return {};
  }
  if (co.done()) return {};
  auto rec = std::make_unique<CoroutineRecord>();
  rec->owner = &owner;
  rec->id = nextCoroutineId_++;
  rec->current = co.handle();
  co.handle().promise().record = rec.get();
  rec->root = std::move(co);
  // The record lives on the heap, so this reference holds even if the body starts more coroutines
  // and the vector grows.
  CoroutineRecord& r = *rec;
  coroutines_.push_back(std::move(rec));
  r.running = true;
  // The first step runs at once, inside StartCoroutine, up to its first wait.
  r.current.resume();
  r.running = false;
  if (r.root.done() || r.stopRequested) StopRecord(r);
  return {r.id};
}

void World::StopRecord(CoroutineRecord& r) {
  if (r.finished) return;
  if (r.running) {
    r.stopRequested = true;  // it cannot be destroyed while it runs; done after it suspends
    return;
  }
  r.finished = true;
  r.condition = nullptr;
  // Drops the coroutine itself; the finished record stays in the list until CompactRegistry, as a
  // loop may be walking it.
  r.root = Co();
}

void World::StopCoroutine(Component& owner, CoroutineHandle h) {
  for (auto& r : coroutines_)
    if (r->id == h.id && r->owner == &owner) StopRecord(*r);
}

void World::StopAllCoroutines(Component& owner) {
  for (auto& r : coroutines_)
    if (r->owner == &owner) StopRecord(*r);
}

// The epsilon makes a wait for 2.0 due at 1.9999995. An empty condition is never due.
bool World::IsDue(const CoroutineRecord& r) const {
  switch (r.wait) {
    case WaitKind::Frame: return Time::frameCount() >= r.wakeFrame;
    case WaitKind::ScaledTime: return Time::time() + kTimeEpsilon >= r.wakeAt;
    case WaitKind::RealTime: return Time::unscaledTime() + kTimeEpsilon >= r.wakeAt;
    case WaitKind::Condition: return r.condition && r.condition();
    case WaitKind::None: return true;
  }
  return true;
}

void World::ResumeCoroutines() {
  // A coroutine started during this pass has already run its first step, so it is left for the
  // next frame.
  for (size_t i = 0, n = coroutines_.size(); i < n; ++i) {
    CoroutineRecord& r = *coroutines_[i];
    if (r.finished || !IsDue(r)) continue;
    r.wait = WaitKind::None;
    r.running = true;
    r.current.resume();
    r.running = false;
    if (r.root.done() || r.stopRequested) StopRecord(r);
  }
}

// ---- activity ----

WorldActivity World::Activity() const {
  WorldActivity a;
  // Starts out as busy, so each early return below reports work; the flag is cleared once nothing
  // was found.
  a.everyFrame = true;
  if (!operations_.empty() || !pendingAwake_.empty() || !destroyQueue_.empty() || !destroyComponentQueue_.empty())
    return a;
  for (const Component* c : registry_)
    if (c && c->live_ && !c->destroying_ && (!c->started_ || c->worksEveryFrame_)) return a;
  for (const FrameSystem* s : systems_)
    if (s->busy()) return a;
  const double scale = Time::timeScale();
  double due = std::numeric_limits<double>::infinity();
  auto onGameTime = [&](double at) {
    // Turns game time into real seconds: due at 5, now 3, scale 0.5 gives 4. At scale 0 the wait
    // adds nothing, and due can stay infinite.
    if (scale > 0) due = std::min(due, (at - Time::time()) / scale);
  };
  for (const auto& r : coroutines_) {
    if (r->finished) continue;
    if (r->wait == WaitKind::ScaledTime) onGameTime(r->wakeAt);
    else if (r->wait == WaitKind::RealTime) due = std::min(due, r->wakeAt - Time::unscaledTime());
    else return a;  // a frame, a condition
  }
  for (const PendingInvoke& p : invokes_)
    if (!p.cancelled && p.owner) onGameTime(p.due);
  a.everyFrame = false;
  // Something already overdue gives 0, not a negative wait.
  a.nextDueIn = std::max(0.0, due);
  return a;
}

// ---- delayed calls ----

void World::Invoke(Component& owner, std::string_view name, float delay) {
  bool known = false;
  for (const auto& entry : owner.invokables_) known = known || entry.first == name;
  if (!known) {
    Log::Error("Invoke: no method named " + std::string(name));
    return;
  }
  // Due on game time, so the delay stands still while the game is paused.
  invokes_.push_back({Ref<Component>(&owner), std::string(name), Time::time() + delay, false});
}

void World::CancelInvoke(Component& owner, std::string_view name, bool all) {
  // Entries are flagged and not erased, since this may be called from inside RunInvokes.
  for (auto& p : invokes_)
    if (p.owner == &owner && (all || p.name == name)) p.cancelled = true;
}

bool World::IsInvoking(const Component& owner, std::string_view name) const {
  for (const auto& p : invokes_)
    if (!p.cancelled && p.owner.Address() == &owner && p.name == name && p.owner) return true;
  return false;
}

void World::RunInvokes() {
  // With the count fixed, a call queued with no delay by another delayed call runs next frame, not
  // in an endless loop here.
  for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
    if (invokes_[i].cancelled || Time::time() + kTimeEpsilon < invokes_[i].due) continue;
    // Marked as spent before the call, so the method can queue itself again and IsInvoking no
    // longer counts this entry.
    invokes_[i].cancelled = true;
    Component* c = invokes_[i].owner.Get();
    // A disabled component still gets its call; just a destroyed one is passed over.
    if (!c || c->destroying_) continue;
    const std::string name = invokes_[i].name;  // the call may add invokes and move the list
    c->CallByName(name);
  }
}

}  // namespace engine
