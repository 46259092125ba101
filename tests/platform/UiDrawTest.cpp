// The draw pass: what each widget becomes in the frame's draw list, in which
// order, clipped how; the list is rebuilt every frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiTest.h"
#include "tween/Tweens.h"
#include "ui/RectMask2D.h"
#include "ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Lays out widgets on a canvas, runs one frame and reads the draw list that frame produced. The
// list keeps quads and texts in arrays of their own, and a third array of items gives the order in
// which they are drawn and points into them. Drawn both advances the world and returns the list,
// so each call sees the changes made since the last one. What it returns is a reference to the one
// list of the UI system, refilled each frame, so entries taken from it must not be kept across
// another call.
class DrawTest : public UiTest {
 protected:
  const DrawList& Drawn() {
    Frames(1);
    return ui().drawList();
  }
  // The corner is the bottom-left one, measured from that of the parent. The text belongs to the
  // new game object, and the reference lives as long as that does.
  Text& Label(std::string name, GameObject& parent, Vector2 corner, Vector2 size, std::string text) {
    auto* t = Box(std::move(name), parent, corner, size).AddComponent<Text>();
    t->text = std::move(text);
    return *t;
  }
};

// Adds one world quad from Update, as the sprite renderer of the world would.
class WorldDrawer : public Component {
 public:
  void Update() override { ui::UiSystem::Get().drawList().Add(DrawList::Layer::World, DrawQuad{}); }
};

// The expected order is the world quad, panel a, its caption, panel b, then panel c on the second
// canvas. A child comes right after its parent and before the parent's next sibling.
TEST_F(DrawTest, WidgetsAreDrawnInHierarchyOrderAfterTheWorld) {
  GameObject::Create("world")->AddComponent<WorldDrawer>();
  GameObject& a = Panel("a", canvas(), {0, 0}, {100, 100});
  Label("caption", a, {0, 0}, {100, 20}, "甲");
  Panel("b", canvas(), {200, 0}, {100, 100});
  GameObject* second = CreateCanvas("Second");
  Panel("c", *second, {400, 0}, {100, 100});
  const DrawList& list = Drawn();
  ASSERT_EQ(list.items.size(), 5u);
  EXPECT_EQ(list.items[0].layer, DrawList::Layer::World);
  const float centres[] = {50, 250, 450};
  int quad = 0;
  for (size_t i = 1; i < list.items.size(); ++i) {
    EXPECT_EQ(list.items[i].layer, DrawList::Layer::Canvas);
    if (i == 2) {
      EXPECT_TRUE(list.items[i].isText);
      continue;
    }
    EXPECT_FALSE(list.items[i].isText);
    // The index counts within the quads or within the texts, depending on isText, so it is not the
    // item's own position. The centres show that the right quad is meant.
    EXPECT_EQ(list.quads[list.items[i].index].center.x, centres[quad++]);
  }
}

// If the list were only added to, the second frame would show 4 items and the third 6.
TEST_F(DrawTest, TheListIsRebuiltEachFrame) {
  Panel("a", canvas(), {0, 0}, {100, 100});
  Label("t", canvas(), {0, 0}, {100, 20}, "x");
  for (int i = 0; i < 3; ++i) {
    const DrawList& list = Drawn();
    EXPECT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.texts.size(), 1u);
  }
}

TEST_F(DrawTest, ATextIsHandedOverByPointerWithItsLook) {
  Text& t = Label("t", canvas(), {100, 100}, {300, 50}, "金币：100");
  t.fontSize = 40;
  t.color = {1, 0.9f, 0, 1};
  t.alignment = TextAlign::MiddleRight;
  t.wrap = false;
  // The scale grows the label from its bottom-left corner: 300 × 50 becomes 450 × 75, which puts
  // the far corner at (550, 175), and the font size goes from 40 to 60.
  t.gameObject().transform().SetLocalScale({1.5f, 1.5f, 1});
  const DrawList& list = Drawn();
  ASSERT_EQ(list.texts.size(), 1u);
  const DrawText& d = list.texts[0];
  EXPECT_EQ(d.text, &t.text);  // the component's own string, not a copy
  EXPECT_EQ(d.fontSize, 60);
  EXPECT_EQ(d.color, t.color);
  EXPECT_EQ(d.align, TextAlign::MiddleRight);
  EXPECT_FALSE(d.wrap);
  ExpectRect(d.rect, {100, 100}, {550, 175});
  EXPECT_TRUE(d.clipped);  // truncated to its own rectangle
  ExpectRect(d.clip, {100, 100}, {550, 175});
  // Without truncation the text may run past its rectangle, so with no mask above it there is
  // nothing left to clip by.
  t.truncate = false;
  EXPECT_FALSE(Drawn().texts[0].clipped);
}

// Each widget here is left out for a reason of its own, and one that slipped through would make
// the list non-empty. The last one is active itself but sits under an inactive parent.
TEST_F(DrawTest, WhatCannotBeSeenIsNotDrawn) {
  GameObject& hidden = Panel("hidden", canvas(), {0, 0}, {100, 100});
  hidden.SetActive(false);
  Panel("disabled", canvas(), {0, 0}, {100, 100}).GetComponent<Image>()->SetEnabled(false);
  Panel("clear", canvas(), {0, 0}, {100, 100}).GetComponent<Image>()->color.a = 0;
  Image& empty = *Panel("emptyFill", canvas(), {0, 0}, {100, 100}).GetComponent<Image>();
  empty.fillMethod = FillMethod::Horizontal;
  // A fill of zero covers no area, so no quad is made even though the colour is opaque.
  empty.SetFillAmount(0);
  Label("blank", canvas(), {0, 0}, {100, 100}, "");
  Box("missingPicture", canvas(), {0, 0}, {100, 100}).AddComponent<Image>();  // no sprite, not a colour rectangle
  Panel("underHidden", hidden, {0, 0}, {10, 10});
  EXPECT_TRUE(Drawn().items.empty());
}

TEST_F(DrawTest, ComponentsAddedOrRemovedLaterAreSeen) {
  GameObject& g = Panel("a", canvas(), {0, 0}, {100, 100});
  Frames(1);
  // Destroy is carried out during the frame that Drawn runs, and the image must already be missing
  // from the list of that same frame.
  Destroy(g.GetComponent<Image>());
  EXPECT_TRUE(Drawn().items.empty());
  g.AddComponent<Text>()->text = "后来";
  EXPECT_EQ(Drawn().texts.size(), 1u);
  // A widget on an object made without a rectangle gets one and is drawn.
  GameObject* plain = GameObject::Create("plain", &canvas());
  // An image without a sprite is drawn only if it is marked as a plain colour rectangle.
  plain->AddComponent<Image>()->colorRect = true;
  EXPECT_EQ(Drawn().quads.size(), 1u);
}

TEST_F(DrawTest, AnImageCarriesItsSpriteColourFillAndMirroring) {
  auto sprite = std::make_shared<const Sprite>(Sprite{"bar", "bar.png", 64, 16, false, {}, {}});
  GameObject& g = Panel("bar", canvas(), {100, 100}, {200, 50});
  Image& img = *g.GetComponent<Image>();
  img.sprite = sprite;
  img.color = {1, 0, 0, 0.5f};
  img.fillMethod = FillMethod::Radial360;
  img.fillOrigin = 2;
  img.fillClockwise = false;
  img.SetFillAmount(0.25f);
  // A negative scale becomes a flip flag with a positive size. The panel turns about its left edge
  // at x = 100 and then spans -100 to 100, hence the centre at 0.
  g.transform().SetLocalScale({-1, 1, 1});
  const DrawQuad& q = Drawn().quads.at(0);
  EXPECT_EQ(q.sprite, sprite.get());
  EXPECT_EQ(q.color, img.color);
  EXPECT_EQ(q.fill, FillMethod::Radial360);
  EXPECT_EQ(q.fillAmount, 0.25f);
  EXPECT_EQ(q.fillOrigin, 2);
  EXPECT_FALSE(q.clockwise);
  EXPECT_TRUE(q.flipX);
  EXPECT_FALSE(q.flipY);
  EXPECT_EQ(q.center, Vector2(0, 125));  // mirrored about its left edge
  EXPECT_EQ(q.size, Vector2(200, 50));
}

// The sprite is twice as wide as high, so the width decides: 200 × 100 is halved to 100 × 50 and
// centred in the square, leaving 25 units free above and below.
TEST_F(DrawTest, PreserveAspectFitsTheSpriteInsideItsRectangle) {
  Image& img = *Panel("icon", canvas(), {0, 0}, {100, 100}).GetComponent<Image>();
  img.sprite = std::make_shared<const Sprite>(Sprite{"gun", "gun.png", 200, 100, false, {}, {}});
  img.preserveAspect = true;
  const DrawQuad& q = Drawn().quads.at(0);
  EXPECT_EQ(q.size, Vector2(100, 50));
  EXPECT_EQ(q.center, Vector2(50, 50));
}

// A border alone is enough to slice, even for the Simple type. Keeping the aspect turns that off
// unless the type is Sliced, and a fill turns it off for the Sliced type too.
TEST_F(DrawTest, APictureWithABorderIsSlicedUnlessItKeepsItsAspectOrFills) {
  const auto framed = std::make_shared<const Sprite>(Sprite{"frame", "frame.svg", 96, 96, true, {24, 24, 24, 24}, {}});
  const auto plain = std::make_shared<const Sprite>(Sprite{"plain", "plain.svg", 96, 96, true, {}, {}});
  struct Case {
    const char* name;
    std::shared_ptr<const Sprite> sprite;
    ImageType type;
    bool preserveAspect;
    FillMethod fill;
    bool sliced;
  };
  const std::vector<Case> cases = {
      {"bordered", framed, ImageType::Simple, false, FillMethod::None, true},
      {"keepsAspect", framed, ImageType::Simple, true, FillMethod::None, false},
      {"slicedKeepsAspect", framed, ImageType::Sliced, true, FillMethod::None, true},
      {"fills", framed, ImageType::Sliced, false, FillMethod::Horizontal, false},
      {"noBorder", plain, ImageType::Sliced, false, FillMethod::None, false},
  };
  for (const Case& c : cases) {
    Image& img = *Panel(c.name, canvas(), {0, 0}, {300, 120}).GetComponent<Image>();
    img.sprite = c.sprite;
    img.type = c.type;
    img.preserveAspect = c.preserveAspect;
    img.fillMethod = c.fill;
    img.SetFillAmount(0.5f);
    const DrawList& list = Drawn();
    ASSERT_FALSE(list.quads.empty()) << c.name;
    EXPECT_EQ(list.quads.back().sliced, c.sliced) << c.name;
    // Switched off so that the next row's picture is the only quad in the list.
    img.gameObject().SetActive(false);
  }
}

// The view covers 100 to 300 both ways. "across" spans 250 to 350 and is kept with a clip, while
// "outside" begins at 400 and is dropped. The view is a plain box without an image and adds no
// quad, which leaves three with the sibling.
TEST_F(DrawTest, AMaskClipsItsDescendantsAndDropsWhatLiesOutside) {
  GameObject& view = Box("view", canvas(), {100, 100}, {200, 200});
  view.AddComponent<RectMask2D>();
  Panel("inside", view, {50, 50}, {50, 50});
  Panel("across", view, {150, 0}, {100, 100});
  Panel("outside", view, {300, 0}, {100, 100});
  Label("label", view, {180, 0}, {100, 20}, "抽奖");
  Panel("sibling", canvas(), {0, 0}, {50, 50});  // not below the mask
  const DrawList& list = Drawn();
  ASSERT_EQ(list.quads.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    // "inside" fits the mask completely and still carries the clip: it comes from the mask above,
    // not from a test of whether it is needed.
    EXPECT_TRUE(list.quads[i].clipped);
    ExpectRect(list.quads[i].clip, {100, 100}, {300, 300});
  }
  EXPECT_FALSE(list.quads[2].clipped);
  ASSERT_EQ(list.texts.size(), 1u);
  // The label spans x 280 to 380 and y 100 to 120; the mask cuts it at x = 300, and its own
  // truncation sets the height.
  ExpectRect(list.texts[0].clip, {280, 100}, {300, 120});  // the mask and its own rectangle
}

// Tweens must run before the list is built, or the quad would show the alpha of the frame before
// and lag behind the image by 1/30.
TEST_F(DrawTest, AFadeIsDrawnInTheFrameItMoved) {
  Image& img = *Panel("fade", canvas(), {0, 0}, {1920, 1080}).GetComponent<Image>();
  img.color = Color::Black();
  tween::DOFade(img, 0, 0.5f).SetEase(Ease::Linear);
  for (int i = 0; i < 5; ++i) {
    const DrawList& list = Drawn();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].color.a, img.color.a);
  }
  EXPECT_LT(img.color.a, 1);
}

}  // namespace
