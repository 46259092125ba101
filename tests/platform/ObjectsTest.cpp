// Objects, the hierarchy and the component lifecycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

// Tests how objects are found, nested, moved and destroyed, and in which order their components
// receive their hooks. Probe components append a line to this one shared list at each hook, and
// the tests compare the list with the expected order. Awake and OnEnable come as soon as a
// component is added to an active object, or at EndBuild inside a build; Start and Update come
// with the frames. Destroy waits for the end of a frame, while DestroyImmediate acts at once.
std::vector<std::string> g_events;

// Records every hook it receives as "<name>.<hook>".
class Probe : public Component {
 public:
  explicit Probe(std::string n) : name(std::move(n)) {}
  std::string name;
  void Awake() override { g_events.push_back(name + ".Awake"); }
  void OnEnable() override { g_events.push_back(name + ".OnEnable"); }
  void Start() override { g_events.push_back(name + ".Start"); }
  void Update() override { g_events.push_back(name + ".Update"); }
  void OnDisable() override { g_events.push_back(name + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(name + ".OnDestroy"); }
};

class ObjectsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The list outlives a single test, so hooks left from an earlier one would otherwise show up
    // in the next comparison.
    g_events.clear();
  }
};

TEST_F(ObjectsTest, FindByPathWalksNamedChildren) {
  GameObject* root = GameObject::Create("Panel");
  GameObject* unlist = GameObject::Create("UnList", root);
  GameObject* weapon = GameObject::Create("MainWeapon", unlist);
  GameObject* img = GameObject::Create("Img", weapon);
  EXPECT_EQ(root->Find("UnList/MainWeapon/Img"), img);
  EXPECT_EQ(root->Find("UnList/MainWeapon"), weapon);
  // A segment that matches nothing ends the search with null, even though Img exists elsewhere
  // below.
  EXPECT_EQ(root->Find("UnList/Missing/Img"), nullptr);
  EXPECT_EQ(root->Find("MainWeapon"), nullptr) << "only direct children match a segment";
  // The global search starts at the root's own name, whereas Find starts with the children of the
  // object it is called on.
  EXPECT_EQ(GameObject::FindGlobal("Panel/UnList/MainWeapon/Img"), img);
}

TEST_F(ObjectsTest, ActiveInHierarchyFollowsAncestors) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  GameObject* c = GameObject::Create("c", b);
  b->SetActive(false);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_FALSE(c->activeInHierarchy());
  // Turning off b leaves the flag of c untouched; c is off only through its ancestor.
  EXPECT_TRUE(c->activeSelf());
  c->SetActive(false);
  b->SetActive(true);
  EXPECT_FALSE(c->activeInHierarchy()) << "its own flag still holds it off";
  c->SetActive(true);
  EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(ObjectsTest, LifecycleOrderOverFrames) {
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Probe>("p");
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable"})) << "Awake and OnEnable at once";
  // The first frame gives Start and then Update, the second only Update.
  Frames(2);
  g->SetActive(false);
  Frames(1);
  Destroy(g);
  // The last entry is still OnDisable from SetActive(false). As the object is already off,
  // destroying it adds OnDestroy without a second OnDisable.
  EXPECT_NE(g_events.back(), "p.OnDestroy") << "Destroy waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update",
                                                "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(ObjectsTest, UpdatesRunInCreationOrderAcrossObjects) {
  GameObject* late = GameObject::Create("late");
  GameObject* early = GameObject::Create("early");
  // Added to the object that was created second, to show that the order follows the adding of
  // components, not the creation of objects or their grouping. All three Starts also come before
  // the first Update.
  early->AddComponent<Probe>("first");
  late->AddComponent<Probe>("second");
  early->AddComponent<Probe>("third");
  // Drops the Awake and OnEnable lines so that the comparison covers the frame alone.
  g_events.clear();
  Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"first.Start", "second.Start", "third.Start", "first.Update",
                                                "second.Update", "third.Update"}));
}

TEST_F(ObjectsTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* g = GameObject::Create("g");
  g->SetActive(false);
  g->AddComponent<Probe>("p");
  Frames(1);
  // Even Awake waits while the object is inactive, and the frame that passes does not bring it on.
  EXPECT_TRUE(g_events.empty());
  g->SetActive(true);
  Frames(1);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(ObjectsTest, BuildDefersAwakeSoSiblingsAreFound) {
  struct NeedsSibling : Component {
    bool found = false;
    // This search succeeds only if Awake runs after both components are added. Without the build
    // it would run inside the first AddComponent, before the Probe exists.
    void Awake() override { found = gameObject().GetComponent<Probe>() != nullptr; }
  };
  world().BeginBuild();
  GameObject* g = GameObject::Create("template");
  auto* needs = g->AddComponent<NeedsSibling>();
  g->AddComponent<Probe>("p");
  EXPECT_TRUE(g_events.empty());
  world().EndBuild();
  EXPECT_TRUE(needs->found);
}

TEST_F(ObjectsTest, ATemplateBuiltInsideAwakeLeavesTheBuilderAwakeFirst) {
  // A panel that builds its list entries in Awake, inside the main scene's build.
  struct Builder : Probe {
    Builder() : Probe("builder") {}
    void Awake() override {
      g_events.push_back("builder.Awake begins");
      // Opens a build inside the outer one that is just being finished. The inner EndBuild must
      // wake the entry alone and leave the sibling, still waiting in the outer build, until the
      // builder has had its Awake and OnEnable.
      world->BeginBuild();
      GameObject::Create("entry", &gameObject())->AddComponent<Probe>("entry");
      world->EndBuild();
      g_events.push_back("builder.Awake ends");
    }
    World* world = nullptr;
  };
  world().BeginBuild();
  GameObject* g = GameObject::Create("panel");
  // The pointer can be set after AddComponent because the open build holds Awake back until
  // EndBuild.
  g->AddComponent<Builder>()->world = &world();
  g->AddComponent<Probe>("sibling");
  world().EndBuild();
  EXPECT_EQ(g_events, (std::vector<std::string>{"builder.Awake begins", "entry.Awake", "entry.OnEnable",
                                                "builder.Awake ends", "builder.OnEnable", "sibling.Awake",
                                                "sibling.OnEnable"}));
}

TEST_F(ObjectsTest, DisabledComponentSkipsUpdateButWasAwoken) {
  GameObject* g = GameObject::Create("g");
  auto* p = g->AddComponent<Probe>("p");
  p->SetEnabled(false);
  Frames(1);
  // The frame brought neither Start nor Update, since the component was disabled before its first
  // one.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
  p->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(g_events.back(), "p.Update");
}

TEST_F(ObjectsTest, RefToDestroyedObjectReadsMissing) {
  GameObject* g = GameObject::Create("g");
  auto* p = g->AddComponent<Probe>("p");
  Ref<GameObject> rg(g);
  Ref<Probe> rp(p);
  // A list of references does not shrink by itself when an object dies; its owner removes the
  // missing entries, as erase_if does below.
  std::vector<Ref<Probe>> list{rp};
  DestroyImmediate(g);
  EXPECT_FALSE(rg);
  EXPECT_TRUE(rg.IsMissing());
  // Destroying the object also takes its component, so a reference to either one reads as gone.
  EXPECT_EQ(rp.Get(), nullptr);
  std::erase_if(list, [](const Ref<Probe>& r) { return r.IsMissing(); });
  EXPECT_TRUE(list.empty());
}

TEST_F(ObjectsTest, DestroyingParentDestroysChildrenAndTheirComponents) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Probe>("c");
  Ref<GameObject> rc(child);
  Destroy(parent);
  Frames(1);
  EXPECT_FALSE(rc);
  EXPECT_EQ(g_events.back(), "c.OnDestroy");
  // The probe was the only component in the world, so none may be left registered once the parent
  // has gone.
  EXPECT_EQ(world().componentCount(), 0u);
}

TEST_F(ObjectsTest, ComponentDestroyingItsObjectInUpdateIsSafe) {
  struct SelfDestruct : Component {
    // The component destroys itself while the update pass is still running, so the pass must cope
    // with entries that vanish under it.
    void Update() override { DestroyImmediate(&gameObject()); }
  };
  GameObject* g = GameObject::Create("g");
  g->AddComponent<SelfDestruct>();
  g->AddComponent<Probe>("after");
  Frames(2);
  EXPECT_EQ(GameObject::FindGlobal("g"), nullptr);
  // The probe was due right after in the same frame, yet it must not get even that one Update.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "after.Update"), 0);
}

TEST_F(ObjectsTest, SiblingOrderAndMoveToLast) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", root);
  GameObject* c = GameObject::Create("c", root);
  // The order a, b, c becomes b, c, a: the others move up and keep their order.
  a->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(root->GetChild(1), c);
  EXPECT_EQ(root->GetChild(2), a);
  c->SetSiblingIndex(0);
  EXPECT_EQ(c->GetSiblingIndex(), 0);
}

TEST_F(ObjectsTest, ReparentKeepsWorldPoseOrLocalValues) {
  GameObject* holder = GameObject::Create("holder");
  holder->transform().SetLocalPosition({10, 0, 0});
  holder->transform().SetLocalEulerZ(90);
  holder->transform().SetLocalScale({2, 2, 1});
  GameObject* item = GameObject::Create("item");
  item->transform().SetLocalPosition({10, 4, 0});

  // With true the world pose stays and the local values are worked out anew. The item lies (0, 4)
  // from the holder; turned back by 90 degrees that is (4, 0), and divided by the scale of 2 it
  // gives (2, 0).
  item->SetParent(holder, true);
  const Vector3 kept = item->transform().position();
  EXPECT_NEAR(kept.x, 10, 1e-4);
  EXPECT_NEAR(kept.y, 4, 1e-4);
  EXPECT_NEAR(item->transform().localPosition().x, 2, 1e-4) << "4 units up is 2 local units along the turned x";
  // The world angle stays 0 although the holder is turned by 90 degrees.
  EXPECT_NEAR(item->transform().eulerZ(), 0, 1e-4);

  GameObject* other = GameObject::Create("other");
  other->SetParent(holder, false);
  other->transform().SetLocalPosition({1, 0, 0});
  // Local (1, 0) is scaled to (2, 0), turned to (0, 2) and moved by the holder's (10, 0), which
  // gives (10, 2).
  EXPECT_NEAR(other->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(other->transform().position().y, 2, 1e-4);
}

TEST_F(ObjectsTest, ReparentUnderOwnDescendantIsRefused) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  b->SetParent(nullptr);
  a->SetParent(b);  // allowed now: b is a root
  EXPECT_EQ(a->parent(), b);
  // This would close a loop, as a now hangs under b. The call is refused with a log line and b
  // stays a root.
  b->SetParent(a);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_TRUE(Log::Contains("own descendant"));
}

TEST_F(ObjectsTest, ReparentUnderInactiveParentDisables) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Probe>("p");
  g->SetParent(off);
  // The object's own flag was never changed; moving it under an inactive parent is enough to send
  // OnDisable.
  EXPECT_EQ(g_events.back(), "p.OnDisable");
}

}  // namespace

namespace {

TEST_F(ObjectsTest, AnObjectDestroyedInAwakeNeverStarts) {
  struct Quitter : Component {
    // Destroy only marks the object until the end of the frame, so the child's probe still exists
    // when the first frame begins. It must be passed over for Start and then receive its
    // OnDestroy.
    void Awake() override { Destroy(&gameObject()); }
  };
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  world().BeginBuild();
  parent->AddComponent<Quitter>();
  child->AddComponent<Probe>("c");
  world().EndBuild();
  Frames(2);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "c.Start"), 0);
  EXPECT_EQ(g_events.back(), "c.OnDestroy");
}

}  // namespace

namespace {

TEST_F(ObjectsTest, DestroyingAnObjectFromItsOwnOnDisableIsSafe) {
  struct Reentrant : Component {
    // Destroys the parent if there is one, otherwise the object itself. Both objects carry this
    // component, so the destruction of the parent is asked for again while it is already under
    // way.
    void OnDisable() override { DestroyImmediate(gameObject().parent() ? gameObject().parent() : &gameObject()); }
  };
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Reentrant>();
  child->AddComponent<Probe>("after");
  parent->AddComponent<Reentrant>();
  DestroyImmediate(parent);
  EXPECT_EQ(GameObject::FindGlobal("parent"), nullptr);
  // Exactly one: the repeated requests must neither run the hook twice nor lose it.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "after.OnDestroy"), 1);
}

}  // namespace
