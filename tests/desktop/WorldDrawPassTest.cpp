// The world's sprites as the renderer receives them: sorted by sortingOrder
// and then creation order, sized by pixels per unit or explicitly, mirrored by
// a negative scale, only while enabled, seen through the first enabled camera;
// the world's texts after them, placed and sized in world units.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "render/TextRenderer.h"
#include "render/WorldDrawPass.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class WorldDrawPassTest : public WorldTest {
 protected:
  SpriteRenderer& Sprite(const char* name, int order = 0) {
    auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
    r->sprite = picture;
    r->sortingOrder = order;
    return *r;
  }
  const DrawList& Drawn() {
    Frames(1);
    return world().GetOrCreateSystem<WorldDrawPass>().drawList();
  }
  std::vector<float> DrawnXs() {
    std::vector<float> xs;
    for (const DrawQuad& q : Drawn().quads) xs.push_back(q.center.x);
    return xs;
  }

  std::shared_ptr<const engine::Sprite> picture =
      std::make_shared<const engine::Sprite>(engine::Sprite{"Dog", "/nowhere/dog.png", 200, 100, false, {}, {}});
};

TEST_F(WorldDrawPassTest, DrawsBySortingOrderThenByCreation) {
  SpriteRenderer& a = Sprite("a", 5);
  SpriteRenderer& b = Sprite("b", 0);
  SpriteRenderer& c = Sprite("c", 5);
  SpriteRenderer& d = Sprite("d", -1);
  a.transform().SetPosition({1, 0});
  b.transform().SetPosition({2, 0});
  c.transform().SetPosition({3, 0});
  d.transform().SetPosition({4, 0});
  EXPECT_EQ(DrawnXs(), (std::vector<float>{4, 2, 1, 3}));
  // A renderer that goes and comes back keeps its place among equals.
  a.SetEnabled(false);
  EXPECT_EQ(DrawnXs(), (std::vector<float>{4, 2, 3}));
  a.SetEnabled(true);
  b.sortingOrder = 9;
  EXPECT_EQ(DrawnXs(), (std::vector<float>{4, 1, 3, 2}));
  for (const DrawList::Item& item : Drawn().items) EXPECT_EQ(item.layer, DrawList::Layer::World);
}

TEST_F(WorldDrawPassTest, OnlyActiveRenderersWithASpriteAreDrawn) {
  Sprite("shown");
  Sprite("empty").sprite = nullptr;
  Sprite("hidden").gameObject().SetActive(false);
  SpriteRenderer& gone = Sprite("gone");
  Destroy(&gone.gameObject());
  Frames(1);
  EXPECT_EQ(Drawn().quads.size(), 1u);
  EXPECT_EQ(world().GetOrCreateSystem<WorldDrawPass>().rendererCount(), 2u);  // the one with no sprite waits
}

TEST_F(WorldDrawPassTest, SizePoseAndMirroringComeFromTheRendererAndItsObject) {
  SpriteRenderer& r = Sprite("dog");
  r.color = {1, 0, 0, 0.5f};
  r.flipY = true;
  Transform& t = r.transform();
  t.SetPosition({2, 3});
  t.SetEulerZ(30);
  t.SetLocalScale({-2, 1, 1});
  const DrawQuad q = Drawn().quads.at(0);
  EXPECT_EQ(q.sprite, picture.get());
  EXPECT_FLOAT_EQ(q.size.x, 4);  // 200 px at 100 px a unit, twice as wide
  EXPECT_FLOAT_EQ(q.size.y, 1);
  EXPECT_EQ(q.center, Vector2(2, 3));
  EXPECT_FLOAT_EQ(q.rotationDeg, 30);
  EXPECT_TRUE(q.flipX);  // by the negative scale
  EXPECT_TRUE(q.flipY);
  EXPECT_EQ(q.color, (Color{1, 0, 0, 0.5f}));

  r.size = {3, 3};  // an explicit size wins over the sprite's pixels
  t.SetLocalScale({1, 1, 1});
  EXPECT_EQ(Drawn().quads.at(0).size, Vector2(3, 3));
  r.size = {};
  r.pixelsPerUnit = 50;
  EXPECT_EQ(Drawn().quads.at(0).size, Vector2(4, 2));
}

TEST_F(WorldDrawPassTest, ARepeatingPictureKeepsItsCopySizeScaledWithItsObject) {
  SpriteRenderer& floor = Sprite("floor");
  floor.size = {40, 20};
  floor.tileSize = {4, 4};
  floor.transform().SetLocalScale({2, -0.5f, 1});
  const DrawQuad q = Drawn().quads.at(0);
  EXPECT_EQ(q.size, Vector2(80, 10));
  EXPECT_EQ(q.tile, Vector2(8, 2));
  floor.tileSize = {};
  EXPECT_EQ(Drawn().quads.at(0).tile, Vector2(0, 0));
}

TEST_F(WorldDrawPassTest, TextsFollowTheSpritesInCreationOrderAtTheirObjects) {
  auto text = [](const char* name, const char* words, Vector2 at) -> TextRenderer& {
    auto* t = GameObject::Create(name)->AddComponent<TextRenderer>();
    t->text = words;
    t->transform().SetPosition(at);
    return *t;
  };
  TextRenderer& hint = text("hint", "   弹药不足！", {2, 3});
  hint.fontSize = 0.4f;
  hint.color = Color::Black();
  TextRenderer& count = text("count", "撤离倒计时:5s", {10, 1});
  count.size = {3, 1};
  count.transform().SetLocalScale({2, 2, 1});
  text("empty", "", {0, 0});
  text("hidden", "hidden", {0, 0}).gameObject().SetActive(false);
  Sprite("dog", 99);  // made later, drawn on top of other sprites, still below every text

  const DrawList& list = Drawn();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_FALSE(list.items[0].isText);
  ASSERT_TRUE(list.items[1].isText && list.items[2].isText);
  for (const DrawList::Item& item : list.items) EXPECT_EQ(item.layer, DrawList::Layer::World);
  const DrawText& first = list.texts[list.items[1].index];
  EXPECT_EQ(first.text, &hint.text);  // the component's own string, not a copy
  EXPECT_EQ(first.rect.center(), Vector2(2, 3));
  EXPECT_EQ(first.rect.size(), Vector2(0, 0));  // a point: aligned about it, no line breaks
  EXPECT_FALSE(first.wrap);
  EXPECT_FLOAT_EQ(first.fontSize, 0.4f);
  EXPECT_EQ(first.color, Color::Black());
  const DrawText& second = list.texts[list.items[2].index];
  EXPECT_EQ(*second.text, "撤离倒计时:5s");
  EXPECT_EQ(second.rect.center(), Vector2(10, 1));
  EXPECT_EQ(second.rect.size(), Vector2(6, 2));
  EXPECT_TRUE(second.wrap);
  EXPECT_FLOAT_EQ(second.fontSize, 0.6f);

  hint.SetEnabled(false);
  hint.SetEnabled(true);  // back at the end of the list, yet still drawn in creation order
  EXPECT_EQ(Drawn().texts.at(0).text, &hint.text);
}

TEST_F(WorldDrawPassTest, TheFirstEnabledCameraGivesTheView) {
  Sprite("dog");
  EXPECT_EQ(Drawn().camera.orthographicSize, 5);  // none yet: the default view
  auto* first = GameObject::Create("Main Camera")->AddComponent<Camera>();
  first->transform().SetPosition({10, -4, -10});
  first->orthographicSize = 8;
  auto* second = GameObject::Create("Other Camera")->AddComponent<Camera>();
  second->orthographicSize = 2;
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(Drawn().camera.position, Vector2(10, -4));
  EXPECT_EQ(Drawn().camera.orthographicSize, 8);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  EXPECT_EQ(Drawn().camera.orthographicSize, 2);
}

}  // namespace
