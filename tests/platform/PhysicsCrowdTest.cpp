// Crowded scenes checked against plain geometry: every step, every pair of
// shapes that overlap gets exactly one stay call on each side, and no other
// pair gets any; circle queries find exactly the overlapping shapes. Pairs
// within a hair of touching are left out, where rounding may go either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "PhysicsTest.h"

using namespace engine;

namespace {

constexpr float kHair = 1e-3f;

// Counts the stay calls its object gets, by the other collider.
class StayCounter : public Component {
 public:
  explicit StayCounter(std::map<std::pair<uint32_t, uint32_t>, int>& counts) : counts_(counts) {}
  void OnTriggerStay2D(Collider& other) override { ++counts_[{self->id(), other.id()}]; }
  void OnCollisionStay2D(Collider& other) override { ++counts_[{self->id(), other.id()}]; }
  Collider* self = nullptr;

 private:
  std::map<std::pair<uint32_t, uint32_t>, int>& counts_;
};

// A shape as plain geometry, in the world.
struct Solid {
  bool box;
  Vector2 center;
  float angle;     // degrees
  Vector2 half;    // boxes
  float radius;    // circles
};

// How far apart two shapes are along the axis that separates them best
// (negative: they overlap).
float Gap(const Solid& a, const Solid& b) {
  if (!a.box && !b.box) return Vector2::Distance(a.center, b.center) - a.radius - b.radius;
  if (!a.box) return Gap(b, a);
  if (!b.box) {
    const Vector2 local = Rotate(b.center - a.center, -a.angle);
    const Vector2 nearest{std::clamp(local.x, -a.half.x, a.half.x), std::clamp(local.y, -a.half.y, a.half.y)};
    const bool inside = nearest == local;
    return inside ? -b.radius : Vector2::Distance(local, nearest) - b.radius;
  }
  float gap = -1e9f;
  for (const Solid* s : {&a, &b})
    for (Vector2 axis : {Rotate({1, 0}, s->angle), Rotate({0, 1}, s->angle)}) {
      auto reach = [&](const Solid& o) {
        return std::fabs(Vector2::Dot(Rotate({1, 0}, o.angle), axis)) * o.half.x +
               std::fabs(Vector2::Dot(Rotate({0, 1}, o.angle), axis)) * o.half.y;
      };
      gap = std::max(gap, std::fabs(Vector2::Dot(b.center - a.center, axis)) - reach(a) - reach(b));
    }
  return gap;
}

bool Unclear(float gap) { return gap != 0 && std::fabs(gap) < kHair; }

struct CrowdCase {
  const char* name;
  Vector2 origin;     // where the crowd is
  float area;         // side of the square it moves in
  int circles, boxes;
  float minSize, maxSize;
  bool turn;          // boxes turn at random, or stay axis-aligned on whole coordinates
  int wide;           // extra shapes far larger than the grid's cells
};

class PhysicsCrowd : public PhysicsTest, public ::testing::WithParamInterface<CrowdCase> {
 protected:
  struct Body {
    GameObject* g;
    Collider* c;
    Solid solid;
    bool isStatic;
    int layer;
  };

  void Populate() {
    const CrowdCase& k = GetParam();
    std::uniform_real_distribution<float> size(k.minSize, k.maxSize);
    for (int i = 0; i < k.circles + k.boxes + k.wide; ++i) {
      const bool wide = i >= k.circles + k.boxes;
      const bool box = wide || i >= k.circles;
      const float s = wide ? 60 + 20 * static_cast<float>(i % 3) : size(rng_);
      Solid solid{box, Place(), 0, {s * 0.5f, wide && i % 2 ? 0.5f : s * 0.4f}, s * 0.5f};
      GameObject* g = box ? Box("b" + std::to_string(i), solid.center, solid.half * 2, true)
                          : Circle("c" + std::to_string(i), solid.center, solid.radius, true);
      Collider* c = &ColliderOf(g);
      auto* counter = g->AddComponent<StayCounter>(stays_);
      counter->self = c;
      const bool isStatic = box && i % 5 == 0;
      c->isStatic = isStatic;
      const int layer = i % 7 == 3 ? 5 : 0;
      g->layer = layer;
      bodies_.push_back({g, c, solid, isStatic, layer});
    }
    Physics2D::IgnoreLayerCollision(5, 5);
  }

  Vector2 Place() {
    const CrowdCase& k = GetParam();
    std::uniform_real_distribution<float> at(0, k.area);
    Vector2 p{at(rng_), at(rng_)};
    if (!k.turn) p = {std::round(p.x), std::round(p.y)};
    return GetParam().origin + p;
  }

  // Moving shapes jump about and turn; now and then a static one moves too.
  void Shuffle(int step) {
    std::uniform_real_distribution<float> turn(0, 360);
    for (size_t i = 0; i < bodies_.size(); ++i) {
      Body& b = bodies_[i];
      if (b.isStatic && (step + static_cast<int>(i)) % 9 != 0) continue;
      b.solid.center = Place();
      b.solid.angle = GetParam().turn && b.solid.box ? turn(rng_) : 0;
      b.g->transform().SetPosition(b.solid.center);
      b.g->transform().SetLocalEulerZ(b.solid.angle);
    }
  }

  int Stays(const Body& self, const Body& other) { return stays_[{self.c->id(), other.c->id()}]; }

  void ExpectStaysMatchGeometry(int step) {
    int touching = 0;
    for (size_t i = 0; i < bodies_.size(); ++i)
      for (size_t j = i + 1; j < bodies_.size(); ++j) {
        const Body& a = bodies_[i];
        const Body& b = bodies_[j];
        const float gap = Gap(a.solid, b.solid);
        if (Unclear(gap)) continue;
        const bool meet = !(a.isStatic && b.isStatic) && !(a.layer == 5 && b.layer == 5);
        const int want = gap <= 0 && meet ? 1 : 0;
        touching += want;
        EXPECT_EQ(Stays(a, b), want) << a.g->name << " and " << b.g->name << " at step " << step;
        EXPECT_EQ(Stays(b, a), want) << b.g->name << " and " << a.g->name << " at step " << step;
      }
    EXPECT_GT(touching, 0) << "a crowd that never touches shows nothing";
    stays_.clear();
  }

  void ExpectCircleQueryMatchesGeometry(Vector2 center, float radius) {
    const Solid probe{false, center, 0, {}, radius};
    std::vector<Collider*> found;
    Physics2D::OverlapCircle(center, radius, found);
    for (const Body& b : bodies_) {
      const float gap = Gap(probe, b.solid);
      if (Unclear(gap)) continue;
      const bool hit = std::find(found.begin(), found.end(), b.c) != found.end();
      EXPECT_EQ(hit, gap <= 0) << b.g->name;
    }
  }

  std::mt19937 rng_{12345};
  std::vector<Body> bodies_;
  std::map<std::pair<uint32_t, uint32_t>, int> stays_;
};

TEST_P(PhysicsCrowd, EveryTouchingPairOnceAndNoOther) {
  Populate();
  for (int step = 0; step < 25; ++step) {
    Shuffle(step);
    Frames(1);
    Take();
    ExpectStaysMatchGeometry(step);
    if (HasFailure()) return;
  }
}

TEST_P(PhysicsCrowd, CircleQueriesFindExactlyTheOverlappingShapes) {
  Populate();
  Frames(1);
  std::uniform_real_distribution<float> radius(0, GetParam().maxSize * 2);
  for (int i = 0; i < 40; ++i) ExpectCircleQueryMatchesGeometry(Place(), radius(rng_));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsCrowd,
    ::testing::Values(CrowdCase{"SmallShapesCrowded", {0, 0}, 14, 150, 60, 0.1f, 1.5f, true, 0},
                      CrowdCase{"FarFromTheOrigin", {-5000, 3000}, 14, 150, 60, 0.1f, 1.5f, true, 0},
                      CrowdCase{"ShapesLargerThanCells", {-3, -3}, 30, 60, 60, 1.0f, 7.0f, true, 0},
                      CrowdCase{"AmongHugeShapes", {-20, -20}, 40, 100, 40, 0.2f, 2.0f, true, 4},
                      CrowdCase{"EdgesOnCellBoundaries", {-8, -8}, 16, 0, 120, 2.0f, 2.0f, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
