// The pool: growth by one when dry, first-in first-out reuse, attachment.
#include <gtest/gtest.h>

#include "combat/ObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "resources/Resources.h"
#include "support/WorldTest.h"

namespace {

// Drives an ObjectPool holding one small kind of object and checks how many copies exist, how many
// are ready and which comes out next. MakePool registers a template that builds Markers and sets
// the pool up from it; tests then take copies with SpawnFromPool and give them back with
// ReturnToPool. Marker counts its InitObj calls, so a test can tell how often a copy was
// initialised.
class Marker : public PoolObjBase {
 public:
  int inits = 0;
  void InitObj() override { ++inits; }
};

constexpr const char* kTemplate = "Tests/PooledMarker";

class ObjectPoolTest : public WorldTest {
 protected:
  // The pool list is set before the first frame runs, so the starting copies are in place when
  // this returns and can be counted straight away.
  ObjectPool* MakePool(int size) {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject* parent) {
      engine::GameObject* g = engine::GameObject::Create("Marker", parent);
      g->AddComponent<Marker>()->thisType = PoolObjType::子弹;
      return g;
    });
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<ObjectPool>();
    pool->pools = {{PoolObjType::子弹, kTemplate, size}};
    Frames(1);
    return pool;
  }
  // Counts children of the pool object, active or not. A copy attached to a spawn point is no
  // child of the pool and is left out until it returns.
  size_t Copies(ObjectPool& pool) { return pool.gameObject().childCount(); }
  engine::Transform& Spot(engine::Vector2 at) {
    engine::GameObject* g = engine::GameObject::Create("Spot");
    g->transform().SetPosition(at);
    return g->transform();
  }
};

TEST_F(ObjectPoolTest, ASizeZeroPoolMakesItsFirstCopyOnDemand) {
  ObjectPool* pool = MakePool(0);
  EXPECT_EQ(Copies(*pool), 0u);
  PoolObjBase* obj = pool->SpawnFromPool(PoolObjType::子弹, Spot({1, 2}), false);
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->gameObject().activeSelf());
  // The cast holds because the only registered template makes Markers. One call shows that a copy
  // made on demand is initialised once, not at creation and again at spawning.
  EXPECT_EQ(static_cast<Marker*>(obj)->inits, 1);
  EXPECT_EQ(Copies(*pool), 1u);
}

TEST_F(ObjectPoolTest, GrowsOneCopyAtATimeAndKeepsAllItMade) {
  ObjectPool* pool = MakePool(10);
  EXPECT_EQ(pool->ReadyCount(PoolObjType::子弹), 10u);
  std::vector<PoolObjBase*> out;
  // Ten copies are ready, so the last two of these twelve have to be made on the spot. After the
  // returns all twelve are ready: the extra ones are kept, not thrown away.
  for (int i = 0; i < 12; ++i) out.push_back(pool->SpawnFromPool(PoolObjType::子弹, Spot({0, 0}), false));
  EXPECT_EQ(Copies(*pool), 12u);
  EXPECT_EQ(pool->ReadyCount(PoolObjType::子弹), 0u);
  for (PoolObjBase* obj : out) obj->ReturnToPool();
  EXPECT_EQ(pool->ReadyCount(PoolObjType::子弹), 12u);
  EXPECT_EQ(Copies(*pool), 12u);
  for (PoolObjBase* obj : out) EXPECT_FALSE(obj->gameObject().activeSelf());
}

TEST_F(ObjectPoolTest, HandsCopiesOutOldestFirst) {
  ObjectPool* pool = MakePool(3);
  PoolObjBase* a = pool->SpawnFromPool(PoolObjType::子弹, Spot({0, 0}), false);
  PoolObjBase* b = pool->SpawnFromPool(PoolObjType::子弹, Spot({0, 0}), false);
  // They go back in the reverse of the order they went out, which tells return order from spawn
  // order. A last-in first-out pool would hand out a next.
  b->ReturnToPool();
  a->ReturnToPool();
  // The third original copy is still the oldest ready one, then b, then a.
  PoolObjBase* c = pool->SpawnFromPool(PoolObjType::子弹, Spot({0, 0}), false);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(pool->SpawnFromPool(PoolObjType::子弹, Spot({0, 0}), false), b);
  EXPECT_EQ(pool->SpawnFromPool(PoolObjType::子弹, Spot({0, 0}), false), a);
}

TEST_F(ObjectPoolTest, SetParentDecidesWhetherTheCopyFollowsTheSpawnPoint) {
  ObjectPool* pool = MakePool(2);
  engine::Transform& muzzle = Spot({3, 4});
  muzzle.SetEulerZ(30);
  PoolObjBase* stays = pool->SpawnFromPool(PoolObjType::子弹, muzzle, false);
  PoolObjBase* follows = pool->SpawnFromPool(PoolObjType::子弹, muzzle, true);
  EXPECT_FLOAT_EQ(stays->transform().eulerZ(), 30);
  // Moving the muzzle after both spawns separates the two modes: the loose copy keeps {3, 4}, the
  // attached one goes along to {10, 10}.
  muzzle.SetPosition({10, 10});
  EXPECT_EQ(stays->transform().position(), (engine::Vector3{3, 4, 0}));
  EXPECT_EQ(follows->transform().position(), (engine::Vector3{10, 10, 0}));
  // Returning also has to undo the attachment, or a ready copy would go on moving with the muzzle.
  follows->ReturnToPool();
  EXPECT_EQ(follows->transform().parent(), &pool->transform());
}

TEST_F(ObjectPoolTest, AKindWithoutAPoolIsReportedAndGivesNothing) {
  ObjectPool* pool = MakePool(1);
  // The pool was set up with 子弹 only, so this kind has no queue to take from or to grow.
  EXPECT_EQ(pool->SpawnFromPool(PoolObjType::银币奖励, Spot({0, 0}), false), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Pool: 银币奖励 does not exist"));
}

TEST_F(ObjectPoolTest, RefillsOnlyAnEmptyKindAndClearsDestroyReadyCopies) {
  ObjectPool* pool = MakePool(4);
  // With four ready copies the refill does nothing; adding regardless would give eight.
  pool->ReInsObjsByType(PoolObjType::子弹);
  EXPECT_EQ(pool->ReadyCount(PoolObjType::子弹), 4u);
  pool->ClearObjsByType(PoolObjType::子弹);
  EXPECT_EQ(pool->ReadyCount(PoolObjType::子弹), 0u);
  // The ready count drops at once, but the destroyed objects leave the hierarchy only after a
  // frame.
  Frames(1);
  EXPECT_EQ(Copies(*pool), 0u);
  pool->ReInsObjsByType(PoolObjType::子弹);
  EXPECT_EQ(pool->ReadyCount(PoolObjType::子弹), 4u);
}

TEST_F(ObjectPoolTest, ADestroyedCopyInTheQueueIsSkipped) {
  ObjectPool* pool = MakePool(1);
  engine::Transform& holder = Spot({0, 0});
  PoolObjBase* obj = pool->SpawnFromPool(PoolObjType::子弹, holder, true);
  obj->ReturnToPool();
  obj = pool->SpawnFromPool(PoolObjType::子弹, holder, true);
  // The copy is queued and then destroyed, which leaves a dead entry at the front. The next spawn
  // has to pass over it and still give a live, active object.
  pool->SaveObjToPool(PoolObjType::子弹, *obj);
  engine::Destroy(&obj->gameObject());
  Frames(1);
  PoolObjBase* fresh = pool->SpawnFromPool(PoolObjType::子弹, holder, false);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->gameObject().activeSelf());
}

}  // namespace
