// Pointer events: what a pointer lands on, clicks against drags, enter and
// exit, several fingers at once, scroll views, buttons and the tap helper.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "UiTest.h"
#include "engine/Log.h"
#include "ui/PointerActions.h"
#include "ui/PointerHandlers.h"
#include "ui/RectMask2D.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/Image.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Writes "name:event" for every pointer event its object receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  // The log is held by reference, so every recorder made by one test writes into the same list,
  // and the order of events across different objects can be checked.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { Write("down"); }
  void OnPointerUp(const PointerEventData&) override { Write("up"); }
  void OnPointerClick(const PointerEventData&) override { Write("click"); }
  void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
  void OnPointerExit(const PointerEventData&) override { Write("exit"); }

 private:
  // The name is read when the event arrives, so a test that looks for an entry must use the name
  // the object has at that moment.
  void Write(const char* what) { log_.push_back(gameObject().name + ":" + what); }
  std::vector<std::string>& log_;
};

// Each of Press, Move and Release performs one pointer action and then runs a frame, so its events
// have been delivered by the time the log is read. A test that wants several actions in one frame
// calls PressAt, DragTo or ReleaseAt itself and runs the frame afterwards.
class EventsTest : public UiTest {
 protected:
  GameObject& Recorded(std::string name, GameObject& parent, Vector2 corner, Vector2 size) {
    GameObject& g = Panel(std::move(name), parent, corner, size);
    g.AddComponent<Recorder>(log);
    return g;
  }
  // The id tells pointers apart. In these tests 0 is the mouse, which hovers without a press,
  // while the other ids behave as fingers.
  void Press(Vector2 p, int id = kDriverPointer) {
    PressAt(p, id);
    Frames(1);
  }
  void Move(Vector2 p, int id = kDriverPointer) {
    DragTo(p, id);
    Frames(1);
  }
  void Release(Vector2 p, int id = kDriverPointer) {
    ReleaseAt(p, id);
    Frames(1);
  }
  // The exchange hands over the entries and leaves the log empty, so each check sees only what
  // happened since the previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  using Log = std::vector<std::string>;
  Log log;
};

// ---- what a pointer lands on ----

TEST_F(EventsTest, TheLastDrawnTargetUnderThePointerWins) {
  // The two squares overlap from 100 to 200 on both axes, so the point (150, 150) used throughout
  // lies in both and only the drawing order decides.
  Recorded("back", canvas(), {0, 0}, {200, 200});
  GameObject& front = Recorded("front", canvas(), {100, 100}, {200, 200});
  Press({150, 150});
  EXPECT_EQ(Take(), Log({"front:enter", "front:down"}));
  // The release brings events of its own. They are dropped here so that the next check starts from
  // an empty log.
  Release({150, 150});
  Take();

  front.GetComponent<Image>()->raycastTarget = false;  // a picture that lets pointers through
  Press({150, 150});
  EXPECT_EQ(Take(), Log({"back:enter", "back:down"}));
  Release({150, 150});
  Take();

  // The flag is put back first, so that being inactive is the only reason left for the pointer to
  // pass the front object by.
  front.GetComponent<Image>()->raycastTarget = true;
  front.SetActive(false);
  Press({150, 150});
  EXPECT_EQ(Take(), Log({"back:enter", "back:down"}));
}

TEST_F(EventsTest, AChildDrawsOverItsParentAndALaterCanvasOverAnEarlierOne) {
  GameObject& parent = Recorded("parent", canvas(), {0, 0}, {400, 400});
  Recorded("child", parent, {0, 0}, {100, 100});
  // None of the three presses is released, so each uses its own pointer id. With one id the later
  // presses would first have to end the earlier one and would add its events to the log.
  Press({50, 50}, 1);
  // Enter reaches the child and then its parent, since the pointer is inside both, but down goes
  // only to the nearest object that handles it.
  EXPECT_EQ(Take(), Log({"child:enter", "parent:enter", "child:down"}));

  GameObject* overlay = CreateCanvas("Overlay");
  Recorded("overlayBox", *overlay, {0, 0}, {100, 100});
  // The point lies in the child of the first canvas as well as in the overlay's box. The canvas
  // created later wins, and nothing below it hears of the press.
  Press({60, 60}, 2);
  EXPECT_EQ(Take(), Log({"overlayBox:enter", "overlayBox:down"}));
  overlay->SetActive(false);  // an inactive canvas takes nothing
  Press({70, 70}, 3);
  EXPECT_EQ(Take(), Log({"child:enter", "parent:enter", "child:down"}));
}

TEST_F(EventsTest, EventsGoToTheNearestAncestorWithAHandler) {
  GameObject& button = Recorded("button", canvas(), {0, 0}, {200, 100});
  GameObject& icon = Panel("icon", button, {10, 10}, {50, 50});  // an image with no handlers
  Press({20, 20});
  Release({20, 20});
  EXPECT_EQ(Take(), Log({"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
  // The raycast names the icon itself, although the button received the events. Finding the object
  // under the pointer and finding the handler above it are two separate steps.
  EXPECT_EQ(ui().Raycast({20, 20}), &icon);
}

TEST_F(EventsTest, AMaskClipsWhatLiesOutsideIt) {
  Recorded("behind", canvas(), {0, 0}, {1000, 1000});
  GameObject& viewport = Box("viewport", canvas(), {100, 100}, {200, 200});
  viewport.AddComponent<RectMask2D>();
  // The viewport covers x from 100 to 300 and the item x from 250 to 350. So 280 is inside both,
  // while 320 is on the item but past the mask and falls through to what lies behind.
  Recorded("item", viewport, {150, 0}, {100, 100});  // half inside, half past the right edge
  EXPECT_EQ(ui().Raycast({280, 150})->name, "item");
  EXPECT_EQ(ui().Raycast({320, 150})->name, "behind");
  // Nested masks: only their overlap lets pointers through.
  GameObject& inner = Box("inner", viewport, {-100, 0}, {150, 200});
  inner.AddComponent<RectMask2D>();
  // The inner mask covers x from 0 to 150 and the outer one from 100 to 300, which leaves 100 to
  // 150. The object itself spans 0 to 300, so 120 hits it, while 80 is inside the inner mask only
  // and misses.
  Recorded("deep", inner, {0, 0}, {300, 100});
  EXPECT_EQ(ui().Raycast({120, 150})->name, "deep");
  EXPECT_EQ(ui().Raycast({80, 150})->name, "behind");
}

// ---- clicks ----

TEST_F(EventsTest, ADownAndUpOnTheSameObjectClicks) {
  // The expected order is fixed: enter before down, up before click, and exit last, because a
  // finger that has lifted is over nothing.
  Recorded("a", canvas(), {0, 0}, {100, 100});
  Press({50, 50});
  Move({60, 60});  // moving about inside is fine
  Release({70, 70});
  EXPECT_EQ(Take(), Log({"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(EventsTest, ReleasedElsewhereTheUpStillComesButNoClick) {
  Recorded("a", canvas(), {0, 0}, {100, 100});
  Recorded("b", canvas(), {200, 0}, {100, 100});
  Press({50, 50});
  Move({250, 50});
  Release({250, 50});
  // The up goes to the object that was pressed, not to the one under the pointer. The other object
  // sees the pointer come and go but gets neither up nor click.
  EXPECT_EQ(Take(), Log({"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
  // Dragged off and back: the press was never lost, so it clicks.
  Press({50, 50});
  Move({500, 500});
  Move({50, 50});
  Release({50, 50});
  EXPECT_EQ(Take(), Log({"a:enter", "a:down", "a:exit", "a:enter", "a:up", "a:click", "a:exit"}));
}

TEST_F(EventsTest, ThePressTargetGoingAwayMidPressIsHarmless) {
  GameObject& a = Recorded("a", canvas(), {0, 0}, {100, 100});
  Press({50, 50});
  // The object is destroyed while the pointer still holds it. The release must then find no
  // target, so neither up, click nor exit is added to the log.
  DestroyImmediate(&a);
  Release({50, 50});
  EXPECT_EQ(Take(), Log({"a:enter", "a:down"}));
}

TEST_F(EventsTest, TheMouseHoversAndEnterExitFollowTheHierarchy) {
  GameObject& a = Recorded("a", canvas(), {0, 0}, {300, 300});
  Recorded("child", a, {0, 0}, {100, 100});
  Recorded("b", canvas(), {400, 0}, {100, 100});
  // The mouse moves with no button down and still causes enter and exit. Only objects that are on
  // one side of a move and not on the other are told, so going between a parent and its child
  // leaves the parent entered.
  Move({200, 200}, 0);
  Move({50, 50}, 0);    // onto the child: a is not left
  Move({200, 200}, 0);  // back: only the child is left
  Move({450, 50}, 0);
  Move({1000, 1000}, 0);
  EXPECT_EQ(Take(), Log({"a:enter", "child:enter", "child:exit", "a:exit", "b:enter", "b:exit"}));
  // The mouse is still over what it clicked after the button goes up.
  Press({450, 50}, 0);
  Release({450, 50}, 0);
  // There is no exit after the click, unlike with a finger, because the mouse stays where it is
  // when its button goes up.
  EXPECT_EQ(Take(), Log({"b:enter", "b:down", "b:up", "b:click"}));
  EXPECT_EQ(ui().events().hovered(0)->name, "b");
}

TEST_F(EventsTest, AFingerThatNeverWentDownHoversNothing) {
  Recorded("a", canvas(), {0, 0}, {100, 100});
  // No press came first for this id, so its position counts for nothing even though it lies on the
  // object.
  Move({50, 50}, 3);
  EXPECT_TRUE(Take().empty());
}

TEST_F(EventsTest, SeveralFingersHoldAndClickIndependently) {
  Recorded("left", canvas(), {0, 0}, {100, 100});
  Recorded("right", canvas(), {500, 0}, {100, 100});
  // Both presses fall into one frame. Their events still come in the order of the presses, each
  // finger's enter and down together.
  PressAt({50, 50}, 1);
  PressAt({550, 50}, 2);
  Frames(1);
  EXPECT_TRUE(ui().events().IsPointerDown(1));
  ReleaseAt({550, 50}, 2);  // the second finger lifts first
  Frames(1);
  ReleaseAt({50, 50}, 1);
  Frames(1);
  EXPECT_EQ(Take(), Log({"left:enter", "left:down", "right:enter", "right:down", "right:up", "right:click",
                         "right:exit", "left:up", "left:click", "left:exit"}));
}

// The game aims with a mouse held down on the world: a press no widget takes.
TEST_F(EventsTest, APressNoWidgetTakesIsFreeUntilItsUp) {
  Panel("backdrop", canvas(), {0, 0}, {1920, 1080});  // a picture that takes no events
  Recorded("button", canvas(), {0, 0}, {100, 100});
  EXPECT_FALSE(ui().events().FreePressPosition(0));
  // The press lands on the backdrop, which has no handler, so it counts as free even though an
  // image was hit. The reported position then follows the pointer until the release.
  Press({500, 500}, 0);
  EXPECT_EQ(ui().events().FreePressPosition(0), Vector2(500, 500));
  Move({700, 300}, 0);
  EXPECT_EQ(ui().events().FreePressPosition(0), Vector2(700, 300));
  Move({50, 50}, 0);  // over the button, but the press was not its
  EXPECT_EQ(ui().events().FreePressPosition(0), Vector2(50, 50));
  Release({50, 50}, 0);
  EXPECT_FALSE(ui().events().FreePressPosition(0));
  // The same point gave a free position a moment ago, because that press had begun outside the
  // button. Where the press starts decides, not where the pointer is now.
  Press({50, 50}, 0);  // taken by the button
  EXPECT_FALSE(ui().events().FreePressPosition(0));
  Release({50, 50}, 0);
  EXPECT_FALSE(ui().events().FreePressPosition(3));  // a pointer never seen
}

TEST_F(EventsTest, ALostUpEndsTheOldPressBeforeTheNextDown) {
  Recorded("a", canvas(), {0, 0}, {100, 100});
  Recorded("b", canvas(), {200, 0}, {100, 100});
  Press({50, 50}, 1);
  // The same id goes down again with no release in between. The old press is closed with an up and
  // an exit but without a click, and only then does the new one begin.
  Press({250, 50}, 1);
  EXPECT_EQ(Take(), Log({"a:enter", "a:down", "a:up", "a:exit", "b:enter", "b:down"}));
}

// ---- buttons ----

TEST_F(EventsTest, AButtonClicksWithItsFeedbackFirstUnlessNotInteractable) {
  GameObject& g = Panel("btn", canvas(), {0, 0}, {100, 100});
  auto* button = g.AddComponent<Button>();
  // The feedback is set on the class rather than on one button, and it runs before the listeners
  // of the button that was clicked.
  Button::SetClickFeedback([this] { log.push_back("sound"); });
  button->onClick.AddListener([this] { log.push_back("first"); });
  button->onClick.AddListener([this] { log.push_back("second"); });
  ASSERT_TRUE(Tap(g));
  Frames(1);
  EXPECT_EQ(Take(), Log({"sound", "first", "second"}));
  button->interactable = false;
  // The tap still succeeds, because the pointer does land on the button. It is the button that
  // ignores the click, and the feedback stays silent as well.
  ASSERT_TRUE(Tap(g));
  Frames(1);
  EXPECT_TRUE(Take().empty());
  button->interactable = true;
  button->onClick.RemoveAllListeners();
  // Removing the listeners leaves the feedback in place, and a click made from code plays it just
  // as a pointer's click does.
  button->Click();
  EXPECT_EQ(Take(), Log({"sound"}));
}

TEST_F(EventsTest, AButtonLightensUnderTheMouseAndDarkensAndShrinksWhilePressed) {
  GameObject& g = Panel("btn", canvas(), {0, 0}, {100, 100});
  auto* button = g.AddComponent<Button>();
  Image& image = *g.GetComponent<Image>();
  // A colour other than white and a scale other than one show that the press multiplies what the
  // button already has. With plain values, replacing them would look the same.
  image.color = {0.5f, 1, 1, 1};
  g.transform().SetLocalScale({2, 2, 1});
  // The three values a button changes are read together, so each check also proves that the other
  // two have not been disturbed.
  auto look = [&] { return std::tuple(image.stateTint, image.glow, g.transform().localScale()); };
  const auto rest = std::tuple(Color::White(), 0.0f, Vector3{2, 2, 1});
  const auto hover = std::tuple(Color::White(), Button::kHoverGlow, Vector3{2, 2, 1});
  const auto held = std::tuple(Button::kPressedTint, 0.0f, Vector3{2, 2, 1} * Button::kPressedScale);

  Move({50, 50}, 0);
  EXPECT_EQ(look(), hover);
  Press({50, 50}, 0);
  EXPECT_EQ(look(), held);
  // The tint is applied only when drawing: the quad carries the product of both colours, while the
  // image's own colour field stays untouched.
  EXPECT_EQ(ui().drawList().quads.at(0).color, image.color * Button::kPressedTint);  // drawn darker
  EXPECT_EQ(image.color, (Color{0.5f, 1, 1, 1}));                                     // its own colour kept
  Release({50, 50}, 0);
  EXPECT_EQ(look(), hover);
  Move({500, 500}, 0);
  EXPECT_EQ(look(), rest);

  // A finger has no hover: only the press shows. Released off the button, it comes back all the same.
  Press({50, 50}, 1);
  EXPECT_EQ(look(), held);
  Move({500, 500}, 1);
  // The release happens off the button, so the look has to be restored by the up that the press
  // target still receives, not by anything under the finger.
  Release({500, 500}, 1);
  EXPECT_EQ(look(), rest);

  // Switched off mid-press, it is left as it was before.
  Press({50, 50}, 1);
  g.SetActive(false);
  // The finger is still down when the button comes back, yet the pressed look must not return with
  // it, and the scale must be the original 2 rather than the shrunken one.
  g.SetActive(true);
  EXPECT_EQ(look(), rest);
  Release({50, 50}, 1);

  button->interactable = false;
  Press({50, 50}, 1);
  EXPECT_EQ(look(), rest);
  Release({50, 50}, 1);
  button->interactable = true;

  // Where another component scales the button, the press only darkens it.
  button->scaleWhenPressed = false;
  Press({50, 50}, 1);
  EXPECT_EQ(look(), std::tuple(Button::kPressedTint, 0.0f, Vector3{2, 2, 1}));
  Release({50, 50}, 1);
}

TEST_F(EventsTest, AListenerMayClearTheListOrAddToIt) {
  auto* button = Panel("btn", canvas(), {0, 0}, {100, 100}).AddComponent<Button>();
  button->onClick.AddListener([this, button] {
    log.push_back("clears");
    // The listener removes itself while it is running and still uses its captured button on the
    // next line, so the event has to keep a running listener alive until it returns. Listeners
    // removed meanwhile are not called, and one added meanwhile waits for the next click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { log.push_back("added"); });
  });
  button->onClick.AddListener([this] { log.push_back("never"); });
  button->Click();
  EXPECT_EQ(Take(), Log({"clears"}));
  button->Click();
  EXPECT_EQ(Take(), Log({"added"}));
}

TEST_F(EventsTest, TapRefusesAWidgetThatIsCoveredHiddenOrUnseen) {
  GameObject& under = Panel("under", canvas(), {0, 0}, {100, 100});
  under.AddComponent<Button>();
  GameObject& label = Box("label", under, {0, 0}, {100, 100});
  label.AddComponent<Text>()->text = "OK";
  EXPECT_FALSE(Tap(label));  // a caption takes no pointers: its button does
  GameObject& cover = Panel("cover", canvas(), {0, 0}, {100, 100});
  // The cover is drawn later over the same square, so a pointer at the centre would land on it.
  // Tap refuses and logs the name of what is in the way.
  EXPECT_FALSE(Tap(under));
  EXPECT_TRUE(engine::Log::Contains("Tap: under is not what a pointer at its centre lands on (cover)"));
  cover.SetActive(false);
  EXPECT_TRUE(Tap(under));
  under.SetActive(false);
  EXPECT_FALSE(Tap(under));
}

// ---- scroll views ----

class ScrollTest : public EventsTest {
 protected:
  // The view spans y from 100 to 400 and the content is 900 high, which leaves 600 of travel. The
  // item fills the top 100 of the content, so at rest it lies at y from 300 to 400.
  void SetUp() override {
    EventsTest::SetUp();
    GameObject& view = Panel("view", canvas(), {100, 100}, {200, 300});
    scroll = view.AddComponent<ScrollRect>();
    scroll->SetViewport(&RectOf(view));
    GameObject& content = Box("content", view, {0, 0}, {200, 900});
    RectTransform& c = RectOf(content);
    // With anchor and pivot at the top left, an anchored position of zero means scrolled to the
    // top, and a larger y moves the content up.
    c.SetAnchors({0, 1});
    c.SetPivot({0, 1});
    c.SetAnchoredPosition({0, 0});
    scroll->content = &c;
    item = &Recorded("item", content, {0, 800}, {200, 100});  // the top row
    item->AddComponent<Button>()->onClick.AddListener([this] { log.push_back("item:clicked"); });
  }
  // This is 400 with the content at its top end and 1000 at its bottom end.
  float ContentTop() { return scroll->content->worldRect().max.y; }
  ScrollRect* scroll = nullptr;
  GameObject* item = nullptr;
};

TEST_F(ScrollTest, DraggingScrollsWithinTheEnds) {
  EXPECT_EQ(ContentTop(), 400);
  Press({200, 200});
  Move({200, 300});  // up by 100: the content follows
  EXPECT_EQ(ContentTop(), 500);
  Move({200, 1000});  // far past the end: stops with the bottom at the viewport's bottom
  EXPECT_EQ(scroll->content->worldRect().min.y, 100);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
  Move({200, -2000});  // and back past the top
  EXPECT_EQ(ContentTop(), 400);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
  Release({200, -2000});
  // The normalized position is 1 at the top and 0 at the bottom. Half of the 600 of travel puts
  // the content's top edge at 400 + 300 = 700.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_EQ(ContentTop(), 700);
}

TEST_F(ScrollTest, TheHorizontalPositionRunsFromTheLeftToTheRight) {
  scroll->horizontal = true;
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0) << "a content that fits rests at the left";
  // The content is now 600 wide in a view of 200, so it can travel 400. At 0.25 it has moved left
  // by 100, which takes its left edge from 100 to 0.
  scroll->content->SetSizeDelta({600, 900});
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_EQ(scroll->content->worldRect().max.x, 300) << "its right edge at the viewport's";
  scroll->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_EQ(scroll->content->worldRect().min.x, 0);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-5f);
  EXPECT_EQ(ContentTop(), 400) << "the vertical position stays";
}

TEST_F(ScrollTest, AShortContentStaysAtTheTop) {
  scroll->content->SetSizeDelta({200, 100});
  // This puts the top edge at 250, inside the viewport. Writing the position directly goes past
  // the scroll view's limits until a frame runs, whereas ScrollBy is held within them at once.
  scroll->content->SetAnchoredPosition({0, -150});
  Frames(1);  // the draw pass clamps
  EXPECT_EQ(ContentTop(), 400);
  scroll->ScrollBy({0, 500});
  EXPECT_EQ(ContentTop(), 400);
}

TEST_F(ScrollTest, ScrollingFromAButtonLetsGoOfTheButtonWithoutAClick) {
  Press({150, 350});
  Move({150, 355});  // under the drag threshold: still a press
  Move({150, 450});
  Release({150, 450});
  EXPECT_EQ(Take(), Log({"item:enter", "item:down", "item:exit", "item:up"}));
  // The step from 350 to 355 is too small to scroll and is not made up later. Only the move from
  // 355 to 450 counts, so the top edge goes from 400 to 495.
  EXPECT_EQ(ContentTop(), 495);
}

TEST_F(ScrollTest, ItemsScrolledOutOfTheViewportTakeNoPointers) {
  // The item now covers y from 350 to 450 and the viewport ends at 400, so 380 still hits it and
  // 420 finds nothing.
  scroll->ScrollBy({0, 50});  // the top row now sticks out above the viewport
  EXPECT_EQ(ui().Raycast({150, 380})->name, "item");
  EXPECT_EQ(ui().Raycast({150, 420}), nullptr);
}

}  // namespace
