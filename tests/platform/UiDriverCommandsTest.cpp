// The driver's UI commands: widgets found by path, list entries by their
// place, gestures along paths, scrolling, and the reads of a widget's parts.
#include "driver/UiDriverCommands.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "UiTest.h"
#include "driver/ScriptDriver.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "resources/Sprite.h"
#include "support/WorldTest.h"
#include "ui/PointerHandlers.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// Sends JSON commands to a script driver and checks both the reply and what happened to the
// widgets. The first fixture needs only a tree of named objects, to test how paths are resolved.
// The later ones add a real canvas, a pad that records the pointer events it receives, and a
// scroll view. In each, SetUp registers the UI commands before a line is run, and the reply is
// read back from a string stream that is emptied before each command.
class UiDriverCommandsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    UiDriverCommands::Register(driver, nullptr, nullptr);
    GameObject* list = GameObject::Create("Content", GameObject::Create("Panel"));
    for (const char* name : {"Item104", "Item1103", "Item2107"}) {
      GameObject* entry = GameObject::Create(name, list);
      // Each label names its entry, so the text that comes back tells which object a path led to.
      GameObject::Create("Label", entry)->AddComponent<ui::Text>()->text = std::string("label of ") + name;
    }
    // The last entry is hidden but stays in the list, to show that a place counts inactive
    // children as well.
    list->GetChild(2)->SetActive(false);
  }
  Json Read(const Json& line) {
    // Replies are appended to the stream, and parsing fails on two documents in a row, so the
    // earlier one is removed first.
    out.str("");
    driver.RunLine(line.dump(), 1);
    return Json::parse(out.str());
  }
  // Must stay declared before the driver, which is constructed with it and writes to it: members
  // are built in the order they are declared and destroyed in reverse.
  std::ostringstream out;
  ScriptDriver driver{out};
};

// Places count from 0, so "#2" is the third entry and "#3" does not exist. Places and names can be
// mixed along one path, and a text read on an entry finds the label below it.
TEST_F(UiDriverCommandsTest, AHashSegmentIsAChildByItsPlace) {
  const struct {
    const char* path;
    Json text;     // null when there is no such object
    bool visible;
  } cases[] = {
      {"Panel/Content/#0", "label of Item104", true},
      {"Panel/Content/#1/Label", "label of Item1103", true},
      {"Panel/Content/Item1103", "label of Item1103", true},
      {"Panel/Content/#2", "label of Item2107", false},
      {"Panel/Content/#3", nullptr, false},
      {"Panel/Content/#x", nullptr, false},
      {"Panel/#0/#0/Label", "label of Item104", true},
      {"Nowhere/#0", nullptr, false},
  };
  for (const auto& c : cases) {
    const Json text = Read({{"cmd", "read"}, {"what", "text"}, {"path", c.path}});
    if (c.text.is_null()) EXPECT_EQ(text["error"], std::string("no object at \"") + c.path + "\"") << c.path;
    else EXPECT_EQ(text["value"], c.text) << c.path;
    // Asking whether a missing object is visible is no error: the answer is false, the same as for
    // a hidden one.
    EXPECT_EQ(Read({{"cmd", "read"}, {"what", "visible"}, {"path", c.path}})["value"], c.visible) << c.path;
  }
}

// ---- gestures and widget reads on a real canvas ----

// Where a pointer went while it held the object: the down, every move, the up.
class Trail : public Component, public ui::IPointerDownHandler, public ui::IDragHandler, public ui::IPointerUpHandler {
 public:
  void OnPointerDown(const ui::PointerEventData& e) override { Add(e, "down"); }
  void OnDrag(const ui::PointerEventData& e) override { Add(e, "move"); }
  void OnPointerUp(const ui::PointerEventData& e) override { Add(e, "up"); }
  // Without a threshold the pad is told of each move from the first on, so the recorded points can
  // be compared one by one with the path. A scroll view holds back the start of a drag.
  bool UsesDragThreshold() const override { return false; }
  struct Point {
    Vector2 at;
    std::string kind;
    // Shows how the driver spreads a gesture over frames, since several moves can share one.
    long long frame;
  };
  std::vector<Point> points;

 private:
  void Add(const ui::PointerEventData& e, const char* kind) { points.push_back({e.position, kind, Time::frameCount()}); }
};

class UiGestureTest : public UiTest {
 protected:
  // The pad covers x 100 to 500 and y 100 to 300 on the canvas; the points expected in the tests
  // below follow from that.
  void SetUp() override {
    UiTest::SetUp();
    UiDriverCommands::Register(driver, nullptr, nullptr);
    pad = Panel("pad", canvas(), {100, 100}, {400, 200}).AddComponent<Trail>();
  }
  Json Run(const Json& line) {
    out.str("");
    driver.RunLine(line.dump(), 7);
    return Json::parse(out.str());
  }
  // Expects the command to be refused. A reply without an error text gives an empty string, so the
  // caller's comparison fails instead of throwing.
  std::string ErrorOf(const Json& line) {
    const Json result = Run(line);
    EXPECT_FALSE(result["ok"]) << line.dump();
    return result.value("error", "");
  }
  std::ostringstream out;
  ScriptDriver driver{out};
  // Owned by its game object in the world, so it is valid only while the test runs.
  Trail* pad = nullptr;
};

TEST_F(UiGestureTest, ADragPassesEveryPointOfItsPathLegByLeg) {
  // Canvas points: a fast stroke right, then one straight up.
  ASSERT_TRUE(Run(R"({"cmd":"drag","points":[[110,150],[390,150],[390,290]],"step":4})"_json)["ok"]);
  const auto& p = pad->points;
  ASSERT_GE(p.size(), 4u);
  EXPECT_EQ(p.front().kind, "down");
  EXPECT_EQ(p.front().at, Vector2(110, 150));
  EXPECT_EQ(p.back().kind, "up");
  EXPECT_EQ(p.back().at, Vector2(390, 290));
  // Leaves out the down and the up, and measures each move from the point before it. The small
  // allowance takes up rounding when a leg is divided into steps.
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    EXPECT_EQ(p[i].kind, "move");
    EXPECT_LE(Vector2::Distance(p[i - 1].at, p[i].at), 4.0f + 1e-3f) << i;
  }
  // 280 / 4 moves along the first leg, 140 / 4 along the second, each leg in a frame of its own.
  EXPECT_EQ(p.size(), 1u + 70 + 35 + 1);
  // Entry 0 is the down, 1 to 70 are the first leg and 71 to 105 the second. The corner itself is
  // reached exactly, not cut off.
  EXPECT_EQ(p[70].at, Vector2(390, 150));
  EXPECT_EQ(p[1].frame + 1, p[71].frame);
  EXPECT_EQ(p[71].frame + 1, p.back().frame);
}

// The pad is 400 × 200 with its corner at (100, 100), so [0.5, 1] is (100 + 200, 100 + 200). A
// step of 1000 is longer than either leg, which makes one move per leg: down, two moves, up.
TEST_F(UiGestureTest, PointsOnAWidgetAreFractionsOfItsRectangle) {
  ASSERT_TRUE(Run(R"({"cmd":"drag","path":"Canvas/pad","points":[[0,0],[0.5,1],[1,0.5]],"step":1000})"_json)["ok"]);
  const auto& p = pad->points;
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].at, Vector2(100, 100));
  EXPECT_EQ(p[1].at, Vector2(300, 300));
  EXPECT_EQ(p[2].at, Vector2(500, 200));
  EXPECT_EQ(p[3].at, Vector2(500, 200));
}

// The cover spans x 100 to 300. At 0.75 of the width the tap lands on x = 400, on the free half;
// at 0.25 it would land on x = 200, under the cover, and is refused instead of reaching the wrong
// widget.
TEST_F(UiGestureTest, TapAtAPointOfTheWidget) {
  GameObject& left = Panel("left", canvas(), {100, 100}, {200, 200});  // covers the pad's left half
  ASSERT_TRUE(Run(R"({"cmd":"tap","path":"Canvas/pad","point":[0.75,0.25]})"_json)["ok"]);
  // A tap is a down and an up with no move between them.
  ASSERT_EQ(pad->points.size(), 2u);
  EXPECT_EQ(pad->points[0].at, Vector2(400, 150));
  EXPECT_EQ(ErrorOf(R"({"cmd":"tap","path":"Canvas/pad","point":[0.25,0.5]})"_json),
            "\"Canvas/pad\" cannot be tapped there (hidden, covered or not a target)");
  EXPECT_EQ(ErrorOf(R"({"cmd":"drag","path":"Canvas/pad","points":[[0.25,0.5],[1,1]]})"_json),
            "\"Canvas/pad\" cannot be dragged from its first point (hidden, covered or not a target)");
  left.SetActive(false);
  EXPECT_TRUE(Run(R"({"cmd":"tap","path":"Canvas/pad","point":[0.25,0.5]})"_json)["ok"]);
}

TEST_F(UiGestureTest, ReadsTheRectanglePictureAndFillOfAWidget) {
  GameObject& bar = Box("bar", canvas(), {10, 20}, {300, 40});
  auto* image = bar.AddComponent<ui::Image>();
  // What a bare image reads as: no picture gives null and not an error, and an untouched fill is
  // 1.
  const struct {
    const char* what;
    Json value;
  } before[] = {{"rect", {{"x", 10}, {"y", 20}, {"width", 300}, {"height", 40}}}, {"picture", nullptr}, {"fill", 1}};
  for (const auto& c : before) EXPECT_EQ(Run({{"cmd", "read"}, {"what", c.what}, {"path", "Canvas/bar"}})["value"], c.value);
  auto sprite = std::make_shared<Sprite>();
  sprite->path = "物品Icon/101";
  image->sprite = sprite;
  image->SetFillAmount(0.25f);
  bar.transform().SetLocalScale({2, 1, 1});  // drawn twice as wide about its pivot, the bottom-left corner
  EXPECT_EQ(Run(R"({"cmd":"read","what":"picture","path":"Canvas/bar"})"_json)["value"], "物品Icon/101");
  EXPECT_EQ(Run(R"({"cmd":"read","what":"fill","path":"Canvas/bar"})"_json)["value"], 0.25);
  // The "at" field picks one part out of the value by its JSON path. The width is the drawn one,
  // 300 × 2, not the one set on the rectangle.
  EXPECT_EQ(Run(R"({"cmd":"read","what":"rect","path":"Canvas/bar","at":"/width"})"_json)["value"], 600);
  EXPECT_EQ(ErrorOf(R"({"cmd":"read","what":"picture","path":"Canvas"})"_json), "no image at \"Canvas\"");
}

// A script can hold anything, so a field that is missing, of the wrong type or out of range must
// come back as a reply the script can read, and the driver must carry on with the next line.
TEST_F(UiGestureTest, WrongOrMissingFieldsAreReportedNotThrown) {
  const char* kTooManyMoves =
      "the drag takes more than 10000 moves of \"step\" canvas units: shorten it or take longer steps";
  // Two rows meet the limit on moves. 100000 units in steps of 0.1 would take a million. From 3e38
  // to -3e38 is farther than a float can hold, so the count has to be judged before it is turned
  // into a whole number.
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {R"({"cmd":"tap","path":5})", "needs a text \"path\""},
      {R"({"cmd":"tap","path":"Canvas/pad","point":[0.5]})", "needs a point [x, y] \"point\""},
      {R"({"cmd":"drag","points":[[1,2]]})", "needs \"points\", a list of at least 2 points [x, y]"},
      {R"({"cmd":"drag","points":[[1,2],["a",3]]})", "needs \"points\", a list of at least 2 points [x, y]"},
      {R"({"cmd":"drag","points":[[1,2],[3,4]],"step":0})", "\"step\" is 0.1 to 1000 canvas units"},
      {R"({"cmd":"drag","points":[[1,2],[3,4]],"step":"fine"})", "needs a number \"step\""},
      {R"({"cmd":"drag","points":[[0,0],[100000,0]],"step":0.1})", kTooManyMoves},
      {R"({"cmd":"drag","points":[[0,0],[3e38,0],[-3e38,0]]})", kTooManyMoves},
      {R"({"cmd":"stick","path":"Canvas/pad","action":"press"})", "no stick at \"Canvas/pad\""},
      {R"({"cmd":"key","key":"w","down":"yes"})", "needs true or false \"down\""},
      {R"({"cmd":"read","what":"visible","path":null})", "needs a text \"path\""},
      {R"({"cmd":"read","what":"rect","path":"Nowhere"})", "no object at \"Nowhere\""},
      {R"({"cmd":"scroll","path":"Canvas/pad","by":[0,1]})", "no scroll view at \"Canvas/pad\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(Json::parse(c.line)), c.error) << c.line;
  // None of the refused lines left a press or a move on the pad.
  EXPECT_TRUE(pad->points.empty());
}

// Adds a list 300 units high whose content is 900 high, so 600 units stick out. The view spans y
// 100 to 400.
class UiScrollDriverTest : public UiGestureTest {
 protected:
  void SetUp() override {
    UiGestureTest::SetUp();
    GameObject& view = Panel("list", canvas(), {600, 100}, {200, 300});
    scroll = view.AddComponent<ui::ScrollRect>();
    scroll->SetViewport(&RectOf(view));
    ui::RectTransform& c = RectOf(Box("Content", view, {0, 0}, {200, 900}));
    // Anchor and pivot both go to the top-left corner, so an anchored position of zero puts the
    // top of the content at the top of the view, which reads as scroll position 1.
    c.SetAnchors({0, 1});
    c.SetPivot({0, 1});
    c.SetAnchoredPosition({0, 0});
    scroll->content = &c;
  }
  // Gives a single number while the view scrolls one way and a pair once it scrolls both ways.
  Json Position() { return Run(R"({"cmd":"read","what":"scroll","path":"Canvas/list"})"_json)["value"]; }
  ui::ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollDriverTest, ScrollsByADistanceOrToAPosition) {
  EXPECT_EQ(Position(), 1) << "a vertical list starts at the top";
  ASSERT_TRUE(Run(R"({"cmd":"scroll","path":"Canvas/list","by":[50,300]})"_json)["ok"]);
  EXPECT_NEAR(Position().get<double>(), 0.5, 1e-5) << "300 of 600 units that stick out; x is not scrolled";
  // The command also asked for 50 units sideways, but the view scrolls only vertically, so the
  // left edge stays at 600.
  EXPECT_EQ(scroll->content->worldRect().min.x, 600);
  ASSERT_TRUE(Run(R"({"cmd":"scroll","path":"Canvas/list","to":0})"_json)["ok"]);
  EXPECT_EQ(scroll->content->worldRect().min.y, 100) << "the bottom at the viewport's bottom";
  EXPECT_EQ(ErrorOf(R"({"cmd":"scroll","path":"Canvas/list","to":1.5})"_json), "\"to\" is 0 … 1, got 1.5");
  EXPECT_EQ(ErrorOf(R"({"cmd":"scroll","path":"Canvas/list"})"_json), "needs \"by\" [dx, dy] or \"to\"");
  // From here on a position needs two numbers, so the plain "to" accepted above is refused. The y
  // of 0 is left from the scroll to the bottom.
  scroll->horizontal = true;
  EXPECT_EQ(Position(), Json::array({0, 0})) << "a view that scrolls both ways reads [x, y]";
  EXPECT_EQ(ErrorOf(R"({"cmd":"scroll","path":"Canvas/list","to":1})"_json),
            "this view scrolls both ways: \"to\" is [x, y]");
  scroll->gameObject().SetActive(false);
  EXPECT_EQ(ErrorOf(R"({"cmd":"scroll","path":"Canvas/list","by":[0,1]})"_json), "\"Canvas/list\" is hidden");
}

// The finger goes up by 0.4 of the view's 300 units, which is 120, and the content follows it
// upwards from its top at y = 400. Unlike the pad, the scroll view waits for the drag threshold,
// so a little of the way is lost.
TEST_F(UiScrollDriverTest, ADragAlongTheListScrollsItUnderTheFinger) {
  ASSERT_TRUE(Run(R"({"cmd":"drag","path":"Canvas/list","points":[[0.5,0.2],[0.5,0.6]]})"_json)["ok"]);
  // As far as the finger, but for the first 9 units of the 10 it moves before a drag begins.
  EXPECT_EQ(scroll->content->worldRect().max.y, 400 + 120 - 9);
}

}  // namespace
